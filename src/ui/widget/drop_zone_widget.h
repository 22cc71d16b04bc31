#pragma once

// A demonstration upload box: a dashed frame around a cloud icon and two lines of text. It
// reacts to neither clicks nor dropped files; its fixed greys are part of the demonstration.

#include <QWidget>

namespace ostrivane {

class DropzoneWidget : public QWidget {
    Q_OBJECT
public:
    explicit DropzoneWidget(QWidget* parent = nullptr);

    static constexpr QRgb kDashColour = 0xFFBDBDBD;
    static constexpr QRgb kIconColour = 0xFF616161;
    static constexpr QRgb kTitleColour = 0xFF424242;
    static constexpr QRgb kNoteColour = 0xFF757575;
    static QString titleText();
    static QString noteText();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void restyle();
};

} // namespace ostrivane
