/*
 * Turns an icon name into a complete SVG document by looking it up in a fixed table of drawings.
 * The table stores just the inner elements of each icon, and the lookup wraps them in a shared
 * header that sets canvas, stroke and fill, so the icons have one common look. Nothing is cached
 * here: each successful call builds a new byte array.
 */
#include "outlined_icons.h"

#include <QString>

#include <array>

namespace material::detail {
namespace {

// Both pointers refer to string literals, so the table owns nothing and needs no set-up at run
// time. The array size is written out by hand: one row too many does not compile, and one too few
// leaves an entry with null pointers, so change the number together with the rows.
struct Drawing {
    const char* name;
    // Elements inherit the stroke and fill of the surrounding group but may override them, as the
    // keyhole of lock_open_outlined does to become a solid dot.
    const char* body;  // SVG elements on a 24x24 canvas, stroked in black
};

// Outlined forms the icon font lacks, drawn for this program on the Material 24 px grid
// with 2 px strokes. Only the alpha is used: the painter recolours them.
constexpr std::array<Drawing, 19> kDrawings{{
    {"home_outlined", R"(<path d="M4 10.5 L12 4 L20 10.5 V20 H14.5 V14 H9.5 V20 H4 Z"/>)"},
    {"person_outlined", R"(<circle cx="12" cy="8" r="3.6"/><path d="M4.5 20 V18.5 C4.5 15.6 8.5 14.2 12 14.2 C15.5 14.2 19.5 15.6 19.5 18.5 V20 Z"/>)"},
    {"notifications_outlined", R"(<path d="M6 17 V11 C6 7.6 8.6 5 12 5 C15.4 5 18 7.6 18 11 V17 L19.5 18.5 H4.5 Z"/><path d="M10 20.5 H14"/>)"},
    {"dashboard_outlined", R"(<rect x="4" y="4" width="7" height="9"/><rect x="13" y="4" width="7" height="5"/><rect x="13" y="11" width="7" height="9"/><rect x="4" y="15" width="7" height="5"/>)"},
    {"delete_outlined", R"(<path d="M6.5 7 H17.5 L16.5 20 H7.5 Z"/><path d="M4.5 7 H19.5"/><path d="M9.5 7 V4.5 H14.5 V7"/>)"},
    {"info_outlined", R"(<circle cx="12" cy="12" r="8.5"/><path d="M12 11 V16.5"/><circle cx="12" cy="7.8" r="0.6"/>)"},
    {"settings_outlined", R"(<path d="M18.93 9.39 L21.41 10.09 L21.41 13.91 L18.93 14.61 L18.74 15.05 L20.00 17.30 L17.30 20.00 L15.05 18.74 L14.61 18.93 L13.91 21.41 L10.09 21.41 L9.39 18.93 L8.95 18.74 L6.70 20.00 L4.00 17.30 L5.26 15.05 L5.07 14.61 L2.59 13.91 L2.59 10.09 L5.07 9.39 L5.26 8.95 L4.00 6.70 L6.70 4.00 L8.95 5.26 L9.39 5.07 L10.09 2.59 L13.91 2.59 L14.61 5.07 L15.05 5.26 L17.30 4.00 L20.00 6.70 L18.74 8.95 Z"/><circle cx="12" cy="12" r="3"/>)"},
    {"email_outlined", R"(<rect x="3.5" y="5.5" width="17" height="13" rx="1"/><path d="M4 6.5 L12 12.5 L20 6.5"/>)"},
    {"calendar_today_outlined", R"(<rect x="4" y="5.5" width="16" height="14.5" rx="1"/><path d="M4 10 H20"/><path d="M8 3.5 V7"/><path d="M16 3.5 V7"/>)"},
    {"lock_open_outlined", R"(<rect x="5" y="10" width="14" height="10.5" rx="1.5"/><path d="M8.5 10 V7 C8.5 5 10 3.5 12 3.5 C14 3.5 15.5 5 15.5 6.5"/><circle cx="12" cy="15.25" r="1.75" fill="#000" stroke="none"/>)"},
    {"camera_alt_outlined", R"(<path d="M3.5 8 H7.5 L9.2 5.5 H14.8 L16.5 8 H20.5 V19.5 H3.5 Z"/><circle cx="12" cy="13.5" r="3.5"/>)"},
    {"agriculture_outlined", R"(<circle cx="8" cy="16" r="3.5"/><circle cx="18" cy="17.5" r="2"/><path d="M4.5 12.5 V5 H10.5 L12 10.5 H19.5 V15.8"/><path d="M15.5 10.5 V7"/><path d="M11.5 17 H16"/>)"},
    {"bedtime_outlined", R"(<path d="M10.2 3.6 A8.6 8.6 0 1 0 20.4 13.8 A7.6 7.6 0 0 1 10.2 3.6 Z"/>)"},
    {"wb_sunny_outlined", R"(<circle cx="12" cy="12" r="4"/><path d="M12 2.5 V4.5 M12 19.5 V21.5 M2.5 12 H4.5 M19.5 12 H21.5 M5.3 5.3 L6.7 6.7 M17.3 17.3 L18.7 18.7 M5.3 18.7 L6.7 17.3 M17.3 6.7 L18.7 5.3"/>)"},
    {"texture_outlined", R"(<path d="M4 12 L12 4 M4 20 L20 4 M12 20 L20 12 M4 6 L6 4 M18 20 L20 18"/>)"},
    {"palette_outlined", R"(<path d="M12 3.5 C7.3 3.5 3.5 7.3 3.5 12 C3.5 16.7 7.3 20.5 12 20.5 C12.9 20.5 13.5 19.8 13.5 19 C13.5 18.1 12.8 17.6 12.8 16.8 C12.8 16 13.5 15.3 14.3 15.3 H16 C18.5 15.3 20.5 13.3 20.5 10.8 C20.5 6.7 16.7 3.5 12 3.5 Z"/><circle cx="7.5" cy="11.5" r="1"/><circle cx="10" cy="7.5" r="1"/><circle cx="14.5" cy="7.5" r="1"/><circle cx="17" cy="11" r="1"/>)"},
    {"devices_outlined", R"(<path d="M4 16.5 V6 H19.5"/><path d="M2 18.5 H12.5"/><rect x="15" y="9" width="6" height="10.5" rx="1"/>)"},
    {"fuchsia", R"(<path d="M5 8.5 A3.5 3.5 0 1 0 8.5 12 H15.5 A3.5 3.5 0 1 0 19 15.5"/><circle cx="12" cy="12" r="1.2"/>)"},
    {"layers_outlined", R"(<path d="M12 3.5 L20 9.5 L12 15.5 L4 9.5 Z"/><path d="M5 13.8 L12 19 L19 13.8"/>)"},
}};

} // namespace

// The name must match an entry in full, including case and any suffix; "home" does not find
// "home_outlined".
QByteArray outlinedIconSvg(QStringView name)
{
    // A linear scan is enough for 19 entries, and if a name appeared twice the first row would
    // win.
    for (const Drawing& d : kDrawings) {
        if (name == QLatin1String(d.name)) {
            // SVG fills shapes with black by default, so without fill="none" on the group, closed
            // outlines such as the house would come out solid. Round joins and caps soften the
            // corners and line ends.
            QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)"
                             R"(<g fill="none" stroke="#000" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">)";
            // The body goes inside the still open group; the next line closes both the group and
            // the document.
            svg += d.body;
            svg += "</g></svg>";
            return svg;
        }
    }
    // An unknown or empty name ends here, and callers can tell by isEmpty().
    return {};
}

} // namespace material::detail
