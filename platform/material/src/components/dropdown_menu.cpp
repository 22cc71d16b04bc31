/*
 * Shows a read-only text field that opens a popup list of entries below it. Clicks and keys on the
 * line edit arrive through eventFilter and lead to openMenu, which prepares the list and shows it.
 * The list answers with chosen or dismissed, and the field then updates its text, value and icons.
 * Every change of selection ends in showEntry, which keeps value, label, prefix icon and empty
 * state together.
 */
#include "material/components/dropdown_menu.h"

#include "material/components/popup_list.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace material {

DropdownMenu::DropdownMenu(const InputDecoration& decoration, QWidget* parent)
    : InputDecorator(parent), m_edit(new QLineEdit), m_list(new PopupList(this))
{
    m_edit->setFrame(false);
    m_edit->setReadOnly(true);
    m_edit->setCursor(Qt::ArrowCursor);
    m_edit->installEventFilter(this);
    setEditor(m_edit);
    InputDecoration d = decoration;
    if (d.suffixIcon.isEmpty())
        d.suffixIcon = QStringLiteral("arrow_drop_down");
    // openMenu swaps the suffix icon, so the closed-state icon is kept here to be put back later.
    m_baseSuffix = d.suffixIcon;
    setDecoration(d);
    // showEntry runs before the signal, so listeners find the new value already in place. The
    // closed handler is connected after this one and therefore runs second.
    connect(m_list, &PopupList::chosen, this, [this](int index) {
        showEntry(index);
        emit selected(m_value);
        m_edit->setFocus(Qt::OtherFocusReason);
    });
    auto closed = [this] {
        // Starts from the current decoration rather than the constructor's copy, or the prefix
        // icon that showEntry has just set would be lost.
        InputDecoration d = this->decoration();
        d.suffixIcon = m_baseSuffix;
        setDecoration(d);
    };
    connect(m_list, &PopupList::chosen, this, closed);
    connect(m_list, &PopupList::dismissed, this, closed);
}

void DropdownMenu::setEntries(const QList<DropdownMenuEntry>& entries)
{
    m_entries = entries;
    QList<PopupListItem> items;
    for (const auto& e : entries)
        items.append(PopupListItem{e.label, e.icon, e.enabled, e.value});
    m_list->setItems(items);
    // The old value is looked up among the new entries. If it is still there, its label and icon
    // are refreshed; if not, the field is cleared.
    setSelectedValue(m_value);
}

// The first entry with this value is shown, and an unknown value clears the field. No selected
// signal is sent; that is left to choices made in the list.
void DropdownMenu::setSelectedValue(const QString& value)
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).value == value) {
            showEntry(i);
            return;
        }
    showEntry(-1);
}

void DropdownMenu::showEntry(int index)
{
    InputDecoration d = decoration();
    if (index >= 0 && index < m_entries.size()) {
        m_value = m_entries.at(index).value;
        m_edit->setText(m_entries.at(index).label);
        d.prefixIcon = m_entries.at(index).icon;
    } else {
        m_value.clear();
        m_edit->clear();
        d.prefixIcon.clear();
    }
    setDecoration(d);
    // Emptiness follows the visible label, so an entry with a value but an empty label still
    // counts as empty.
    setEmpty(m_edit->text().isEmpty());
}

QString DropdownMenu::text() const
{
    return m_edit->text();
}

bool DropdownMenu::isMenuOpen() const
{
    return m_list->isVisible();
}

void DropdownMenu::openMenu()
{
    if (!isEnabled() || m_entries.isEmpty())
        return;
    // Stays -1 when no entry holds the current value.
    int current = -1;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).value == m_value)
            current = i;
    m_list->setInitialIndex(current);
    m_list->setExactWidth(width());
    InputDecoration d = decoration();
    d.suffixIcon = QStringLiteral("arrow_drop_up");
    setDecoration(d);
    // Below the field's container, not below its helper line.
    m_list->setLayoutDirection(layoutDirection());
    // The popup is anchored at the field's start edge: the left, or the right end when the layout
    // runs right to left.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF box = containerRect();
    const QPoint at = mapToGlobal(QPoint(rtl ? width() : 0, int(box.bottom())));
    m_list->popupAt(at, width());
}

bool DropdownMenu::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_edit) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            m_edit->setFocus(Qt::MouseFocusReason);
            openMenu();
            // Consuming the press keeps the line edit from starting its own cursor or selection
            // handling.
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Enter, Space, F4, plain Down and Alt with Up or Down open the menu. Plain Up and
            // other keys go on to the base class. An opening key is consumed even if openMenu
            // returns early because there are no entries.
            const bool open = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space
                              || k->key() == Qt::Key_F4
                              || ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && (k->modifiers() & Qt::AltModifier))
                              || (k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier);
            if (open) {
                openMenu();
                return true;
            }
        }
    }
    return InputDecorator::eventFilter(watched, e);
}

} // namespace material
