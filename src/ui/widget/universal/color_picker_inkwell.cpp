/*
 * Makes any child widget work as a button that opens a colour picker. Mouse and keyboard both lead
 * to openPicker(), which takes its settings from pickerOptions(), adds the callbacks and opens at
 * most one dialog at a time. The dialog reports colours, recent colours and the way it closed
 * through those callbacks, and they are forwarded to the handlers set on the tile. Recent colours
 * come from the bound controller if there is one, otherwise from the tile's own list. Two flags,
 * m_keyboardFocus and m_opening, decide when the focus ring is drawn.
 */
#include "ui/widget/universal/color_picker_inkwell.h"

#include "app/theme/theme_controller.h"

#include <material/focus_ring.h>
#include <material/ink_ripple.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

// Reports the tile as a button to assistive tools. The comparison needs the full class name with
// its namespace, so renaming the class means changing the string. For other classes null lets Qt
// try its other factories.
QAccessibleInterface* accessibleTile(const QString& className, QObject* object)
{
    if (className == QLatin1String("ostrivane::ColorPickerInkWellDialog") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Button);
    return nullptr;
}

} // namespace

ColorPickerInkWellDialog::ColorPickerInkWellDialog(QWidget* child, QWidget* parent)
    : QWidget(parent), m_child(child), m_ink(new material::InkRipple(this))
{
    // A static local is initialised once, so the factory is installed with the first tile and not
    // again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleTile);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) {
        layout->addWidget(child);
        // The child's name is copied once, here. If it is given a name later, the tile does not
        // follow.
        if (accessibleName().isEmpty())
            setAccessibleName(child->accessibleName());
    }
    if (accessibleName().isEmpty())
        setAccessibleName(QStringLiteral("Select Color"));
    material::ThemeSubscriber::attach(this);
}

// A bound controller takes precedence over the tile's own list, even when the controller's list is
// empty.
QList<QColor> ColorPickerInkWellDialog::recentColors() const
{
    return m_controller ? m_controller->recentColors() : m_recent;
}

// Passing null unbinds the controller and brings the tile's own list back into use. That list is
// also updated while a controller is bound, so it holds the last colours the picker reported.
void ColorPickerInkWellDialog::bindRecentColors(ThemeController* controller)
{
    m_controller = controller;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The picker gets the swatches in this order.
const QList<ColorPickerInkWellDialog::NamedColour>& ColorPickerInkWellDialog::namedColours()
{
    static const QList<NamedColour> table = {
        {"Purple M2 guide Prim", 0xFF6200EE, 0xFFBB86FC},
        {"Purple M2 guide Sec", 0xFFBB86FC, 0xFF6200EE},
        {"Blue Pellmar HiC Prim", 0xFF0000BA, 0xFFEFB7FF},
        {"Blue Pellmar HiC Sec", 0xFFB6B6FF, 0xFF8A61DB},
        {"Blue whale Prim", 0xFF023047, 0xFF57859D},
        {"Outer space Prim", 0xFF1F3339, 0xFF486A71},
        {"Blumine Prim", 0xFF19647E, 0xFF82BACE},
        {"Hippie blue Prim", 0xFF4C9BBA, 0xFF669DB3},
        {"Aqua blue Prim", 0xFF35A0CB, 0xFF5DB3D5},
        {"Brand blue FB Prim", 0xFF3B5998, 0xFF8B9DC3},
        {"Brand blue IG PrimVar", 0xFFA8CAE6, 0xFF3B5998},
        {"Brand blue TW Sec", 0xFF55ACEE, 0xFFA0D1F5},
        {"Ebony clay Prim", 0xFF202541, 0xFF4E597D},
        {"Brand blue G Tert", 0xFF4285F4, 0xFF88B2F8},
        {"Deep blue sea Prim", 0xFF223A5E, 0xFF748BAC},
        {"Deep blue sea Sec", 0xFF144955, 0xFF539EAF},
        {"Jungle Prim", 0xFF004E15, 0xFF519E67},
        {"Money Prim", 0xFF264E36, 0xFF7AB893},
        {"Money Sec", 0xFF797B3A, 0xFFD5D6A8},
        {"Mallard Prim", 0xFF2D4421, 0xFF808E79},
        {"Mallard PrimVar", 0xFFA3B58A, 0xFF2D4421},
        {"Wasabi Prim", 0xFF738625, 0xFFC3CB77},
        {"Teal M2 guide Tert", 0xFF018786, 0xFF03DAC6},
        {"Error M2 guide", 0xFFB00020, 0xFFCF6679},
        {"Error Pellmar HiC", 0xFF790000, 0xFF9B374D},
        {"Red Wine Prim", 0xFF9B1B30, 0xFFE4677C},
        {"Red Wine Sec", 0xFFA70043, 0xFFC87A98},
        {"Rosewood Prim", 0xFF5C000E, 0xFF9C5A69},
        {"Rosewood PrimVar", 0xFFF4CACE, 0xFF5F111E},
        {"Sakura Prim", 0xFFCE5B78, 0xFFEEC4D8},
        {"Sakura PrimVar", 0xFFE8B5CE, 0xFFCE5B78},
        {"Sakura Sec", 0xFFFBAE9D, 0xFFF5D6C6},
        {"Mandy red Prim", 0xFFCD5758, 0xFFDA8585},
        {"SanJuan Sec", 0xFFF98D94, 0xFFEBA1A6},
        {"Damask Prim", 0xFFC96646, 0xFFDA9882},
        {"Damask PrimVar", 0xFFECC9BD, 0xFFC96646},
        {"Gold Prim", 0xFFB86914, 0xFFEDA85E},
        {"Bahama Sec", 0xFFDD520F, 0xFFE57C4A},
        {"Shark Sec", 0xFFFB8122, 0xFFFCB075},
        {"Shark Tert", 0xFFEA9654, 0xFFEFB383},
        {"Outer space Sec", 0xFFD2600A, 0xFFDB823F},
        {"Blue whale Sec", 0xFFF86541, 0xFFFF6E48},
        {"Big stone Sec", 0xFFE59A18, 0xFFEBB251},
        {"Blumine Sec", 0xFFFEB716, 0xFFFFD682},
    };
    return table;
}

// Both lists have the same names in the same order and differ only in the colours. They are built
// together on the first call, whichever mode is asked for.
const QList<colourpicker::Swatch>& ColorPickerInkWellDialog::swatches(bool dark)
{
    auto build = [](bool d) {
        QList<colourpicker::Swatch> out;
        for (const NamedColour& n : namedColours())
            out.append(colourpicker::customSwatch(QString::fromLatin1(n.name), QColor::fromRgba(d ? n.dark : n.light)));
        return out;
    };
    static const QList<colourpicker::Swatch> light = build(false);
    static const QList<colourpicker::Swatch> darkList = build(true);
    return dark ? darkList : light;
}

// Holds settings only; openPicker() adds the callbacks. The current colour and the recent colours
// are read at this moment, so the options have to be made anew for each opening.
colourpicker::ColorPickerOptions ColorPickerInkWellDialog::pickerOptions(bool dark) const
{
    using colourpicker::PickerKind;
    colourpicker::ColorPickerOptions o;
    o.colour = m_color;
    o.kinds = {{PickerKind::primary, QStringLiteral("Primary")},
               {PickerKind::accent, QStringLiteral("Accent")},
               {PickerKind::custom, QStringLiteral("QuilloColor")},
               {PickerKind::wheel, QStringLiteral("Any")}};
    o.customSwatches = swatches(dark);
    o.title = QStringLiteral("Select Color");
    o.titleRole = colourpicker::TextRole::titleLarge;
    o.heading.clear();
    o.subheading = QStringLiteral("Select color shade");
    o.wheelSubheading = QStringLiteral("Selected color and its shades");
    o.recentHeading = QStringLiteral("Recent colors");
    o.headingRole = colourpicker::TextRole::bodyLarge;
    o.itemSize = 35;
    o.spacing = 2;
    o.wheelDiameter = 200;
    o.wheelRingWidth = 18;
    o.wheelSquarePadding = 6;
    o.wheelSquareRadius = 4;
    // Equal limits fix the width at 450.
    o.minWidth = o.maxWidth = 450;
    o.minHeight = 570;
    o.inset = 16;
    o.barrierOpacity = 0.05;
    o.padding = QMargins(16, 8, 16, 8);
    o.titleBarActions = true;
    o.copyPaste = true;
    o.feedbackMs = 1800;
    o.showRecent = true;
    o.recentColors = recentColors();
    o.maxRecent = 9;
    o.reportCancel = true;
    return o;
}

// Returns true if a picker is open afterwards, whether it was opened now or before. A second call
// while one is open changes nothing.
bool ColorPickerInkWellDialog::openPicker()
{
    if (m_dialog)
        return true;
    const auto theme = material::ThemeScope::themeFor(this);
    // Without a theme the light swatches are used.
    colourpicker::ColorPickerOptions o = pickerOptions(theme && theme->isDark());
    // The callbacks hold a guarded pointer because the tile may be destroyed while the dialog
    // still exists; they then do nothing.
    QPointer<ColorPickerInkWellDialog> self(this);
    o.onChanged = [self](const QColor& c) {
        if (self && self->m_onChanged)
            self->m_onChanged(c);
    };
    o.onRecentColorsChanged = [self](const QList<QColor>& list) {
        if (!self)
            return;
        // The new list is stored in the tile and passed to the controller before the listener
        // hears of it.
        self->m_recent = list;
        if (self->m_controller)
            self->m_controller->setRecentColors(list);
        if (self->m_onRecent)
            self->m_onRecent(list);
    };
    // Focus goes back to the tile when the picker closes.
    setFocus(Qt::OtherFocusReason);
    // Opening the dialog can take the focus from the tile. The flag marks that loss so that
    // focusOutEvent() keeps the keyboard state.
    m_opening = true;
    // The dialog reports whether the choice was confirmed and the handler expects whether it was
    // cancelled, so the value is turned round: confirmed arrives as false.
    m_dialog = colourpicker::ColorPickerDialog::open(this, o, [self](bool confirmed) {
        if (self && self->m_wasCancelled)
            self->m_wasCancelled(!confirmed);
    });
    m_opening = false;
    return m_dialog != nullptr;
}

QSize ColorPickerInkWellDialog::sizeHint() const
{
    // A tile without a child still asks for 48 by 48, so there is something to press.
    return m_child ? m_child->sizeHint() : QSize(48, 48);
}

void ColorPickerInkWellDialog::paintEvent(QPaintEvent*)
{
    const auto theme = material::ThemeScope::themeFor(this);
    if (!theme)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRect(QRectF(rect()));
    // Qt paints a parent before its children, so the ripple lies under the child and shows only
    // where the child is see-through.
    m_ink->paint(&p, shape, theme->color(material::Role::onSurface));
    if (m_keyboardFocus && hasFocus()) {
        QPainterPath ring;
        // The ring is drawn 2 pixels inside the edge because the widget cannot paint beyond its
        // own rectangle.
        ring.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 4, 4);
        material::focusring::paint(&p, ring, *theme);
    }
}

void ColorPickerInkWellDialog::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    m_pressed = true;
    // A press with the mouse ends keyboard use, so the ring disappears even if the tile already
    // had the focus.
    m_keyboardFocus = false;
    m_ink->press(e->position(), QRectF(rect()));
    update();
}

void ColorPickerInkWellDialog::mouseReleaseEvent(QMouseEvent* e)
{
    // A release counts only if the press began on this tile.
    if (e->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(e);
    m_pressed = false;
    m_ink->release();
    // Moving off the tile before letting go cancels the click.
    if (rect().contains(e->position().toPoint()))
        openPicker();
}

void ColorPickerInkWellDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        // Set before opening, so that the ring is there again when the focus returns from the
        // dialog.
        m_keyboardFocus = true;
        openPicker();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ColorPickerInkWellDialog::focusInEvent(QFocusEvent* e)
{
    // A flag already set is kept, because the focus coming back from the picker need not carry a
    // Tab reason. Otherwise only Tab or Shift+Tab turns the ring on.
    m_keyboardFocus = m_keyboardFocus || e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(e);
}

void ColorPickerInkWellDialog::focusOutEvent(QFocusEvent* e)
{
    // A keyboard user who opened the picker gets the ring back when it closes.
    if (!m_opening)
        m_keyboardFocus = false;
    update();
    QWidget::focusOutEvent(e);
}

} // namespace ostrivane
