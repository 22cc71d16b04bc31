/*
 * Serves the built-in colour schemes from one table that is built on first use and handed out by
 * reference, mapping enum members and stored indices to its records.
 */
#include "scheme/builtin_schemes.h"

#include <vector>

namespace scheme {
namespace {

const std::vector<SchemeRecord>& table()
{
    static const std::vector<SchemeRecord> schemes = {
#include "builtin_schemes.inc"
    };
    return schemes;
}

} // namespace

int builtInSchemeCount()
{
    return int(table().size());
}

const SchemeRecord& builtInScheme(QuilloScheme which)
{
    if (which == QuilloScheme::paletteZinc)
        which = QuilloScheme::paletteGray;
    else if (which == QuilloScheme::custom)
        which = QuilloScheme::materialBaseline;
    // The index is unchecked, so the records must stand in enumerator order.
    return table()[std::size_t(which)];
}

QuilloScheme builtInSchemeFromIndex(int index)
{
    return enumFromIndex<QuilloScheme>(index).value_or(QuilloScheme::materialBaseline);
}

} // namespace scheme
