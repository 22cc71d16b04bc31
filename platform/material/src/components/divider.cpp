/*
 * Paints a separator line, horizontal or vertical, with its thickness, colour and surrounding
 * space taken from the theme or from a style override. Size hint and painting both go through
 * resolvedStyle, so they agree on the style in force. The constructor sets the size policy from
 * the orientation: the widget expands along the line and stays fixed across it. Indents shorten
 * the painted line but do not touch the size hint.
 */
#include "material/components/divider.h"

#include "component_support.h"

#include "material/theme_subscriber.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace material {

namespace {

QAccessibleInterface* accessibleDivider(const QString& className, QObject* object)
{
    if (className == QLatin1String("material::Divider") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

} // namespace

Divider::Divider(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), m_orientation(orientation)
{
    detail::installAccessibleFactoryOnce(accessibleDivider);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(orientation == Qt::Horizontal ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                                                : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));
    ThemeSubscriber::attach(this);
}

Divider* Divider::thinDivider(Qt::Orientation orientation, QWidget* parent)
{
    auto* d = new Divider(orientation, parent);
    d->setStyleOverride(&Divider::thin);
    return d;
}

DividerTheme Divider::thin(const Theme& theme)
{
    DividerTheme s = theme.divider;
    // With the space cut down to the thickness, sizeHint reserves room for the line alone and no
    // gap around it.
    s.space = s.thickness;
    return s;
}

void Divider::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    updateGeometry();
    update();
}

void Divider::setIndent(double start, double end)
{
    m_indentStart = std::max(0.0, start);
    m_indentEnd = std::max(0.0, end);
    update();
}

DividerTheme Divider::resolvedStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_style ? m_style(*theme) : theme->divider;
}

QSize Divider::sizeHint() const
{
    const DividerTheme s = resolvedStyle();
    // The thickness counts too, so a line thicker than its space is not cut off. A space of 16
    // with a thickness of 1 gives 16; a space and thickness of 0.5 round up to 1.
    const int space = std::max(1, int(std::ceil(std::max(s.space, s.thickness))));
    return m_orientation == Qt::Horizontal ? QSize(space, space) : QSize(space, space);
}

void Divider::paintEvent(QPaintEvent*)
{
    const DividerTheme s = resolvedStyle();
    if (s.thickness <= 0)
        return;
    QPainter p(this);
    const QRectF r = rect();
    if (m_orientation == Qt::Horizontal) {
        const double start = layoutDirection() == Qt::RightToLeft ? m_indentEnd : m_indentStart;
        const double end = layoutDirection() == Qt::RightToLeft ? m_indentStart : m_indentEnd;
        // Adding 0.5 before the floor rounds the edge to a whole pixel, which keeps a thin line
        // sharp. At height 16 and thickness 1 this is floor(8 - 0.5 + 0.5) = 8.
        const double y = std::floor(r.center().y() - s.thickness / 2 + 0.5);
        p.fillRect(QRectF(r.left() + start, y, r.width() - start - end, s.thickness), s.colour);
    } else {
        const double x = std::floor(r.center().x() - s.thickness / 2 + 0.5);
        p.fillRect(QRectF(x, r.top() + m_indentStart, s.thickness, r.height() - m_indentStart - m_indentEnd), s.colour);
    }
}

} // namespace material
