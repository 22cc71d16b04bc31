#pragma once

// MaterialStyle paints each widget family in its own file (material_style_<family>.cpp); the
// style's QStyle entry points only pick the routine. A routine returns false (or no value) when
// the widget keeps the base style's look, so the entry point falls back to it.

#include "material/state_layer.h"
#include "shape_cache.h"
#include "style_theme.h"

#include <QProxyStyle>
#include <QPainterPath>

#include <optional>

class QIcon;

namespace material {
class InkRipple;
}

namespace material::stylepart {

using detail::ButtonKind;
using detail::ButtonTokens;
using detail::Tokens;
using detail::ShapeCache;
using detail::ShapeKey;
using detail::keyColour;

// Tags of the shapes kept by ShapeCache, one per painting routine.
enum ShapeKind : int { kFillRounded = 1, kStrokeRounded, kField, kCheckMark, kRadioMark, kSliderThumb };

constexpr char kInkName[] = "m3ink";
constexpr double kButtonInset = 4;    // room around a button's container for its focus ring
constexpr double kToggleTarget = 40;  // state-layer circle of check boxes and radios
constexpr double kCheckSize = 18;
constexpr double kRadioSize = 20;
constexpr double kThumbSize = 20;
constexpr double kTabIconHeight = 64;
constexpr char kKeyboardFocusProperty[] = "m3keyboardFocus";

inline QColor alpha(const QColor& c, double a) { return StateLayer::withOpacity(c, a); }

// Focus shows (ring and focus layer) only when it came from the keyboard; the event filter
// notes how each polished widget got its focus.
bool keyboardFocus(const QStyleOption* o, const QWidget* w = nullptr);
InteractionState stateOf(const QStyleOption* o, const QWidget* w = nullptr);
// The press ripple MaterialStyle keeps on a widget, if any.
const InkRipple* inkOf(const QWidget* w);
QPainterPath roundedPath(const QRectF& r, double radius);
// p->fillPath(roundedPath(r, radius), c), served from the shape cache.
void fillRounded(QPainter* p, const QRectF& r, double radius, const QColor& c);
// An antialiased outline of roundedPath(r, radius), served from the shape cache.
void strokeRounded(QPainter* p, const QRectF& r, double radius, const QColor& c, double width);
void drawFocusRing(QPainter* p, const Tokens& t, const QPainterPath& shape);
QString materialIconName(const QIcon& icon);
// Paints an icon; our Material icons take `colour`, other icons keep their own colours.
void drawIcon(QPainter* p, const QRect& r, const QIcon& icon, const QColor& colour, bool enabled, bool rtl,
              const QWidget* w);
// Width of a label as drawText() would lay it out.
int labelWidth(const QString& text, const QFont& font);
// Draws one line of text aligned in `r` (horizontal and vertical flags of `align`).
void drawLabel(QPainter* p, const QRect& r, int align, const QString& text);

// Push buttons and tool (icon) buttons (material_style_buttons.cpp).
namespace buttons {
std::optional<QSize> pushButtonSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                    const QStyleOption* o, const QSize& size, const QWidget* w);
std::optional<QRect> contentsRect(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                                  const QStyleOption* o, const QWidget* w);
std::optional<QRect> focusRect(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                               const QStyleOption* o, const QWidget* w);
bool commandPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                  const QStyleOption* o, QPainter* p, const QWidget* w);
bool toolPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
               const QStyleOption* o, QPainter* p, const QWidget* w);
bool pushButton(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                const QStyleOption* o, QPainter* p, const QWidget* w);
bool pushButtonLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                     const QStyleOption* o, QPainter* p, const QWidget* w);
bool toolButtonLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                     const QStyleOption* o, QPainter* p, const QWidget* w);
bool pushButtonBevel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                     const QStyleOption* o, QPainter* p, const QWidget* w);
} // namespace buttons

// Text fields: line edits, spin boxes and combo boxes (material_style_fields.cpp).
namespace fields {
std::optional<QSize> lineEditSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                  const QStyleOption* o, const QSize& size, const QWidget* w);
std::optional<QSize> spinBoxSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                 const QStyleOption* o, const QSize& size, const QWidget* w);
std::optional<QSize> comboBoxSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                  const QStyleOption* o, const QSize& size, const QWidget* w);
std::optional<QRect> lineEditContents(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                                      const QStyleOption* o, const QWidget* w);
std::optional<QRect> spinBoxRect(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
                                 const QStyleOptionComplex* o, QStyle::SubControl sc, const QWidget* w);
std::optional<QRect> comboBoxRect(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
                                  const QStyleOptionComplex* o, QStyle::SubControl sc, const QWidget* w);
bool lineEditPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                   const QStyleOption* o, QPainter* p, const QWidget* w);
bool lineEditFrame(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                   const QStyleOption* o, QPainter* p, const QWidget* w);
bool comboBoxLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                   const QStyleOption* o, QPainter* p, const QWidget* w);
bool comboBox(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
              const QStyleOptionComplex* o, QPainter* p, const QWidget* w);
bool spinBox(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
             const QStyleOptionComplex* o, QPainter* p, const QWidget* w);
} // namespace fields

// Check boxes and radio buttons (material_style_toggles.cpp).
namespace toggles {
std::optional<QSize> toggleSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                const QStyleOption* o, const QSize& size, const QWidget* w);
std::optional<QRect> indicatorRect(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                                   const QStyleOption* o, const QWidget* w);
std::optional<QRect> contentsRect(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                                  const QStyleOption* o, const QWidget* w);
std::optional<QRect> focusRect(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                               const QStyleOption* o, const QWidget* w);
bool checkIndicator(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                    const QStyleOption* o, QPainter* p, const QWidget* w);
bool radioIndicator(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                    const QStyleOption* o, QPainter* p, const QWidget* w);
bool toggle(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
            const QStyleOption* o, QPainter* p, const QWidget* w);
bool toggleLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                 const QStyleOption* o, QPainter* p, const QWidget* w);
} // namespace toggles

// Sliders and scroll bars (material_style_sliders.cpp).
namespace sliders {
std::optional<QRect> sliderRect(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
                                const QStyleOptionComplex* o, QStyle::SubControl sc, const QWidget* w);
std::optional<QRect> scrollBarRect(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
                                   const QStyleOptionComplex* o, QStyle::SubControl sc, const QWidget* w);
bool slider(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
            const QStyleOptionComplex* o, QPainter* p, const QWidget* w);
bool scrollBar(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
               const QStyleOptionComplex* o, QPainter* p, const QWidget* w);
} // namespace sliders

// Pop-up menus and combo-box drop-downs (material_style_menus.cpp).
namespace menus {
std::optional<QSize> menuItemSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                  const QStyleOption* o, const QSize& size, const QWidget* w);
bool menuPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
               const QStyleOption* o, QPainter* p, const QWidget* w);
bool menuItem(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
              const QStyleOption* o, QPainter* p, const QWidget* w);
bool menuEmptyArea(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                   const QStyleOption* o, QPainter* p, const QWidget* w);
// Room around a pop-up menu's surface for its shadow (0 for anything but a QMenu).
int shadowMargin(const Tokens& t, const QWidget* w);
// Menu bars: panel width, margins and item spacing.
int menuBarMetric(const Tokens& t, QStyle::PixelMetric m);
std::optional<QSize> menuBarItemSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                     const QStyleOption* o, const QSize& size, const QWidget* w);
bool menuBarPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                  const QStyleOption* o, QPainter* p, const QWidget* w);
bool menuBarItem(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                 const QStyleOption* o, QPainter* p, const QWidget* w);
} // namespace menus

// Tab bars and tab widgets (material_style_tabs.cpp).
namespace tabs {
std::optional<QSize> tabSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                             const QStyleOption* o, const QSize& size, const QWidget* w);
bool tabBarBase(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                const QStyleOption* o, QPainter* p, const QWidget* w);
bool tabClose(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
              const QStyleOption* o, QPainter* p, const QWidget* w);
bool tabWidgetFrame(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                    const QStyleOption* o, QPainter* p, const QWidget* w);
bool tabShape(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
              const QStyleOption* o, QPainter* p, const QWidget* w);
bool tabLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
              const QStyleOption* o, QPainter* p, const QWidget* w);
} // namespace tabs

// Item views and their headers (material_style_items.cpp).
namespace items {
bool itemPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
               const QStyleOption* o, QPainter* p, const QWidget* w);
bool rowPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
              const QStyleOption* o, QPainter* p, const QWidget* w);
bool headerArrow(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                 const QStyleOption* o, QPainter* p, const QWidget* w);
bool item(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
          const QStyleOption* o, QPainter* p, const QWidget* w);
bool headerSection(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                   const QStyleOption* o, QPainter* p, const QWidget* w);
bool headerLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                 const QStyleOption* o, QPainter* p, const QWidget* w);
} // namespace items

// Progress bars, tooltips and focus frames (material_style_other.cpp).
namespace other {
std::optional<QSize> progressBarSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                     const QStyleOption* o, const QSize& size, const QWidget* w);
bool tipPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
              const QStyleOption* o, QPainter* p, const QWidget* w);
bool focusRect(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
               const QStyleOption* o, QPainter* p, const QWidget* w);
bool progressBar(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                 const QStyleOption* o, QPainter* p, const QWidget* w);
bool focusFrame(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                const QStyleOption* o, QPainter* p, const QWidget* w);
} // namespace other

} // namespace material::stylepart
