/*
 * Paints an icon with either a small dot or a labelled pill at its top end corner. One static
 * function, badgeRect(), decides where the mark goes, and both sizeHint() and the static paint()
 * use it, so the measured and the painted areas agree. The style is resolved anew at each use, so
 * the setters store a value and ask for a repaint, plus a new layout where the size may change.
 */
#include "material/components/badge.h"

#include "component_support.h"

#include "material/material_icons.h"
#include "material/theme_subscriber.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace material {

namespace {

class BadgeAccessible : public QAccessibleWidget {
public:
    explicit BadgeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        // The label serves as the accessible name until one is set explicitly; other texts come
        // from the base class.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const Badge*>(widget())->label();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleBadge(const QString& className, QObject* object)
{
    if (className == QLatin1String("material::Badge") && object && object->isWidgetType())
        return new BadgeAccessible(static_cast<QWidget*>(object));
    // Null tells Qt that this factory does not handle the class, so it can go on to the others.
    return nullptr;
}

} // namespace

Badge::Badge(const QString& iconName, const QString& label, QWidget* parent)
    : QWidget(parent), m_icon(iconName), m_label(label)
{
    detail::installAccessibleFactoryOnce(accessibleBadge);
    setFocusPolicy(Qt::NoFocus);
    ThemeSubscriber::attach(this);
}

void Badge::setLabel(const QString& label)
{
    m_label = label;
    updateGeometry();
    update();
}

void Badge::setIconName(const QString& name)
{
    m_icon = name;
    // The icon's square depends on its size and not its name, so no new layout is requested.
    update();
}

void Badge::setIconSize(int size)
{
    m_iconSize = std::max(1, size);
    updateGeometry();
    update();
}

void Badge::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    updateGeometry();
    update();
}

BadgeTheme Badge::resolvedStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_style ? m_style(*theme) : theme->badge;
}

QRectF Badge::badgeRect(const QRectF& iconRect, const QString& label, const BadgeTheme& s, Qt::LayoutDirection dir)
{
    QRectF r;
    if (label.isEmpty()) {
        // The dot sits on the icon's top end corner.
        r = QRectF(iconRect.right() - s.smallSize, iconRect.top(), s.smallSize, s.smallSize);
    } else {
        const QFontMetricsF fm(detail::fontOf(s.textStyle));
        // The pill is never narrower than it is high. With a height of 16 and padding of 4, text
        // 5.3 wide needs 6 + 8 = 14 and gets 16, while text 13.2 wide gets 14 + 8 = 22.
        const double w = std::max(s.largeSize, std::ceil(fm.horizontalAdvance(label)) + 2 * s.paddingHorizontal);
        // A label starts at the icon's centre line and rises above its top edge.
        r = QRectF(iconRect.center().x() + s.offsetX, iconRect.top() + s.offsetY, w, s.largeSize);
    }
    if (dir == Qt::RightToLeft)
        r.moveRight(iconRect.left() + iconRect.right() - r.left());
    return r;
}

void Badge::paint(QPainter* p, const QRectF& iconRect, const QString& label, const BadgeTheme& s, Qt::LayoutDirection dir)
{
    const QRectF r = badgeRect(iconRect, label, s, dir);
    // The painter may belong to a caller, so its font, pen and render hints are restored at the
    // end.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    pill.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p->fillPath(pill, s.background);
    if (!label.isEmpty()) {
        p->setFont(detail::fontOf(s.textStyle));
        p->setPen(s.text);
        p->drawText(r, Qt::AlignCenter, label);
    }
    p->restore();
}

QRectF Badge::iconRect() const
{
    const BadgeTheme s = resolvedStyle();
    // A negative offset lifts the label above the icon, so the icon moves down by the same amount:
    // with -4 the icon starts at 4 and the label at 0. sizeHint() must use the same rule.
    const double top = std::max(0.0, -s.offsetY);
    const double x = layoutDirection() == Qt::RightToLeft ? width() - m_iconSize : 0.0;
    return QRectF(x, top, m_iconSize, m_iconSize);
}

QSize Badge::sizeHint() const
{
    const BadgeTheme s = resolvedStyle();
    const QRectF icon(0, std::max(0.0, -s.offsetY), m_iconSize, m_iconSize);
    // Measured left to right whatever the direction, since mirroring does not alter the size. A 24
    // pixel icon with a 22 wide label and no horizontal offset needs 12 + 22 = 34.
    const QRectF all = icon.united(badgeRect(icon, m_label, s, Qt::LeftToRight));
    return QSize(int(std::ceil(all.right())), int(std::ceil(all.bottom())));
}

void Badge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto theme = detail::themeOf(this);
    const QRectF icon = iconRect();
    if (!m_icon.isEmpty()) {
        const QColor c = isEnabled() ? theme->color(Role::onSurfaceVariant) : theme->disabledColour;
        MaterialIcons::paint(&p, icon, m_icon, c,
                             layoutDirection() == Qt::RightToLeft && MaterialIcons::mirrorsInRtl(m_icon));
    }
    // Drawn after the icon because the two overlap. Disabling the widget changes the icon's colour
    // but not the badge's.
    paint(&p, icon, m_label, resolvedStyle(), layoutDirection());
}

} // namespace material
