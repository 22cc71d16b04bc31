/*
 * Builds the one widget that the component benchmarks create and paint. Each row of a constant
 * table is a function that makes one showcase, and the builder walks the table in order, putting
 * every result into a single wrapping layout. The reported count comes from the same table, so
 * adding or removing a row changes both together.
 */
#include "preview_set.h"

#include "ui/screen/widget_showcase/widget/button_showcase.h"
#include "ui/screen/widget_showcase/widget/checkbox_showcase.h"
#include "ui/screen/widget_showcase/widget/chip_showcase.h"
#include "ui/screen/widget_showcase/widget/fab_showcase.h"
#include "ui/screen/widget_showcase/widget/icon_button_showcase.h"
#include "ui/screen/widget_showcase/widget/progress_indicator_showcase.h"
#include "ui/screen/widget_showcase/widget/radio_showcase.h"
#include "ui/screen/widget_showcase/widget/segmented_button_showcase.h"
#include "ui/screen/widget_showcase/widget/slider_showcase.h"
#include "ui/screen/widget_showcase/widget/switch_showcase.h"
#include "ui/screen/widget_showcase/widget/toggle_buttons_showcase.h"

#include <material/components/wrap_layout.h>

#include <QWidget>

#include <iterator>

namespace {

using namespace ostrivane;

// Gives every showcase class a function of one type, so unrelated constructors fit in one array. A
// class listed there must derive from QWidget and have a default constructor.
template <class Preview>
QWidget* make()
{
    return new Preview;
}

// In the catalogue's order.
QWidget* (*const kPreviews[])() = {
    make<ElevatedButtonShowcase>,  make<FilledButtonShowcase>,   make<FilledButtonTonalShowcase>,
    make<OutlinedButtonShowcase>,  make<TextButtonShowcase>,     make<ToggleButtonsShowcase>,
    make<SegmentedButtonShowcase>, make<FabShowcase>,            make<IconButtonShowcase>,
    make<IconButtonVariantsShowcase>, make<ChipShowcase>,        make<SwitchShowcase>,
    make<CheckboxShowcase>,        make<RadioShowcase>,          make<SliderShowcase>,
    make<RangeSliderShowcase>,     make<ProgressIndicatorShowcase>,
};

} // namespace

int previewCount()
{
    // Read from the array's length, so no widget is built.
    return int(std::size(kPreviews));
}

// The result has no parent: the caller owns it until it hands it on.
QWidget* buildPreviewSet()
{
    auto* set = new QWidget;
    auto* layout = new material::WrapLayout(set, 24, 16);
    for (auto build : kPreviews)
        layout->addWidget(build());
    return set;
}
