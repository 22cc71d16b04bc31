#pragma once

// Seeded generation: step 4 of the scheme pipeline (scheme_description.h). It gets the roles
// made without seeding and replaces those that the key colours, the tone preset (dynamic
// variant or tone map, with its modifiers) and the contrast level decide, then puts back the
// colours the keep options hold.
//
// Not built yet: applySeededGeneration leaves the roles as they are, so useKeyColors has no
// effect so far. Its later implementation goes in seeded_scheme.cpp and needs no change of
// the pipeline or of its callers.

#include "scheme/color_scheme.h"
#include "scheme/color_set.h"

namespace scheme {

struct SchemeDescription;

// `used` is the colour set after keeping, computing and swapping (its reference colours
// included); `roles` holds the unseeded roles and is changed in place. Does nothing unless
// description.seed.useKeyColors is set.
void applySeededGeneration(ColorScheme& roles, const ColorSet& used, const SchemeDescription& description);

} // namespace scheme
