/*
 * Sets up a menu bar with a fixed height and an accessible name, and attaches it to theme updates.
 */
#include "material/components/menu_bar.h"

#include "material/theme_subscriber.h"

namespace material {

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent)
{
    // A native menu bar is drawn by the platform, outside this widget's own painting.
    setNativeMenuBar(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Menu bar"));
    ThemeSubscriber::attach(this);
}

} // namespace material
