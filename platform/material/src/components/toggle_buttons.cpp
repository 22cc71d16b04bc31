/*
 * A row of toggling buttons whose look is painted by the group rather than assembled from
 * separately drawn widgets. Segments are child buttons that hold the checked state, the text or
 * icon, and a geometry; placeSegments() sets that geometry and paintEvent() reads it back to draw
 * fills, content, outline, dividers and focus rings. segmentSize() is the shared measure for both
 * sizeHint() and placeSegments(), so the hint and the placement agree. The style comes from
 * toggleButtonsTheme(), which is asked again on every layout and paint, so no copy of it can go
 * stale.
 */
#include "material/components/toggle_buttons.h"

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
constexpr double kTextPadding = 16;
constexpr double kIconSize = 24;
} // namespace

ToggleButtons::ToggleButtons(QWidget* parent) : QWidget(parent)
{
    detail::registerGroupRole("material::ToggleButtons");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    ThemeSubscriber::attach(this, [this] { placeSegments(); });
}

int ToggleButtons::add(detail::Segment* segment)
{
    const int index = int(m_segments.size());
    m_segments.append(segment);
    // The group draws the checked look, so a change in one segment has to repaint the parent.
    connect(segment, &QAbstractButton::toggled, this, [this] { update(); });
    // clicked comes from activation and not from setChecked(), so setSelected() and setSelection()
    // repaint without emitting the group's toggled signal. The captured index stays right because
    // segments are appended and not reordered or removed here.
    connect(segment, &QAbstractButton::clicked, this, [this, index](bool on) { emit toggled(index, on); });
    // Qt keeps a child hidden when it is created after its parent was shown, so a segment added
    // late needs this call.
    segment->show();
    updateGeometry();
    placeSegments();
    return index;
}

int ToggleButtons::addIcon(const QString& iconName, const QString& accessibleName)
{
    auto* s = new detail::Segment(this);
    s->iconName = iconName;
    s->setAccessibleName(accessibleName.isEmpty() ? iconName : accessibleName);
    return add(s);
}

int ToggleButtons::addText(const QString& text)
{
    auto* s = new detail::Segment(this);
    s->setText(text);
    return add(s);
}

QAbstractButton* ToggleButtons::segment(int index) const
{
    return index >= 0 && index < count() ? m_segments[index] : nullptr;
}

bool ToggleButtons::isSelected(int index) const
{
    return index >= 0 && index < count() && m_segments[index]->isChecked();
}

void ToggleButtons::setSelected(int index, bool selected)
{
    if (index >= 0 && index < count())
        m_segments[index]->setChecked(selected);
}

QList<bool> ToggleButtons::selection() const
{
    QList<bool> out;
    for (const detail::Segment* s : m_segments)
        out.append(s->isChecked());
    return out;
}

void ToggleButtons::setSelection(const QList<bool>& selection)
{
    // A list shorter than the row clears the remaining segments, and surplus entries are ignored:
    // {true} on three segments passes true, false, false.
    for (int i = 0; i < count(); ++i)
        m_segments[i]->setChecked(i < selection.size() && selection[i]);
}

void ToggleButtons::setToggleButtonsTheme(std::optional<ToggleButtonsTheme> style)
{
    // The style is captured by value, so the caller's copy may go away. Passing nullopt stores an
    // empty override, which sends toggleButtonsTheme() back to the theme.
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void ToggleButtons::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    updateGeometry();
    placeSegments();
    update();
}

ToggleButtonsTheme ToggleButtons::toggleButtonsTheme() const
{
    const auto theme = detail::componentTheme(this);
    return m_override ? m_override(*theme) : theme->toggleButtons;
}

QSizeF ToggleButtons::segmentSize(const detail::Segment* segment, const Theme& theme, const ToggleButtonsTheme& t) const
{
    // The size leaves out borders; callers add those. With a minWidth of 48 and no density change,
    // an icon segment is max(24, 48) = 48 wide, and a label 30 wide gives 2 * 16 + 30 = 62.
    const double h = std::max(kIconSize, t.minHeight + detail::densityV(theme));
    double w = segment->iconName.isEmpty() ? 2 * kTextPadding + detail::textWidth(t.label, segment->text()) : kIconSize;
    w = std::max(w, t.minWidth + detail::densityH(theme));
    return {w, h};
}

QSize ToggleButtons::sizeHint() const
{
    const auto theme = detail::componentTheme(this);
    const ToggleButtonsTheme t = toggleButtonsTheme();
    double w = 0, h = std::max(kIconSize, t.minHeight + detail::densityV(*theme));
    for (const detail::Segment* s : m_segments)
        w += segmentSize(s, *theme, t).width();
    // There is a divider between neighbours and a border at both ends: three segments with a
    // border of 1 add 2 + 2 = 4.
    w += (std::max(0, count() - 1)) * t.borderWidth + 2 * t.borderWidth;
    // The tap target can make the widget taller than the visible row; rowRect() centres the row in
    // the extra height.
    h = std::max(h + 2 * t.borderWidth, detail::tapTarget(*theme));
    return QSize(int(std::ceil(w + 2 * detail::ringRoom)), int(std::ceil(h + 2 * detail::ringRoom)));
}

QSize ToggleButtons::minimumSizeHint() const { return sizeHint(); }

QRectF ToggleButtons::rowRect() const
{
    const auto theme = detail::componentTheme(this);
    const ToggleButtonsTheme t = toggleButtonsTheme();
    // The row keeps its natural height unless the widget is too low for it. In a widget 60 high
    // with a ringRoom of 4, a row needing 42 gets min(52, 42) = 42 and starts at (60 - 42) / 2 =
    // 9.
    const double h = std::min(double(height()) - 2 * detail::ringRoom,
                              std::max(kIconSize, t.minHeight + detail::densityV(*theme)) + 2 * t.borderWidth);
    const QRectF inner = QRectF(rect()).adjusted(detail::ringRoom, 0, -detail::ringRoom, 0);
    return QRectF(inner.left(), (height() - h) / 2.0, inner.width(), h);
}

void ToggleButtons::placeSegments()
{
    const auto theme = detail::componentTheme(this);
    const ToggleButtonsTheme t = toggleButtonsTheme();
    const QRectF row = rowRect();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    double x = row.left() + t.borderWidth;
    for (detail::Segment* s : m_segments) {
        const double w = segmentSize(s, *theme, t).width();
        const QRectF r(x, row.top() + t.borderWidth, w, row.height() - 2 * t.borderWidth);
        // Positions are worked out left to right and then mirrored for right-to-left.
        // toAlignedRect() rounds outwards, so with fractional widths neighbours can overlap by a
        // pixel; paintEvent() allows for that when it places the dividers.
        s->setGeometry(detail::mirrored(r, QRectF(rect()), rtl).toAlignedRect());
        x += w + t.borderWidth;
    }
}

void ToggleButtons::resizeEvent(QResizeEvent*) { placeSegments(); }

void ToggleButtons::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        placeSegments();
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void ToggleButtons::paintEvent(QPaintEvent*)
{
    // Without segments the band computed below would come out inverted, with its left edge at the
    // row's right.
    if (m_segments.isEmpty())
        return;
    const auto theme = detail::componentTheme(this);
    const ToggleButtonsTheme t = toggleButtonsTheme();
    const bool groupEnabled = isEnabled();
    const QColor onSurface = theme->color(Role::onSurface);
    // The border follows the whole group's enabled state, while the content colour further down is
    // chosen per segment.
    const QColor border = groupEnabled ? t.border : StateLayer::withOpacity(onSurface, stateopacity::disabledContainer);
    const QRectF row = rowRect();
    // The segments' outer band: the last segment's far edge bounds the row.
    QRectF band = row;
    {
        // Taking the smallest left and largest right edge works in both layout directions.
        // QRect::right() is the last pixel inside, hence the + 1.
        double right = row.left();
        for (const detail::Segment* s : m_segments)
            right = std::max(right, double(s->geometry().right() + 1));
        double left = row.right();
        for (const detail::Segment* s : m_segments)
            left = std::min(left, double(s->geometry().left()));
        band.setLeft(left - t.borderWidth);
        band.setRight(right + t.borderWidth);
    }
    // Half the height is the largest radius that fits: 100 on a band 40 high becomes 20, a pill
    // shape.
    const double radius = std::min(t.radius, band.height() / 2.0);
    const QPainterPath outer = detail::roundedPath(band, radius);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Fills and content go first so that the outline, dividers and focus rings drawn afterwards
    // lie on top of them.
    for (const detail::Segment* s : m_segments) {
        detail::paintSegmentBack(&p, s, outer, t.selectedFill, t.unselectedFill, t.overlay, onSurface);
        const QColor content = !s->isEnabled() ? t.disabledContent : (s->isChecked() ? t.selectedContent : t.content);
        const QRectF cellRect(s->geometry());
        if (!s->iconName.isEmpty()) {
            const QRectF icon(cellRect.center().x() - kIconSize / 2, cellRect.center().y() - kIconSize / 2, kIconSize, kIconSize);
            MaterialIcons::paint(&p, icon, s->iconName, content);
        } else {
            detail::paintText(&p, cellRect, s->text(), t.label, content, Qt::AlignCenter);
        }
    }
    // One outline around the row and a line between neighbours.
    detail::paintSegmentOutline(&p, band, radius, border, t.borderWidth);
    // No pen is set for the dividers: they use what the painter holds after the outline call, so
    // keep that order.
    for (int i = 1; i < count(); ++i) {
        const QRect a = m_segments[i - 1]->geometry();
        const QRect b = m_segments[i]->geometry();
        // The middle of the gap, whichever of the two is on the left. If one segment covers pixels
        // 1 to 48 and the next starts at 50, x is (49 + 50) / 2 = 49.5.
        const double x = (std::min(a.right(), b.right()) + 1 + std::max(a.left(), b.left())) / 2.0;
        p.drawLine(QPointF(x, band.top() + t.borderWidth), QPointF(x, band.bottom() - t.borderWidth));
    }
    detail::paintSegmentFocusRings(&p, m_segments, radius, *theme);
}

} // namespace material
