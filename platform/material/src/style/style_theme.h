#pragma once

#include "style_tokens.h"

#include <memory>

class QWidget;

namespace material::detail {

// The tokens `widget` paints with: those of its nearest ThemeScope, else of the current
// theme, resolved once per theme generation.
std::shared_ptr<const Tokens> tokensFor(const QWidget* widget);

} // namespace material::detail
