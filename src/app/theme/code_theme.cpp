/*
 * Supplies the fixed light and dark code-highlighting palettes and blends two of them colour by
 * colour, by position in the array.
 */
#include "app/theme/code_theme.h"

namespace ostrivane {

CodeTheme CodeTheme::light()
{
    return CodeTheme({Argb{0xFF092249}, Argb{0xFF1565C0}, Argb{0xFF446736}, Argb{0xFF9C27B0}, Argb{0xFF43A047},
                      Argb{0xFF081936}, Argb{0xFF6607C5}, Argb{0xFF795548}});
}

CodeTheme CodeTheme::dark()
{
    return CodeTheme({Argb{0xFFEEEED6}, Argb{0xFFB4CDA8}, Argb{0xFF90C07A}, Argb{0xFF5BAAE8}, Argb{0xFFD3A384},
                      Argb{0xFFEAE9D4}, Argb{0xFF39C8B0}, Argb{0xFFB9A1DC}});
}

CodeTheme CodeTheme::lerp(const CodeTheme& other, double t) const
{
    return CodeTheme(lerpColours(m_colours, other.m_colours, t));
}

std::shared_ptr<const ThemeExtension> CodeTheme::lerpExtension(const ThemeExtension& other, double t) const
{
    // The pointer form of dynamic_cast gives null for another kind of extension. There is nothing
    // to blend with then, so the result is a copy of this theme whatever t is.
    if (const auto* same = dynamic_cast<const CodeTheme*>(&other))
        return std::make_shared<CodeTheme>(lerp(*same, t));
    return std::make_shared<CodeTheme>(*this);
}

} // namespace ostrivane
