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

// The routines' shapes, one for each QStyle entry point they serve: sizeFromContents,
// subElementRect, subControlRect, drawPrimitive, drawControl and drawComplexControl.
using SizeRoutine = std::optional<QSize>(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                         const QStyleOption* o, const QSize& size, const QWidget* w);
using SubElementRoutine = std::optional<QRect>(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                                               const QStyleOption* o, const QWidget* w);
using SubControlRoutine = std::optional<QRect>(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
                                               const QStyleOptionComplex* o, QStyle::SubControl sc, const QWidget* w);
using PrimitiveRoutine = bool(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                              const QStyleOption* o, QPainter* p, const QWidget* w);
using ControlRoutine = bool(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                            const QStyleOption* o, QPainter* p, const QWidget* w);
using ComplexRoutine = bool(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
                            const QStyleOptionComplex* o, QPainter* p, const QWidget* w);

// Push buttons and tool (icon) buttons (material_style_buttons.cpp).
namespace buttons {
SizeRoutine pushButtonSize;
SubElementRoutine contentsRect, focusRect;
PrimitiveRoutine commandPanel, toolPanel;
ControlRoutine pushButton, pushButtonLabel, toolButtonLabel, pushButtonBevel;
} // namespace buttons

// Text fields: line edits, spin boxes and combo boxes (material_style_fields.cpp).
namespace fields {
SizeRoutine lineEditSize, spinBoxSize, comboBoxSize;
SubElementRoutine lineEditContents;
SubControlRoutine spinBoxRect, comboBoxRect;
PrimitiveRoutine lineEditPanel, lineEditFrame;
ControlRoutine comboBoxLabel;
ComplexRoutine comboBox, spinBox;
} // namespace fields

// Check boxes and radio buttons (material_style_toggles.cpp).
namespace toggles {
SizeRoutine toggleSize;
SubElementRoutine indicatorRect, contentsRect, focusRect;
PrimitiveRoutine checkIndicator, radioIndicator;
ControlRoutine toggle, toggleLabel;
} // namespace toggles

// Sliders and scroll bars (material_style_sliders.cpp).
namespace sliders {
SubControlRoutine sliderRect, scrollBarRect;
ComplexRoutine slider, scrollBar;
} // namespace sliders

// Pop-up menus and combo-box drop-downs (material_style_menus.cpp).
namespace menus {
// Room around a pop-up menu's surface for its shadow (0 for anything but a QMenu).
int shadowMargin(const Tokens& t, const QWidget* w);
// Menu bars: panel width, margins and item spacing.
int menuBarMetric(const Tokens& t, QStyle::PixelMetric m);
SizeRoutine menuItemSize, menuBarItemSize;
PrimitiveRoutine menuPanel, menuBarPanel;
ControlRoutine menuItem, menuEmptyArea, menuBarItem;
} // namespace menus

// Tab bars and tab widgets (material_style_tabs.cpp).
namespace tabs {
SizeRoutine tabSize;
PrimitiveRoutine tabBarBase, tabClose, tabWidgetFrame;
ControlRoutine tabShape, tabLabel;
} // namespace tabs

// Item views and their headers (material_style_items.cpp).
namespace items {
PrimitiveRoutine itemPanel, rowPanel, headerArrow;
ControlRoutine item, headerSection, headerLabel;
} // namespace items

// Progress bars, tooltips and focus frames (material_style_other.cpp).
namespace other {
SizeRoutine progressBarSize;
PrimitiveRoutine tipPanel, focusRect;
ControlRoutine progressBar, focusFrame;
} // namespace other

} // namespace material::stylepart
