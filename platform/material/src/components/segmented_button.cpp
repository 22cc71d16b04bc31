/*
 * Lays out and paints a row of equal-width segments that share one selected value. The segments
 * are child buttons that take the input but draw nothing, and the geometry placeSegments() gives
 * them serves both hit-testing and paintEvent(). m_selected holds the choice; syncChecks() copies
 * it into the buttons' checked flags, which painting then reads. Changes of theme, style,
 * direction or size lead back to placeSegments(), because the segment height comes from the theme
 * and the width from the widget's own width.
 */
#include "material/components/segmented_button.h"

#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/theme_subscriber.h"
#include "segment.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace material {

namespace {
constexpr double kPadding = 12;
constexpr double kGap = 8;
} // namespace

SegmentedButton::SegmentedButton(QWidget* parent) : QWidget(parent)
{
    detail::registerGroupRole("material::SegmentedButton");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    ThemeSubscriber::attach(this, [this] { placeSegments(); });
}

int SegmentedButton::addSegment(int value, const QString& label, const QString& iconName)
{
    auto* s = new detail::Segment(this);
    s->value = value;
    s->iconName = iconName;
    s->setText(label);
    // Exclusivity comes from syncChecks(), so m_selected stays the one source of the checked
    // flags.
    s->setAutoExclusive(false);
    const int index = int(m_segments.size());
    m_segments.append(s);
    // Single choice: a press selects its segment and never unselects the chosen one.
    connect(s, &QAbstractButton::clicked, this, [this, s] {
        // Compared before m_selected is overwritten. Qt has already toggled the button when
        // clicked arrives, so a click on the chosen segment has just unchecked it; syncChecks()
        // therefore runs even without a change, to check it again.
        const bool changed = s->value != m_selected;
        m_selected = s->value;
        syncChecks();
        if (changed)
            emit selectionChanged(s->value);
    });
    // A negative m_selected means no choice yet, so the new segment takes it, without a signal.
    // After setSelected(5), adding values 3 and then 5 leaves 3 unchecked and checks 5 when it
    // arrives.
    if (m_selected < 0)
        m_selected = value;
    // A child added to a parent that is already visible stays hidden until it is shown.
    s->show();
    syncChecks();
    updateGeometry();
    // Placed at once: updateGeometry() only asks the layout for a new pass, and no resize event
    // follows if the size stays the same.
    placeSegments();
    return index;
}

QAbstractButton* SegmentedButton::segment(int index) const
{
    return index >= 0 && index < count() ? m_segments[index] : nullptr;
}

// With duplicate values the first segment added wins; an unknown value gives nullptr.
QAbstractButton* SegmentedButton::segmentFor(int value) const
{
    for (detail::Segment* s : m_segments)
        if (s->value == value)
            return s;
    return nullptr;
}

void SegmentedButton::setSegmentEnabled(int value, bool enabled)
{
    if (QAbstractButton* s = segmentFor(value))
        s->setEnabled(enabled);
    update();
}

// Emits nothing, unlike a click. A value that no segment has leaves the whole row unchecked.
void SegmentedButton::setSelected(int value)
{
    m_selected = value;
    syncChecks();
}

// setChecked() does not emit clicked, so this cannot re-enter the click handler that calls it.
void SegmentedButton::syncChecks()
{
    for (detail::Segment* s : m_segments)
        s->setChecked(s->value == m_selected);
    update();
}

void SegmentedButton::setShowSelectedIcon(bool show)
{
    m_showSelectedIcon = show;
    updateGeometry();
    placeSegments();
    update();
}

// The style is captured by value, so it stays fixed through later theme changes; nullopt returns
// to the theme's style.
void SegmentedButton::setSegmentedButtonTheme(std::optional<SegmentedButtonTheme> style)
{
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void SegmentedButton::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    updateGeometry();
    placeSegments();
    update();
}

SegmentedButtonTheme SegmentedButton::segmentedButtonTheme() const
{
    const auto theme = detail::componentTheme(this);
    return m_override ? m_override(*theme) : theme->segmentedButton;
}

// The width shared by the row, taken from its widest segment. With a 50 px label and an 18 px icon
// that is 24 + 50 + 18 + 8 = 100 before density, and the result never drops below 48.
double SegmentedButton::segmentWidth(const Theme& theme, const SegmentedButtonTheme& t) const
{
    double w = 0;
    for (const detail::Segment* s : m_segments) {
        // Room for the check mark is counted even on unselected segments, so the width does not
        // jump when the selection moves.
        const bool leading = !s->iconName.isEmpty() || m_showSelectedIcon;
        const double text = detail::textWidth(t.label, s->text());
        w = std::max(w, 2 * kPadding + text + (leading ? t.iconSize + (text > 0 ? kGap : 0) : 0));
    }
    return std::max(48.0, w + detail::densityH(theme));
}

double SegmentedButton::segmentHeight(const Theme& theme, const SegmentedButtonTheme& t) const
{
    return std::max(t.iconSize, t.height + detail::densityV(theme));
}

QSize SegmentedButton::sizeHint() const
{
    const auto theme = detail::componentTheme(this);
    const SegmentedButtonTheme t = segmentedButtonTheme();
    const double w = count() * segmentWidth(*theme, t) + 2 * detail::ringRoom;
    // The widget may be taller than its segments to reach the tap target; placeSegments() centres
    // them in the extra height.
    const double h = std::max(segmentHeight(*theme, t), detail::tapTarget(*theme)) + 2 * detail::ringRoom;
    return QSize(int(std::ceil(w)), int(std::ceil(h)));
}

QSize SegmentedButton::minimumSizeHint() const { return sizeHint(); }

void SegmentedButton::placeSegments()
{
    if (m_segments.isEmpty())
        return;
    const auto theme = detail::componentTheme(this);
    const SegmentedButtonTheme t = segmentedButtonTheme();
    const double h = std::min(segmentHeight(*theme, t), double(height()));
    // Uses the real width, not the hint, so the row fills whatever the layout gave. The early
    // return above keeps the divisor above zero.
    const double w = (width() - 2 * detail::ringRoom) / double(count());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double top = (height() - h) / 2.0;
    for (int i = 0; i < count(); ++i) {
        // Whole-pixel edges shared by neighbours, so no seam opens between segments.
        const int left = int(std::lround(detail::ringRoom + i * w));
        const int right = int(std::lround(detail::ringRoom + (i + 1) * w));
        const QRectF r(left, std::round(top), right - left, std::round(h));
        m_segments[i]->setGeometry(detail::mirrored(r, QRectF(rect()), rtl).toRect());
    }
}

void SegmentedButton::resizeEvent(QResizeEvent*) { placeSegments(); }

void SegmentedButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        placeSegments();
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void SegmentedButton::paintEvent(QPaintEvent*)
{
    if (m_segments.isEmpty())
        return;
    const auto theme = detail::componentTheme(this);
    const SegmentedButtonTheme t = segmentedButtonTheme();
    const QColor onSurface = theme->color(Role::onSurface);
    // The first and last segments span the row in either direction, since right to left merely
    // swaps which end each one is at.
    QRectF band = QRectF(m_segments.front()->geometry()).united(QRectF(m_segments.back()->geometry()));
    const double radius = std::min(t.radius, band.height() / 2.0);
    const QPainterPath outer = detail::roundedPath(band, radius);
    const bool rtl = layoutDirection() == Qt::RightToLeft;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const detail::Segment* s : m_segments) {
        const QRectF cellRect(s->geometry());
        const bool selected = s->isChecked();
        // Also passed on as the overlay colour, so state layer and ink match the content.
        const QColor content = !s->isEnabled() ? t.disabledContent : (selected ? t.selectedContent : t.unselectedContent);
        detail::paintSegmentBack(&p, s, outer, t.selectedContainer, t.unselectedContainer, content, onSurface);
        // Content centred: the check mark (selected) or the icon, then the label.
        const QString leading = selected && m_showSelectedIcon ? QStringLiteral("check") : s->iconName;
        const double text = detail::textWidth(t.label, s->text());
        const double lead = leading.isEmpty() ? 0 : t.iconSize + (text > 0 ? kGap : 0);
        double x = cellRect.left() + (cellRect.width() - lead - text) / 2.0;
        if (!leading.isEmpty()) {
            const QRectF icon(x, cellRect.center().y() - t.iconSize / 2, t.iconSize, t.iconSize);
            MaterialIcons::paint(&p, detail::mirrored(icon, cellRect, rtl), leading, content);
            x += lead;
        }
        detail::paintText(&p, detail::mirrored(QRectF(x - 1, cellRect.top(), text + 2, cellRect.height()), cellRect, rtl),
                          s->text(), t.label, content, Qt::AlignCenter);
    }
    const QColor border = isEnabled() ? t.border : StateLayer::withOpacity(onSurface, stateopacity::disabledContainer);
    detail::paintSegmentOutline(&p, band, radius, border, t.borderWidth);
    for (int i = 1; i < count(); ++i) {
        const QRect a = m_segments[i - 1]->geometry();
        // QRect::right() is one pixel short of the true edge, hence the + 1. Right to left, the
        // earlier segment lies on the right, so its left edge is the shared one. The lines use the
        // pen that paintSegmentOutline() left set.
        const double x = rtl ? a.left() : a.right() + 1;
        p.drawLine(QPointF(x, band.top() + t.borderWidth), QPointF(x, band.bottom() - t.borderWidth));
    }
    // Drawn last, so that neither the fills nor the outline cover the ring.
    detail::paintSegmentFocusRings(&p, m_segments, radius, *theme);
}

} // namespace material
