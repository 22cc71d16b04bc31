/*
 * Lays out the caller's widgets in one row and paints a background behind them in the colours of
 * the theme. The style is looked up on each use, from the override function if there is one and
 * else from the theme, so a repaint is enough to show new colours. The row's margins are the
 * exception: they are stored in the layout, so the theme subscription has to set them again.
 */
#include "material/components/bottom_app_bar.h"

#include "nav_item.h"

#include "material/elevation_painter.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace material {

BottomAppBar::BottomAppBar(QWidget* parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    detail::installAccessibleFactory();
    setProperty("m3accessibleRole", int(QAccessible::ToolBar));
    setAccessibleName(QStringLiteral("Bottom app bar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_row->setSpacing(0);
    applyInsets();
    ThemeSubscriber::attach(this, [this] { applyInsets(); });
}

void BottomAppBar::addWidget(QWidget* widget)
{
    m_row->addWidget(widget, 0, Qt::AlignVCenter);
}

void BottomAppBar::addStretch()
{
    m_row->addStretch(1);
}

void BottomAppBar::applyInsets()
{
    if (detail::themeOf(this)->useMaterial3)
        m_row->setContentsMargins(16, 12, 16, 12);
    else
        m_row->setContentsMargins(0, 0, 0, 0);
}

void BottomAppBar::setBottomAppBarTheme(std::optional<BottomAppBarTheme> style)
{
    // The fixed style becomes a function that ignores the theme it is given. An empty optional
    // gives an empty function, which brings the theme's own style back.
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void BottomAppBar::setStyleOverride(StyleOverride style)
{
    m_fixed = std::move(style);
    updateGeometry();
    update();
}

BottomAppBarTheme BottomAppBar::bottomAppBarTheme() const
{
    const auto theme = detail::themeOf(this);
    return m_fixed ? m_fixed(*theme) : theme->bottomAppBar;
}

QSize BottomAppBar::sizeHint() const
{
    // An empty or narrow row still asks for a width of 200. The height comes from the style alone,
    // so a tall child does not raise it.
    return QSize(std::max(200, m_row->sizeHint().width()), int(std::round(bottomAppBarTheme().height)));
}

QSize BottomAppBar::minimumSizeHint() const
{
    return QSize(m_row->minimumSize().width(), int(std::round(bottomAppBarTheme().height)));
}

void BottomAppBar::paintEvent(QPaintEvent*)
{
    const BottomAppBarTheme s = bottomAppBarTheme();
    const bool m3 = detail::themeOf(this)->useMaterial3;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ElevationPainter::Container c;
    c.rect = QRectF(rect());
    c.elevation = s.elevation;
    c.surface = detail::elevatedSurface(*detail::themeOf(this), s.colour, s.surfaceTint, s.elevation);
    c.shadow = m3 ? QColor() : s.shadow;  // the Material 3 bar is tinted, not shadowed
    c.generation = ThemeScope::generationFor(this);
    ElevationPainter::paint(&p, c);
}

} // namespace material
