#pragma once

// Bottom-sheet previews: a sheet that cannot be dragged and ignores all pointer input, holding
// a centred column 150 high: the sheet handle (inert), the title ("BottomSheet", or "Modal
// BottomSheet" for the modal one) and a line on its default background. The plain sheet wears
// the theme's standard sheet colour and elevation, the modal one the modal colour and
// elevation. The modal-sheet page uses the same previews as the content of the sheets it opens.

#include <QWidget>

namespace material {
class BottomSheet;
}

namespace ostrivane {

class BottomSheetShowcase : public QWidget {
    Q_OBJECT
public:
    explicit BottomSheetShowcase(QWidget* parent = nullptr);

    static constexpr int kHeight = 150;
    static constexpr const char* kText =
        "Uses Material of type canvas as default background.\nColorScheme background in M2, but surface in M3.";

    material::BottomSheet* sheet() const { return m_sheet; }

protected:
    BottomSheetShowcase(bool modal, QWidget* parent);

private:
    material::BottomSheet* m_sheet;
};

class BottomSheetModalShowcase : public BottomSheetShowcase {
    Q_OBJECT
public:
    explicit BottomSheetModalShowcase(QWidget* parent = nullptr);
};

} // namespace ostrivane
