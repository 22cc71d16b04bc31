/*
 * Draws the fill, border, icons, floating label and helper or error line around a child editor,
 * and keeps that editor's geometry, palette, font and accessible texts in step with the
 * decoration. metrics() turns the style and decoration into sizes, and the rect helpers, size
 * hints and painting all build on it, so they agree. Setters and theme changes go through
 * syncEditor() and relayout(), while focus and emptiness changes go through animateLabel(), which
 * moves m_float between 0 (label resting in the input area) and 1 (label floated). Emptiness has
 * to be reported through setEmpty(), because the editor's text is not read here.
 */
#include "material/components/input_decorator.h"

#include "component_support.h"
#include "material/material_icons.h"
#include "material/theme_subscriber.h"

#include <motion/motion.h>

#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace material {

using detail::faded;

namespace {

// Applied to label, icons, input text, hint and helper line when disabled; the container fill uses
// 0.5 instead.
constexpr double kDisabled = 0.38;

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Rounded up to a whole pixel. metrics(), topRoom() and floatedLabelRect() all take the height
// from here, so the room reserved for the label matches where it is drawn.
double floatedLineHeight(const InputDecorationTheme& st)
{
    return std::ceil(st.labelStyle.lineHeight * InputDecorator::floatScale);
}

} // namespace

InputDecorator::InputDecorator(QWidget* parent) : QWidget(parent), m_floatAnim(new QVariantAnimation(this))
{
    // Makes Qt deliver the HoverEnter and HoverLeave events from which event() keeps m_hovered.
    setAttribute(Qt::WA_Hover, true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_floatAnim->setEasingCurve(QEasingCurve::OutCubic);
    // A step of the animation needs a repaint but no layout: paintEvent() works out the label's
    // position from m_float, and the room for it is reserved beforehand.
    connect(m_floatAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_float = v.toDouble();
        update();
    });
    ThemeSubscriber::attach(this, [this] {
        syncEditor();
        relayout();
    });
}

// Takes the new editor as a child. The previous one only loses the event filter: it is not
// deleted, hidden or given another parent here. Passing null leaves the decoration without an
// editor.
void InputDecorator::setEditor(QWidget* editor)
{
    if (m_editor == editor)
        return;
    if (m_editor)
        m_editor->removeEventFilter(this);
    m_editor = editor;
    if (editor) {
        editor->setParent(this);
        editor->installEventFilter(this);
        // Focus given to the decorator lands in the editor. The focus policy is copied once, here,
        // so a later change to the editor's policy is not followed.
        setFocusProxy(editor);
        setFocusPolicy(editor->focusPolicy());
        // setParent() hides a widget, so it has to be shown again.
        editor->show();
    }
    syncEditor();
    relayout();
}

// Sets m_float straight to its end value instead of starting an animation, so a field that is
// given its label and value up front shows the label in place.
void InputDecorator::setDecoration(const InputDecoration& decoration)
{
    m_decoration = decoration;
    syncEditor();
    relayout();
    m_float = labelFloats() ? 1 : 0;
    update();
}

// No relayout is needed: metrics() reserves the line under the container whether or not there is
// text for it, so the field keeps its height when an error comes or goes.
void InputDecorator::setErrorText(const QString& text)
{
    if (m_error == text)
        return;
    m_error = text;
    syncEditor();
    if (m_editor) {
        // syncEditor() has already stored the new description, so a client that answers this event
        // by reading it gets the new text.
        QAccessibleEvent ev(m_editor, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&ev);
    }
    update();
}

void InputDecorator::setEmpty(bool empty)
{
    if (m_empty == empty)
        return;
    m_empty = empty;
    animateLabel();
}

void InputDecorator::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    syncEditor();
    relayout();
}

// An override replaces the theme's input style as a whole, but receives the theme so that it can
// start from it. The result is computed on each call and not cached, so a theme change leaves
// nothing stale.
InputDecorationTheme InputDecorator::resolvedStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_style ? m_style(*theme) : theme->inputDecoration;
}

// Collapsed wins over an explicit border, and an explicit border wins over the theme. The result
// is never Border::theme, so callers need only handle none, outline and underline.
InputDecoration::Border InputDecorator::effectiveBorder() const
{
    if (m_decoration.collapsed)
        return InputDecoration::Border::none;
    if (m_decoration.border != InputDecoration::Border::theme)
        return m_decoration.border;
    return resolvedStyle().borderType == InputBorderType::outline ? InputDecoration::Border::outline
                                                                   : InputDecoration::Border::underline;
}

bool InputDecorator::isFilled() const
{
    if (m_decoration.collapsed)
        return false;
    // An unset filled option falls back to the style; an explicit false turns off a fill that the
    // style asks for.
    return m_decoration.filled.value_or(resolvedStyle().filled);
}

bool InputDecorator::isFocusedField() const
{
    return m_editor && m_editor->hasFocus();
}

// An empty field floats its label only while focused and enabled; a field with a value floats it
// in any state, disabled included. Without a label, or when collapsed, nothing floats.
bool InputDecorator::labelFloats() const
{
    if (m_decoration.label.isEmpty() || m_decoration.collapsed)
        return false;
    return !m_empty || (isFocusedField() && isEnabled());
}

// Sizes are relative to the container's top edge, not the widget's. Example: padding 8 above and
// below, label room 16 and input 24 need 56. If the style asks for 64, the spare 8 is split evenly
// and inputTop is 8 + 16 + 4 = 28.
InputDecorator::Metrics InputDecorator::metrics() const
{
    const auto theme = detail::themeOf(this);
    const InputDecorationTheme st = m_style ? m_style(*theme) : theme->inputDecoration;
    Metrics m{};
    // The real font may be taller than the style's line height; taking the larger keeps its glyphs
    // from being cut off.
    m.inputHeight = std::max(st.inputStyle.lineHeight, QFontMetricsF(detail::fontOf(st.inputStyle)).height());
    const bool prefix = !m_decoration.prefixIcon.isEmpty();
    const bool suffix = !m_decoration.suffixIcon.isEmpty();
    // A collapsed field is just the input line and its icon slots: no padding, and no room for a
    // helper line.
    if (m_decoration.collapsed) {
        m.height = m.inputHeight;
        m.start = prefix ? iconSlot : 0;
        m.end = suffix ? iconSlot : 0;
        return m;
    }
    const EdgeInsets& pad = st.contentPadding;
    const bool outline = effectiveBorder() == InputDecoration::Border::outline;
    // Room for the label is kept even while it rests, so the field does not grow when it floats.
    // An outlined label sits on the border and takes no room inside.
    const double labelRoom = (!m_decoration.label.isEmpty() && !outline) ? floatedLineHeight(st) : 0;
    const double need = pad.top + labelRoom + m.inputHeight + pad.bottom;
    m.height = std::max(st.height + detail::densityV(*theme), need);
    m.inputTop = pad.top + labelRoom + (m.height - need) / 2;
    m.start = prefix ? iconSlot : pad.start;
    m.end = suffix ? iconSlot : pad.end;
    m.subtext = subtextGap + theme->textTheme.bodySmall.lineHeight;
    return m;
}

// The outline's floated label sits on the top edge, so the container starts half a label lower.
static double topRoom(const InputDecorator* d)
{
    return (d->effectiveBorder() == InputDecoration::Border::outline && !d->decoration().label.isEmpty())
               ? std::ceil(floatedLineHeight(d->resolvedStyle()) / 2)
               : 0;
}

// Spans the full width, so it needs no mirroring for right-to-left.
QRectF InputDecorator::containerRect() const
{
    return QRectF(0, topRoom(this), width(), metrics().height);
}

// The width is floored at zero for a field narrower than its slots. toAlignedRect() rounds
// outwards, so the editor never gets less than the computed area.
QRect InputDecorator::inputRect() const
{
    const Metrics m = metrics();
    const QRectF bounds(rect());
    const QRectF r(m.start, topRoom(this) + m.inputTop, std::max(0.0, width() - m.start - m.end), m.inputHeight);
    return detail::visual(this, bounds, r).toAlignedRect();
}

// For an outline the rect starts at the widget's top, and topRoom() puts the border through its
// middle. Otherwise it starts at the top padding plus half the spare height, the same split as in
// metrics(), so the label ends exactly where the input begins.
QRectF InputDecorator::floatedLabelRect() const
{
    const InputDecorationTheme st = resolvedStyle();
    const Metrics m = metrics();
    const double h = floatedLineHeight(st);
    const double w = detail::textWidth(st.labelStyle, m_decoration.label) * floatScale;
    QRectF r;
    if (effectiveBorder() == InputDecoration::Border::outline)
        r = QRectF(std::max(st.contentPadding.start, 12.0), 0, w, h);
    else
        r = QRectF(m.start, st.contentPadding.top + (m.height - (st.contentPadding.top + h + m.inputHeight + st.contentPadding.bottom)) / 2, w, h);
    return detail::visual(this, QRectF(rect()), r);
}

// Empty when collapsed. The inset applies on both sides: x = 12 in a 200 px field leaves 176 px
// for the text. A bordered or filled box keeps at least 12 px even if its padding is smaller.
QRectF InputDecorator::subtextRect() const
{
    const Metrics m = metrics();
    if (m.subtext <= 0)
        return {};
    const InputDecorationTheme st = resolvedStyle();
    const bool boxed = effectiveBorder() == InputDecoration::Border::outline || isFilled();
    const double x = boxed ? std::max(12.0, st.contentPadding.start) : st.contentPadding.start;
    const QRectF r(x, topRoom(this) + m.height + subtextGap, std::max(0.0, width() - 2 * x), m.subtext - subtextGap);
    return detail::visual(this, QRectF(rect()), r);
}

// Zero means that no border is painted. Focus is decided before the error, so a focused field with
// an error uses the focused width. An unfocused error shows a border even where the style has
// none.
double InputDecorator::borderWidth() const
{
    const InputDecorationTheme st = resolvedStyle();
    if (effectiveBorder() == InputDecoration::Border::none)
        return 0;
    const bool focused = isFocusedField() && isEnabled();
    if (focused)
        return st.focusedHasBorder ? st.focusedBorderWidth : 0;
    if (!st.unfocusedHasBorder && !hasError())
        return 0;
    return st.borderWidth;
}

// The first match wins: disabled, error, focus, hover. A focused field with an error therefore
// keeps the error colour.
QColor InputDecorator::borderColour() const
{
    const InputDecorationTheme st = resolvedStyle();
    if (!isEnabled())
        return st.disabledBorder;
    if (hasError())
        return st.errorBorder;
    if (isFocusedField())
        return st.focusedBorder;
    if (m_hovered)
        return st.hoverBorder;
    return st.border;
}

QColor InputDecorator::labelColour() const
{
    const InputDecorationTheme st = resolvedStyle();
    if (!isEnabled())
        return faded(st.label, kDisabled);
    if (hasError())
        return st.error;
    return isFocusedField() ? st.focusedLabel : st.label;
}

// The height stacks the label's half above the border, the container and the line below it. An
// editor hint under 120 px counts as 120: with 48 px at the start and 12 px at the end the width
// is 180.
QSize InputDecorator::sizeHint() const
{
    const Metrics m = metrics();
    const int editorW = m_editor ? m_editor->sizeHint().width() : 120;
    const double w = std::max(double(editorW), 120.0) + m.start + m.end;
    return QSize(int(std::ceil(w)), int(std::ceil(topRoom(this) + m.height + m.subtext)));
}

// Leaves 24 px for the input itself. The height is that of sizeHint(), since the vertical policy
// is fixed.
QSize InputDecorator::minimumSizeHint() const
{
    const Metrics m = metrics();
    return QSize(int(std::ceil(m.start + m.end + 24)), sizeHint().height());
}

// updateGeometry() only asks the parent layout for a new pass. The editor is placed at once as
// well, because a change that leaves the widget's size alone brings no resizeEvent().
void InputDecorator::relayout()
{
    updateGeometry();
    if (m_editor)
        m_editor->setGeometry(inputRect());
    update();
}

void InputDecorator::animateLabel()
{
    const double target = labelFloats() ? 1 : 0;
    // The hint depends on labelFloats(), so the editor is synced even when the label then jumps
    // without animation.
    syncEditor();
    m_floatAnim->stop();
    const int ms = isVisible() ? motion::duration(floatMs) : 0;
    if (ms <= 0 || m_float == target) {
        m_float = target;
        update();
        return;
    }
    m_floatAnim->setDuration(ms);
    // Starts from the current position, so a reversal does not jump: stopped at 0.4 on the way up,
    // the label returns from 0.4 to 0.
    m_floatAnim->setStartValue(m_float);
    m_floatAnim->setEndValue(target);
    m_floatAnim->start();
}

// The editor draws its own text in the decoration's input style; the hint shows only where the
// label does not stand in its place.
void InputDecorator::syncEditor()
{
    if (!m_editor)
        return;
    const auto theme = detail::themeOf(this);
    const InputDecorationTheme st = m_style ? m_style(*theme) : theme->inputDecoration;
    QPalette pal = m_editor->palette();
    const QColor text = st.inputStyle.colour.isValid() ? st.inputStyle.colour : theme->color(Role::onSurface);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::PlaceholderText, st.hint);
        pal.setColor(group, QPalette::Highlight, theme->textSelection.selection);
        pal.setColor(group, QPalette::HighlightedText, text);
        // Lets the container fill painted by the decorator show through the editor.
        pal.setColor(group, QPalette::Base, Qt::transparent);
        pal.setColor(group, QPalette::Window, Qt::transparent);
    }
    pal.setColor(QPalette::Disabled, QPalette::Text, faded(text, kDisabled));
    pal.setColor(QPalette::Disabled, QPalette::PlaceholderText, faded(st.hint, kDisabled));
    pal.setColor(QPalette::Disabled, QPalette::Base, Qt::transparent);
    m_editor->setPalette(pal);
    m_editor->setFont(detail::fontOf(st.inputStyle));
    m_editor->setAutoFillBackground(false);
    const QString name = m_decoration.label.isEmpty() ? m_decoration.hint : m_decoration.label;
    // A name set elsewhere stays when the decoration has neither label nor hint. Texts are set
    // only when they differ, so repeated syncs raise no accessibility events.
    if (!name.isEmpty() && m_editor->accessibleName() != name)
        m_editor->setAccessibleName(name);
    const QString description = hasError() ? m_error : m_decoration.helper;
    if (m_editor->accessibleDescription() != description)
        m_editor->setAccessibleDescription(description);
    // Only a QLineEdit gets the hint as placeholder. While the label rests in the input area the
    // placeholder is cleared, as both would be drawn in the same spot.
    if (auto* edit = qobject_cast<QLineEdit*>(m_editor)) {
        const bool hintShows = m_decoration.label.isEmpty() || m_decoration.collapsed || labelFloats();
        const QString hint = hintShows ? m_decoration.hint : QString();
        if (edit->placeholderText() != hint)
            edit->setPlaceholderText(hint);
    }
}

void InputDecorator::paintEvent(QPaintEvent*)
{
    const auto theme = detail::themeOf(this);
    const InputDecorationTheme st = resolvedStyle();
    const Metrics m = metrics();
    const auto border = effectiveBorder();
    const bool enabled = isEnabled();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = containerRect();

    // Container fill; an underlined field rounds only its top corners.
    if (isFilled()) {
        QPainterPath shape;
        if (border == InputDecoration::Border::underline) {
            // The path extends below the box by the radius and is then cut at the box: 56 px high
            // with radius 4 gives a 60 px path whose rounded bottom corners lie in the 4 px cut
            // away.
            shape = detail::roundedPath(box.adjusted(0, 0, 0, st.radius), st.radius);
            shape = shape.intersected([&] { QPainterPath c; c.addRect(box); return c; }());
        } else {
            shape = detail::roundedPath(box, st.radius);
        }
        p.fillPath(shape, enabled ? st.fill : faded(st.fill, 0.5));
        if (enabled && m_hovered && !isFocusedField())
            p.fillPath(shape, st.hoverFill);
    }

    // Border.
    const double bw = borderWidth();
    if (bw > 0) {
        const QColor colour = borderColour();
        if (border == InputDecoration::Border::underline) {
            p.fillRect(QRectF(box.left(), box.bottom() - bw, box.width(), bw), colour);
        } else if (border == InputDecoration::Border::outline) {
            // The clip set below must end with the border, since the label is drawn inside the gap
            // it leaves.
            p.save();
            if (!m_decoration.label.isEmpty() && m_float > 0) {
                const QRectF lr = floatedLabelRect();
                const double gap = m_decoration.labelGap;
                // The gap opens with the animation from the label's leading edge: a 60 px label at
                // m_float 0.5 with a labelGap of 4 leaves 30 + 8 = 38 px free of border.
                const double w = lr.width() * m_float;
                const double x = layoutDirection() == Qt::RightToLeft ? lr.right() - w : lr.left();
                QRegion clip(rect());
                clip -= QRectF(x - gap, box.top() - bw - 1, w + 2 * gap, 2 * bw + 2).toAlignedRect();
                p.setClipRegion(clip);
            }
            p.setPen(QPen(colour, bw));
            p.setBrush(Qt::NoBrush);
            // A pen is centred on its path, so an inset of half its width keeps the whole stroke
            // inside the box: a 2 px border on a path 1 px in covers 0 to 2.
            p.drawPath(detail::roundedPath(box.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2), st.radius));
            p.restore();
        }
    }

    // Icons, centred in their slots at the container's middle.
    auto icon = [&](const QString& name, bool start, QColor colour) {
        if (name.isEmpty())
            return;
        const double y = m_decoration.collapsed ? box.center().y() : box.center().y();
        const QRectF slot(start ? 0 : width() - iconSlot, y - 12, iconSlot, 24);
        // With 48 px slots in a 200 px field, the end slot covers 152 to 200 and its icon 164 to
        // 188, before mirroring.
        const QRectF r = detail::visual(this, QRectF(rect()), QRectF(slot.center().x() - 12, slot.top(), 24, 24));
        MaterialIcons::paint(&p, r, name, enabled ? colour : faded(colour, kDisabled));
    };
    icon(m_decoration.prefixIcon, true, st.prefixIcon);
    icon(m_decoration.suffixIcon, false, hasError() ? st.error : st.suffixIcon);

    // The label, between its resting place in the input area and its floated place.
    if (!m_decoration.label.isEmpty() && !m_decoration.collapsed) {
        const QRectF rest = QRectF(inputRect());
        const QRectF up = floatedLabelRect().translated(0, border == InputDecoration::Border::outline ? 0 : box.top());
        const double t = m_float;
        const double scale = lerp(1.0, floatScale, t);
        const double h = lerp(rest.height(), up.height(), t);
        const double y = lerp(rest.top(), up.top(), t);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const double x = rtl ? lerp(rest.right(), up.right(), t) : lerp(rest.left(), up.left(), t);
        // The label may run up to the end slot and is elided there, so it does not cover the
        // suffix icon. In right-to-left x is the right edge and the width is measured leftwards.
        const double w = std::max(0.0, (rtl ? x - (box.left() + m.end) : box.right() - m.end - x));
        const QRectF r = rtl ? QRectF(x - w, y, w, h) : QRectF(x, y, w, h);
        TextStyle style = st.labelStyle;
        style.lineHeight = h;
        p.setFont(detail::fontOf(style, st.labelStyle.pixelSize * scale));
        p.setPen(labelColour());
        // Measured with the font just set on the painter, which is scaled for this step, so
        // setFont() has to come first.
        const QString text = p.fontMetrics().elidedText(m_decoration.label, Qt::ElideRight, int(r.width()));
        // AlignLeft is the leading edge: a right-to-left painter puts it on the right.
        p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
    }

    // Helper or error line.
    const QString sub = hasError() ? m_error : m_decoration.helper;
    if (!sub.isEmpty() && m.subtext > 0) {
        const QRectF r = subtextRect();
        const TextStyle& style = theme->textTheme.bodySmall;
        p.setFont(detail::fontOf(style));
        QColor colour = hasError() ? st.error : st.helper;
        p.setPen(enabled ? colour : faded(colour, kDisabled));
        const QString text = p.fontMetrics().elidedText(sub, Qt::ElideRight, int(r.width()));
        p.drawText(r, Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine, text);
    }
}

void InputDecorator::resizeEvent(QResizeEvent*)
{
    if (m_editor)
        m_editor->setGeometry(inputRect());
}

// A press on the padding, icons or label puts the cursor in the editor.
void InputDecorator::mousePressEvent(QMouseEvent* e)
{
    if (m_editor && isEnabled() && e->button() == Qt::LeftButton)
        m_editor->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(e);
}

bool InputDecorator::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::HoverEnter:
        m_hovered = true;
        update();
        break;
    case QEvent::HoverLeave:
        m_hovered = false;
        update();
        break;
    // The editor's rect depends on the direction, so it has to be placed again.
    case QEvent::LayoutDirectionChange:
        relayout();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

// The event goes on to the editor. The extra update() covers border and colours, which change with
// focus even when the label stays where it is.
bool InputDecorator::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_editor && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        animateLabel();
        update();
    }
    return QWidget::eventFilter(watched, e);
}

void InputDecorator::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        syncEditor();
        // Disabling an empty focused field makes labelFloats() false, so the label has to travel
        // back.
        animateLabel();
    }
    QWidget::changeEvent(e);
}

} // namespace material
