#pragma once

// DropdownButton: the Material 2 drop-down button, a QComboBox that shows its chosen text with
// a drop-down arrow over a thin underline. Its list is the combo box's own pop-up (rounded and
// coloured by MaterialStyle from MenuTheme); each item, in the list and in the button, keeps
// `itemPadding` on its start and end. Colours and text come from the theme: the label in
// bodyLarge (Theme::textTheme), the list rows from MenuItemTheme; item heights from
// PopupMenuTheme::itemHeight with Theme::density.

#include <QComboBox>

namespace material {

class DropdownButton : public QComboBox {
    Q_OBJECT
public:
    static constexpr int defaultItemPadding = 16;

    explicit DropdownButton(QWidget* parent = nullptr);

    void setItemPadding(int padding);
    int itemPadding() const { return m_padding; }
    int itemHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    int m_padding = defaultItemPadding;
    bool m_keyboardFocus = false;
};

} // namespace material
