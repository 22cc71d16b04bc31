#pragma once

// The modal-sheet page: the two sheet previews, each followed by a button that opens a real
// sheet (a persistent one in the shell's sheet slot, a modal one over a barrier), then the
// snack-bar and banner previews.

#include "ui/screen/widget_showcase/single_card_page.h"

namespace material {
class BottomSheet;
}

namespace ostrivane {

class ModelWidgetScreen : public SingleCardPage {
    Q_OBJECT
public:
    explicit ModelWidgetScreen(QWidget* parent = nullptr);

    // The persistent sheet in the shell's slot (or on the nearest overlay host without a shell).
    material::BottomSheet* displayBottomSheet();
    // The modal sheet with its barrier over the shell's content area.
    material::BottomSheet* displayModelBottomSheet();

    static constexpr int kGap = 25;
};

} // namespace ostrivane
