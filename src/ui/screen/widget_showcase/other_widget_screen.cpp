/*
 * Stacks four headed sections and a text-theme card in the single-card body. The body's column has
 * no spacing of its own, so the gaps are added by hand: 8 below a heading and 24 after a section.
 */
#include "ui/screen/widget_showcase/other_widget_screen.h"

#include "ui/screen/widget_showcase/showcase_parts.h"
#include "ui/screen/widget_showcase/widget/progress_indicator_showcase.h"
#include "ui/screen/widget_showcase/widget/slider_showcase.h"
#include "ui/screen/widget_showcase/widget/tooltip_showcase.h"

#include <material/components/divider.h>

namespace ostrivane {

OtherWidgetScreen::OtherWidgetScreen(QWidget* parent) : SingleCardPage(QStringLiteral("LoadersWidget"), parent)
{
    setObjectName(QStringLiteral("OtherWidgetScreen"));
    auto heading = [this](const char* text) {
        add(showcase::sectionHeading(QString::fromLatin1(text), Qt::AlignHCenter));
        addGap(8);
    };
    heading("CircleAvatar");
    add(new CircleAvatarShowcase);
    addGap(24);
    heading("Tooltip");
    add(new TooltipShowcase);
    addGap(24);
    heading("ProgressIndicator");
    add(new ProgressIndicatorShowcase);
    addGap(24);
    heading("Slider and RangeSlider");
    add(new SliderShowcase);
    add(new material::Divider);
    add(new RangeSliderShowcase);
    addGap(24);
    // No heading() here, as the card brings its own title; 16 is the margin around it.
    add(showcase::textThemeCard(true, 16));
    finish();
}

} // namespace ostrivane
