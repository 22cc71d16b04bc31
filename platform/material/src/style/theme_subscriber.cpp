/*
 * Refreshes one widget when the global theme changes: caches are dropped first, so the layout and
 * repaint requested next use new values.
 */
#include "material/theme_subscriber.h"

#include "theme_scope_registry.h"

#include <QWidget>

namespace material {

ThemeSubscriber::ThemeSubscriber(QWidget* widget, std::function<void()> dropCaches)
    : QObject(widget), m_widget(widget), m_dropCaches(std::move(dropCaches))
{
    setObjectName(QStringLiteral("m3ThemeSubscriber"));
    detail::onGlobalThemeChange(this, [this] { refresh(); });
}

ThemeSubscriber* ThemeSubscriber::attach(QWidget* widget, std::function<void()> dropCaches)
{
    if (!widget)
        return nullptr;
    // One subscriber per widget: a second attach returns the first and ignores the new dropCaches,
    // so the original callback stays in force.
    if (auto* existing = widget->findChild<ThemeSubscriber*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ThemeSubscriber(widget, std::move(dropCaches));
}

void ThemeSubscriber::refresh()
{
    ++m_refreshes;
    if (m_dropCaches)
        m_dropCaches();
    m_widget->updateGeometry();
    m_widget->update();
}

} // namespace material
