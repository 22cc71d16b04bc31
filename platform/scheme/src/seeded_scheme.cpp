#include "scheme/seeded_scheme.h"

#include "scheme/scheme_description.h"

namespace scheme {

void applySeededGeneration(ColorScheme&, const ColorSet&, const SchemeDescription& description)
{
    if (!description.seed.useKeyColors)
        return;
    // Seeded generation is not built yet; the unseeded roles stand.
}

} // namespace scheme
