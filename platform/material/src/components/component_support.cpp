#include "component_support.h"

#include "material/theme_host.h"
#include "material/theme_scope.h"

#include <QSet>

namespace material::detail {

std::shared_ptr<const Theme> themeOf(const QWidget* w)
{
    if (auto t = ThemeScope::themeFor(w))
        return t;
    return ThemeHost::current();
}

void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory)
{
    static QSet<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.insert(factory);
    QAccessible::installFactory(factory);
}

QRectF visual(const QWidget* w, const QRectF& bounds, const QRectF& r)
{
    if (w->layoutDirection() != Qt::RightToLeft)
        return r;
    QRectF m = r;
    m.moveLeft(bounds.left() + bounds.right() - r.right());
    return m;
}

QFont fontOf(const TextStyle& style, double pixelSize)
{
    QFont f = style.font;
    if (pixelSize > 0)
        f.setPixelSize(qMax(1, qRound(pixelSize)));
    return f;
}

QColor faded(QColor c, double opacity)
{
    c.setAlphaF(float(c.alphaF() * opacity));
    return c;
}

} // namespace material::detail
