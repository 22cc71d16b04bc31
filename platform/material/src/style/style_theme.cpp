#include "style_theme.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace material::detail {

std::shared_ptr<const Tokens> tokensFor(const QWidget* widget)
{
    const QPalette pal = widget ? widget->palette() : QApplication::palette();
    const bool dark = pal.color(QPalette::Window).lightness() < 128;
    static const auto light = baselineTokens(false, true);
    static const auto darkTokens = baselineTokens(true, true);
    return dark ? darkTokens : light;
}

} // namespace material::detail
