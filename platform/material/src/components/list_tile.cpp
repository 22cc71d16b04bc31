/*
 * Lays out and paints a list row with a title, a wrapping subtitle and leading and trailing slots,
 * which hold an icon, a text or a child widget. layoutFor() is the one source of geometry: the
 * height, the placing of slot widgets and the painting all come from it. Activation by the
 * tracker, click() or an accessibility action meets in onActivated(), which runs activate() and
 * then emits clicked(). The switch, checkbox and radio tiles override activate() to click an
 * embedded control; that control holds the checked state, and its change signal drives the repaint
 * and the accessibility event.
 */
#include "material/components/list_tile.h"

#include "component_support.h"

#include "material/components/checkbox.h"
#include "material/components/radio.h"
#include "material/components/switch.h"
#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/theme_subscriber.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr double kIconSize = 24;
// Space between the text and the trailing slot, added only when that slot takes room.
constexpr double kTrailingGap = 16;

// Role and state come from virtual methods of the tile, so this one class also serves the tiles
// with a control.
class ListTileAccessible : public QAccessibleWidget {
public:
    explicit ListTileAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::ListItem)
    {
        // Objects connected to clicked() are reported to accessibility clients as controlled by
        // this tile.
        addControllingSignal(QStringLiteral("clicked()"));
    }
    const ListTile* tile() const { return static_cast<const ListTile*>(widget()); }
    QAccessible::Role role() const override { return tile()->accessibleRole(); }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        if (tile()->isInteractive())
            st.focusable = tile()->isEnabled();
        tile()->accessibleState(st);
        return st;
    }
    QString text(QAccessible::Text t) const override
    {
        // A name or description set on the widget wins; title and subtitle only fill in when it is
        // empty.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return tile()->title();
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return tile()->subtitle();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        if (!tile()->isInteractive() || !tile()->isEnabled())
            return {};
        // Checkbox and radio roles offer a toggle; a plain tile or a button offers a press.
        return {role() == QAccessible::ListItem || role() == QAccessible::Button ? pressAction() : toggleAction()};
    }
    void doAction(const QString& name) override
    {
        // Both names lead to the same click, which checks again that the tile is enabled and
        // interactive.
        if (name == pressAction() || name == toggleAction())
            const_cast<ListTile*>(tile())->click();
    }
};

// Returning null for other objects lets Qt go on to the next factory.
QAccessibleInterface* accessibleListTile(const QString&, QObject* object)
{
    if (auto* tile = qobject_cast<ListTile*>(object))
        return new ListTileAccessible(tile);
    return nullptr;
}

} // namespace

ListTile::ListTile(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent), m_title(title), m_subtitle(subtitle), m_tracker(new InteractionTracker(this))
{
    detail::installAccessibleFactoryOnce(accessibleListTile);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Makes layouts ask heightForWidth(), without which a wrapped subtitle would not get its extra
    // lines.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    connect(m_tracker, &InteractionTracker::activated, this, &ListTile::onActivated);
    ThemeSubscriber::attach(this, [this] { placeWidgets(); });
}

// A title that becomes empty or stops being empty changes the height, hence updateGeometry(). Slot
// widgets are also placed at once, since no resize follows if the size stays the same.
void ListTile::setTitle(const QString& title)
{
    m_title = title;
    updateGeometry();
    placeWidgets();
    update();
}

void ListTile::setSubtitle(const QString& subtitle)
{
    m_subtitle = subtitle;
    updateGeometry();
    placeWidgets();
    update();
}

// The tile takes ownership: a widget that is replaced gets deleted, so use the take methods to
// keep one. Passing the widget already in the slot keeps it. Icon and text are cleared, so a slot
// holds one kind of content.
void ListTile::setSlotWidget(Slot& slot, QWidget* widget)
{
    if (slot.widget && slot.widget != widget)
        slot.widget->deleteLater();
    slot.icon.clear();
    slot.text.clear();
    slot.widget = widget;
    if (widget) {
        widget->setParent(this);
        // setParent() hides the widget, and slotSize() gives a hidden one no room.
        widget->show();
        widget->installEventFilter(this);  // a slot widget hidden later gives its room back
    }
    updateGeometry();
    placeWidgets();
    update();
}

// Hands ownership back: the widget leaves hidden and without a parent, and an empty slot gives
// null. The slot is cleared and the filter removed before hide(), so that event does not come back
// through eventFilter().
QWidget* ListTile::takeSlotWidget(Slot& slot)
{
    QWidget* w = slot.widget;
    slot.widget = nullptr;
    if (w) {
        w->removeEventFilter(this);
        w->hide();
        w->setParent(nullptr);
    }
    updateGeometry();
    placeWidgets();
    update();
    return w;
}

QWidget* ListTile::takeLeadingWidget() { return takeSlotWidget(m_leading); }
QWidget* ListTile::takeTrailingWidget() { return takeSlotWidget(m_trailing); }

void ListTile::setLeadingIcon(const QString& name)
{
    // Has to come first, because it also clears the icon. It deletes any widget in the slot and
    // lays out with the slot empty, so the layout is requested again once the name is stored.
    setSlotWidget(m_leading, nullptr);
    m_leading.icon = name;
    updateGeometry();
    placeWidgets();
}

void ListTile::setLeadingWidget(QWidget* widget) { setSlotWidget(m_leading, widget); }

void ListTile::setTrailingIcon(const QString& name)
{
    setSlotWidget(m_trailing, nullptr);
    m_trailing.icon = name;
    updateGeometry();
    placeWidgets();
}

void ListTile::setTrailingText(const QString& text)
{
    // Clears the slot, text included, before the new text is stored.
    setSlotWidget(m_trailing, nullptr);
    m_trailing.text = text;
    updateGeometry();
    placeWidgets();
}

void ListTile::setTrailingWidget(QWidget* widget) { setSlotWidget(m_trailing, widget); }

void ListTile::setDense(bool dense)
{
    m_dense = dense;
    updateGeometry();
    placeWidgets();
    update();
}

void ListTile::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
    // The event names only the flag that changed; clients read its value back through
    // accessibleState(). It is built only while accessibility is active.
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent ev(this, changed);
        QAccessible::updateAccessibility(&ev);
    }
}

// A tile that is not interactive leaves the tab order, loses the hand cursor and ignores
// activation, but can still be selected.
void ListTile::setInteractive(bool interactive)
{
    m_interactive = interactive;
    setFocusPolicy(interactive ? Qt::StrongFocus : Qt::NoFocus);
    if (interactive)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void ListTile::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    updateGeometry();
    placeWidgets();
    update();
}

ListTileTheme ListTile::resolvedStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_style ? m_style(*theme) : theme->listTile;
}

InteractionState ListTile::interactionState() const
{
    InteractionState s = m_tracker->state();
    // Only the copy is masked; the tracker goes on keeping its own state.
    if (!m_interactive) {
        s.hovered = s.pressed = s.focused = false;
    }
    s.checked = m_selected;
    return s;
}

void ListTile::click()
{
    if (isEnabled())
        onActivated();
}

// activate() runs before clicked() is emitted, so a handler on a tile with a control reads the new
// checked state. The guard is repeated here because the tracker's signal does not pass through
// click().
void ListTile::onActivated()
{
    if (!m_interactive || !isEnabled())
        return;
    activate();
    emit clicked();
}

QAccessible::Role ListTile::accessibleRole() const { return QAccessible::ListItem; }

// Overrides call this first and then add their checked flags.
void ListTile::accessibleState(QAccessible::State& state) const
{
    state.selectable = true;
    state.selected = m_selected;
}

// Measuring and painting both take the font from here, so a dense tile is laid out with the 13 px
// title it draws.
QFont ListTile::titleFont(const ListTileTheme& s) const
{
    return detail::fontOf(s.titleStyle, m_dense ? 13 : 0);
}

QFont ListTile::subtitleFont(const ListTileTheme& s) const
{
    return detail::fontOf(s.subtitleStyle, m_dense ? 12 : 0);
}

QSizeF ListTile::slotSize(const Slot& slot, const ListTileTheme& s) const
{
    // isHidden() rather than isVisible(): children of a tile that is not yet shown are not
    // visible, but they still need their room. A hidden widget yields an empty size, which makes
    // layoutFor() drop the slot together with its gap.
    if (slot.widget)
        return slot.widget->isHidden() ? QSizeF() : QSizeF(slot.widget->sizeHint().expandedTo(slot.widget->minimumSize()));
    if (!slot.icon.isEmpty())
        return {kIconSize, kIconSize};
    if (!slot.text.isEmpty()) {
        const QFontMetricsF fm(subtitleFont(s));
        return {std::ceil(fm.horizontalAdvance(slot.text)), fm.height()};
    }
    return {};
}

// Example: a minimum of 56 becomes 72 with a subtitle, 64 if also dense, and 60 with a vertical
// density of -1. The result does not go below zero.
double ListTile::baseHeight(const Theme& theme, bool twoLine) const
{
    const ListTileTheme s = m_style ? m_style(theme) : theme.listTile;
    double h = s.minHeight;
    if (twoLine)
        h += 16;
    if (m_dense)
        h -= 8;
    return std::max(0.0, h + theme.density.vertical * 4);
}

// Rects are in left-to-right coordinates, and callers pass them through detail::visual(). Example:
// width 360, start padding 16, a 24 px icon with a minimum leading width of 24 and a 16 px gap put
// the text at x = 56. With end padding 24 and a 24 px trailing icon it ends at 360 - 24 - 40 =
// 296, so it is 240 wide.
ListTile::Metrics ListTile::layoutFor(double width) const
{
    const auto theme = detail::themeOf(this);
    const ListTileTheme s = m_style ? m_style(*theme) : theme->listTile;
    const EdgeInsets& pad = s.contentPadding;
    Metrics m;
    const QSizeF lead = slotSize(m_leading, s);
    const QSizeF trail = slotSize(m_trailing, s);
    double x = pad.start;
    double leadW = 0;
    if (!lead.isEmpty()) {
        leadW = std::max(s.minLeadingWidth, lead.width());
        x += leadW + s.horizontalTitleGap;
    }
    double right = width - pad.end;
    if (!trail.isEmpty())
        right -= trail.width() + kTrailingGap;
    // Keeps a positive wrapping width when the slots use up a narrow tile.
    const double textW = std::max(1.0, right - x);

    const QFontMetricsF tfm(titleFont(s));
    const double titleH = m_title.isEmpty() ? 0 : tfm.height();
    double subH = 0;
    int subLines = 0;
    if (!m_subtitle.isEmpty()) {
        const QFont font = subtitleFont(s);
        SubtitleMeasure& sm = m_subtitleMeasure;
        // Wrapping is measured again only when text, font or width differ from the last call;
        // sizing, placing and painting often ask for the same width. Anything new that affects
        // wrapping has to join this test.
        if (sm.width != textW || sm.text != m_subtitle || sm.font != font) {
            const QFontMetricsF sfm(font);
            const QRectF b = sfm.boundingRect(QRectF(0, 0, textW, 1e6), Qt::TextWordWrap, m_subtitle);
            // The line count is the height divided by the line spacing, rounded because the two
            // need not divide evenly: 38 / 20 = 1.9 counts as 2 lines.
            sm = {m_subtitle, font, textW, b.height(), std::max(1, int(std::lround(b.height() / sfm.lineSpacing())))};
        }
        subH = sm.height;
        subLines = sm.lines;
    }
    const double content = titleH + subH;
    double h = baseHeight(*theme, subLines > 0);
    // With a minimum of 56, a subtitle of two or more lines gives 56 + 16 + 16 = 88. Further lines
    // add no fixed step; the content height below takes over.
    if (subLines > 1)
        h += 16;  // three-line tile
    h = std::max(h, content + 2 * s.minVerticalPadding);
    // A tall slot widget can raise the tile above what its text needs.
    h = std::max(h, std::max(lead.height(), trail.height()) + 2 * s.minVerticalPadding);
    h += pad.top + pad.bottom;
    m.height = std::ceil(h);

    const double innerTop = pad.top;
    const double innerH = h - pad.top - pad.bottom;
    m.text = QRectF(x, innerTop + (innerH - content) / 2, textW, content);
    // Where the leading and trailing parts stand against the title.
    const bool threeLine = subLines > 1;
    // Example: an inner height of 88, a 24 px icon and a minimum vertical padding of 8 give 8 for
    // top, 32 for centred and 56 for bottom, all below the top padding.
    auto slotTop = [&](double height) {
        const double centred = innerTop + (innerH - height) / 2;
        const double top = innerTop + s.minVerticalPadding;
        switch (s.titleAlignment) {
        case ListTileTitleAlignment::threeLine: return threeLine ? top : centred;
        case ListTileTitleAlignment::titleHeight:
            // Up to 72 px the slot stays centred; above that it moves to the top.
            return innerH > 72 ? top : centred;
        case ListTileTitleAlignment::top: return top;
        case ListTileTitleAlignment::bottom: return innerTop + innerH - s.minVerticalPadding - height;
        case ListTileTitleAlignment::center: break;
        }
        return centred;
    };
    // A slot narrower than the minimum leading width is centred in that column, so titles line up
    // across tiles: a 20 px icon in 24 px shifts by 2.
    if (!lead.isEmpty())
        m.leading = QRectF(pad.start + (leadW - lead.width()) / 2, slotTop(lead.height()), lead.width(), lead.height());
    if (!trail.isEmpty())
        m.trailing = QRectF(width - pad.end - trail.width(), slotTop(trail.height()), trail.width(), trail.height());
    return m;
}

QSize ListTile::sizeHint() const
{
    const auto theme = detail::themeOf(this);
    const ListTileTheme s = resolvedStyle();
    const QFontMetricsF tfm(titleFont(s));
    const QFontMetricsF sfm(subtitleFont(s));
    double textW = tfm.horizontalAdvance(m_title);
    // The natural width fits the longest line between explicit line breaks, so at that width the
    // subtitle does not wrap further.
    for (const QString& line : m_subtitle.split(QLatin1Char('\n')))
        textW = std::max(textW, sfm.horizontalAdvance(line));
    // The extra pixel leaves slack for fractional text widths.
    double w = s.contentPadding.start + s.contentPadding.end + std::ceil(textW) + 1;
    const QSizeF lead = slotSize(m_leading, s);
    const QSizeF trail = slotSize(m_trailing, s);
    if (!lead.isEmpty())
        w += std::max(s.minLeadingWidth, lead.width()) + s.horizontalTitleGap;
    if (!trail.isEmpty())
        w += trail.width() + kTrailingGap;
    // Once laid out, the height is the one at the tile's own width: the fixed vertical policy
    // caps the tile at this height, and a subtitle that wraps there needs more than one line.
    const int width = m_laidOutWidth > 0 ? m_laidOutWidth : int(std::ceil(w));
    return QSize(int(std::ceil(w)), heightForWidth(width));
}

QSize ListTile::minimumSizeHint() const
{
    // The height follows the width (heightForWidth); the minimum is the one-line tile.
    const auto theme = detail::themeOf(this);
    // Down to 120 px the tile may be squeezed below its natural width; the title is then elided
    // and the subtitle wraps.
    return QSize(std::min(sizeHint().width(), 120), int(std::ceil(baseHeight(*theme, false))));
}

int ListTile::heightForWidth(int width) const { return int(layoutFor(width).height); }

// Serves the title, the state layer and the ink. Disabled is tested before selected.
QColor ListTile::contentColour(const Theme& theme, const ListTileTheme& s) const
{
    if (!isEnabled())
        return theme.disabledColour;
    return m_selected ? s.selectedContent : s.text;
}

// Places child widgets only; icons and texts find their place when painted. A hidden widget gets
// an empty rect, and eventFilter() calls this again when it is shown.
void ListTile::placeWidgets()
{
    const Metrics m = layoutFor(width());
    const QRectF bounds = rect();
    if (m_leading.widget)
        m_leading.widget->setGeometry(detail::visual(this, bounds, m.leading).toRect());
    if (m_trailing.widget)
        m_trailing.widget->setGeometry(detail::visual(this, bounds, m.trailing).toRect());
}

void ListTile::resizeEvent(QResizeEvent* event)
{
    // The height the size hint gave at the last width, against the one at the new width.
    m_laidOutWidth = event->size().width();
    const int height = heightForWidth(m_laidOutWidth);
    // A new layout pass is requested only if the new width changes the height, for instance when
    // the subtitle wraps onto another line. Asking on every resize would cause needless passes.
    if (height != m_laidOutHeight)
        updateGeometry();
    m_laidOutHeight = height;
    placeWidgets();
}

// The ToParent events also arrive when a child is shown or hidden while the tile itself is not
// visible, so the room is right before the first show.
bool ListTile::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        && (watched == m_leading.widget || watched == m_trailing.widget)) {
        updateGeometry();
        placeWidgets();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void ListTile::changeEvent(QEvent* e)
{
    // Slot widgets change sides with the direction; painted content is mirrored in paintEvent().
    if (e->type() == QEvent::LayoutDirectionChange || e->type() == QEvent::FontChange)
        placeWidgets();
    if (e->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(e);
}

// Paints from back to front: container, state layer and ink, slots, text, focus ring. It uses the
// same layoutFor() result as placeWidgets(), so painted parts and child widgets line up.
void ListTile::paintEvent(QPaintEvent*)
{
    const auto theme = detail::themeOf(this);
    const ListTileTheme s = resolvedStyle();
    const Metrics m = layoutFor(width());
    const QRectF bounds = rect();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QPainterPath shape;
    shape.addRect(bounds);
    // Container.
    const QColor fill = m_selected ? s.selectedTile : s.tile;
    if (fill.alpha() > 0)
        p.fillPath(shape, fill);

    const QColor content = contentColour(*theme, s);
    // State layer and ink.
    if (m_interactive && isEnabled()) {
        StateLayer::paint(&p, shape, content, interactionState());
        m_tracker->ink()->paint(&p, shape, content);
    }

    // Content.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QColor iconColour = !isEnabled() ? theme->disabledColour : m_selected ? s.selectedContent : s.icon;
    auto paintSlot = [&](const Slot& slot, const QRectF& r) {
        // Slot widgets paint themselves.
        if (slot.widget || r.isEmpty())
            return;
        const QRectF v = detail::visual(this, bounds, r);
        if (!slot.icon.isEmpty()) {
            MaterialIcons::paint(&p, v, slot.icon, iconColour, rtl && MaterialIcons::mirrorsInRtl(slot.icon));
        } else if (!slot.text.isEmpty()) {
            p.setFont(subtitleFont(s));
            p.setPen(iconColour);
            p.drawText(v, Qt::AlignVCenter | Qt::AlignLeading, slot.text);
        }
    };
    paintSlot(m_leading, m.leading);
    paintSlot(m_trailing, m.trailing);

    // The rects are already mirrored, so AlignAbsolute stops Qt from swapping left and right a
    // second time in a right-to-left tile.
    const Qt::Alignment align = Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    double y = m.text.top();
    if (!m_title.isEmpty()) {
        const QFont f = titleFont(s);
        const QFontMetricsF fm(f);
        const QRectF r = detail::visual(this, bounds, QRectF(m.text.left(), y, m.text.width(), fm.height()));
        p.setFont(f);
        p.setPen(content);
        p.drawText(r, align | Qt::AlignVCenter, fm.elidedText(m_title, Qt::ElideRight, r.width()));
        // Advances by the title height that layoutFor() counted, which leaves the subtitle exactly
        // its measured height.
        y += fm.height();
    }
    if (!m_subtitle.isEmpty()) {
        const QRectF r = detail::visual(this, bounds, QRectF(m.text.left(), y, m.text.width(), m.text.bottom() - y));
        p.setFont(subtitleFont(s));
        p.setPen(isEnabled() ? s.subtitle : theme->disabledColour);
        // Has to wrap with the same flag, font and width as the measurement in layoutFor(), or the
        // line count and the tile's height would no longer fit the text.
        p.drawText(r, align | Qt::AlignTop | Qt::TextWordWrap, m_subtitle);
    }

    if (interactionState().focused) {
        QPainterPath ring;
        // Half the ring's width, so that the stroke stays within the tile's bounds.
        const double inset = focusring::width / 2;
        ring.addRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), 4, 4);
        focusring::paint(&p, ring, *theme);
    }
}

} // namespace material

// ----- Tiles with a selection control -----

namespace material {

namespace {

// Sent for the tile rather than its control, after the control has changed, so a client that reads
// the state back gets the new value.
void notifyChecked(QWidget* tile)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent ev(tile, changed);
    QAccessible::updateAccessibility(&ev);
}

} // namespace

SwitchListTile::SwitchListTile(const QString& title, const QString& subtitle, QWidget* parent)
    : ListTile(title, subtitle, parent), m_switch(new Switch)
{
    m_switch->setFocusPolicy(Qt::NoFocus);  // the tile is the one stop in the tab order
    // The switch is created without a parent; this call makes it a child of the tile.
    setTrailingWidget(m_switch);
    // Listening to the switch covers every way it can change, whether by activate(), setChecked()
    // or a click on the switch itself. A setChecked() with the current value emits nothing.
    connect(m_switch, &QAbstractButton::toggled, this, [this](bool on) {
        update();
        notifyChecked(this);
        emit toggled(on);
    });
}

void SwitchListTile::setChecked(bool checked) { m_switch->setChecked(checked); }
bool SwitchListTile::isChecked() const { return m_switch->isChecked(); }
// Toggles through the switch, so toggled() is emitted before the tile's own clicked().
void SwitchListTile::activate() { m_switch->click(); }
QAccessible::Role SwitchListTile::accessibleRole() const { return QAccessible::CheckBox; }

void SwitchListTile::accessibleState(QAccessible::State& state) const
{
    // The base call keeps the selected flag, which is separate from checked.
    ListTile::accessibleState(state);
    state.checkable = true;
    state.checked = isChecked();
}

CheckboxListTile::CheckboxListTile(const QString& title, const QString& subtitle, QWidget* parent)
    : ListTile(title, subtitle, parent), m_box(new Checkbox)
{
    m_box->setFocusPolicy(Qt::NoFocus);
    setTrailingWidget(m_box);
    // Carries the full check state, so a step into or out of the partial state is reported too.
    connect(m_box, &Checkbox::checkStateChanged, this, [this](Qt::CheckState s) {
        update();
        notifyChecked(this);
        emit checkStateChanged(s);
    });
}

void CheckboxListTile::setTristate(bool tristate) { m_box->setTristate(tristate); }
void CheckboxListTile::setCheckState(Qt::CheckState state) { m_box->setCheckState(state); }
Qt::CheckState CheckboxListTile::checkState() const { return m_box->checkState(); }
// The box picks the next state itself, so the tile needs no tristate logic of its own.
void CheckboxListTile::activate() { m_box->click(); }
QAccessible::Role CheckboxListTile::accessibleRole() const { return QAccessible::CheckBox; }

void CheckboxListTile::accessibleState(QAccessible::State& state) const
{
    ListTile::accessibleState(state);
    state.checkable = true;
    // A partly checked box reports checked as false and checkStateMixed as true.
    state.checked = checkState() == Qt::Checked;
    state.checkStateMixed = checkState() == Qt::PartiallyChecked;
}

// The radio gets the value and the group, and sits in the leading slot, unlike the switch and
// checkbox.
RadioListTile::RadioListTile(const QVariant& value, RadioGroup* group, const QString& title, const QString& subtitle,
                             QWidget* parent)
    : ListTile(title, subtitle, parent), m_radio(new Radio(value, group))
{
    m_radio->setFocusPolicy(Qt::NoFocus);
    setLeadingWidget(m_radio);
    // Also runs when the radio loses its selection, so the tile that was checked before is
    // repainted and announced as well. No signal of the tile's own is emitted here.
    connect(m_radio, &QAbstractButton::toggled, this, [this] {
        update();
        notifyChecked(this);
    });
}

bool RadioListTile::isChecked() const { return m_radio->isChecked(); }
void RadioListTile::setToggleable(bool toggleable) { m_radio->setToggleable(toggleable); }
void RadioListTile::activate() { m_radio->click(); }
// With this role the accessibility action is offered as a toggle instead of a press.
QAccessible::Role RadioListTile::accessibleRole() const { return QAccessible::RadioButton; }

void RadioListTile::accessibleState(QAccessible::State& state) const
{
    ListTile::accessibleState(state);
    state.checkable = true;
    state.checked = isChecked();
}

} // namespace material
