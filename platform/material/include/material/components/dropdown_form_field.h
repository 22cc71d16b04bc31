#pragma once

// DropdownFormField: a drop-down inside an InputDecorator, so its closed look (border, fill,
// label, helper and error line) follows Theme::inputDecoration; the open list is the combo
// box's pop-up, painted by MaterialStyle. The items are plain texts.

#include <material/components/input_decorator.h>

#include <QComboBox>

namespace material {

// The bare combo box inside the field: the chosen text and the drop-down arrow, nothing else.
class DropdownFieldCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

class DropdownFormField : public InputDecorator {
    Q_OBJECT
public:
    explicit DropdownFormField(const InputDecoration& decoration = {}, QWidget* parent = nullptr);

    QComboBox* comboBox() const { return m_combo; }
    void addItems(const QStringList& items) { m_combo->addItems(items); }
    QString currentText() const { return m_combo->currentText(); }
    int currentIndex() const { return m_combo->currentIndex(); }
    void setCurrentIndex(int index) { m_combo->setCurrentIndex(index); }
    void setCurrentText(const QString& text) { m_combo->setCurrentText(text); }

signals:
    // A choice made in the list (the index may be -1: no value).
    void activated(int index);

private:
    DropdownFieldCombo* m_combo;
};

} // namespace material
