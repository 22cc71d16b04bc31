#pragma once

// The theme extensions with their base palette turned towards a theme's source colour: each
// colour's hue moves half way to the source's hue (at most 15 degrees), chroma and tone kept.

#include "app/theme/code_theme.h"
#include "app/theme/topic_theme.h"

#include <colour/colour_ops.h>

#include <QColor>

namespace ostrivane {

TopicTheme harmonizedTopicTheme(const QColor& source, colour::Brightness brightness);
CodeTheme harmonizedCodeTheme(const QColor& source, colour::Brightness brightness);

} // namespace ostrivane
