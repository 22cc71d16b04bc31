#pragma once

// DropdownMenu: the Material 3 drop-down menu, a read-only text field (an InputDecorator over
// a frameless line edit, Theme::inputDecoration) showing the chosen entry's label and icon,
// with a PopupList of entries (MenuTheme, MenuItemTheme) as wide as the field. A tap, Enter,
// Space or Alt+Down opens the list; the list starts on the chosen entry. Disabled entries show
// but cannot be chosen. Labels are plain text.

#include <material/components/input_decorator.h>

class QLineEdit;

namespace material {

class PopupList;

struct DropdownMenuEntry {
    QString value;
    QString label;
    QString icon;          // Material icon name, empty for none
    bool enabled = true;
};

class DropdownMenu : public InputDecorator {
    Q_OBJECT
public:
    explicit DropdownMenu(const InputDecoration& decoration = {}, QWidget* parent = nullptr);

    void setEntries(const QList<DropdownMenuEntry>& entries);
    const QList<DropdownMenuEntry>& entries() const { return m_entries; }

    // Shows the entry with `value` (none when no entry has it) without emitting selected().
    void setSelectedValue(const QString& value);
    QString selectedValue() const { return m_value; }
    QString text() const;

    void openMenu();
    bool isMenuOpen() const;
    PopupList* popupList() const { return m_list; }
    QLineEdit* lineEdit() const { return m_edit; }

signals:
    // An entry chosen from the list.
    void selected(const QString& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showEntry(int index);

    QList<DropdownMenuEntry> m_entries;
    QString m_value;
    QLineEdit* m_edit;
    PopupList* m_list;
    QString m_baseSuffix;
};

} // namespace material
