// Gallery page of the input family: text fields in their states, the three drop-downs, the
// search bar, a stock menu bar painted from the menu-bar theme, and pop-up menus laid into the
// page (so their shadows show) with icons, shortcut texts, a disabled item and a submenu.
#include "gallery_pages.h"

#include <material/components/dropdown_button.h>
#include <material/components/dropdown_form_field.h>
#include <material/components/dropdown_menu.h>
#include <material/components/icon_button.h>
#include <material/components/popup_menu.h>
#include <material/components/search_bar.h>
#include <material/components/text_field.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using material::InputDecoration;
using material::TextField;

// Fills in the decoration before the field is constructed, for the samples that need no icons.
// Callers can still set text or focus on the result.
TextField* field(const QString& label, const QString& hint, InputDecoration::Border border, bool filled = false)
{
    InputDecoration d;
    d.label = label;
    d.hint = hint;
    d.border = border;
    d.filled = filled;
    return new TextField(d);
}

QWidget* fieldsColumn()
{
    auto* col = new QWidget;
    auto* v = new QVBoxLayout(col);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    v->addWidget(field(QStringLiteral("Underline label"), QStringLiteral("Hint"), InputDecoration::Border::underline));
    auto* filled = field(QStringLiteral("Filled, with text"), QString(), InputDecoration::Border::underline, true);
    filled->setText(QStringLiteral("Typed text"));
    v->addWidget(filled);
    auto* focused = field(QStringLiteral("Outline, focused"), QStringLiteral("Hint: Write something..."),
                          InputDecoration::Border::outline);
    // Deferred to the event loop, since the field has no window of its own yet. The field is the
    // timer's context, so the call is dropped if it is destroyed first. Focus goes to the inner
    // line edit, the widget that takes the typing.
    QTimer::singleShot(0, focused, [focused] { focused->lineEdit()->setFocus(Qt::TabFocusReason); });
    v->addWidget(focused);
    InputDecoration icons;
    icons.label = QStringLiteral("Outline with icons");
    icons.prefixIcon = QStringLiteral("search");
    icons.suffixIcon = QStringLiteral("info");
    icons.border = InputDecoration::Border::outline;
    auto* error = new TextField(icons);
    error->setText(QStringLiteral("hello"));
    // The error is set by hand, with no validation behind it. "hello" has no 'a', so the text
    // agrees with the message.
    error->setErrorText(QStringLiteral("Any entry without an 'a' will trigger this error"));
    v->addWidget(error);
    // Changes just the label and reuses the outline and both icons, so the disabled field differs
    // from the one above by its state and not by its decoration.
    icons.label = QStringLiteral("TextField - Disabled label");
    auto* disabled = new TextField(icons);
    disabled->setText(QStringLiteral("Disabled with text entry"));
    disabled->setEnabled(false);
    v->addWidget(disabled);
    InputDecoration collapsed;
    collapsed.hint = QStringLiteral("Hint: Collapsed TextField...");
    collapsed.collapsed = true;
    v->addWidget(new TextField(collapsed));

    InputDecoration formDecoration;
    formDecoration.label = QStringLiteral("DropdownButtonFormField");
    auto* form = new material::DropdownFormField(formDecoration);
    form->addItems({QStringLiteral("1 DropdownButtonFormField"), QStringLiteral("2 DropdownButtonFormField")});
    v->addWidget(form);
    auto* menu = new material::DropdownMenu;
    // An entry gives value, label, icon and enabled flag, in that order. The selection below names
    // the value "one", not the label, and comes after the entries it refers to.
    menu->setEntries({{QStringLiteral("one"), QStringLiteral("Alarm settings"), QStringLiteral("alarm"), true},
                      {QStringLiteral("two"), QStringLiteral("Disabled settings"), QStringLiteral("settings"), false}});
    menu->setSelectedValue(QStringLiteral("one"));
    v->addWidget(menu);
    auto* button = new material::DropdownButton;
    button->addItems({QStringLiteral("1 DropdownButton"), QStringLiteral("2 DropdownButton")});
    // Left alignment keeps the button at its preferred width; without it the layout would stretch
    // it across the column.
    v->addWidget(button, 0, Qt::AlignLeft);
    v->addStretch(1);
    return col;
}

// A menu laid into the page as a plain child, so a picture shows it with its shadow.
QMenu* inlineMenu(QMenu* menu)
{
    // QMenu is a pop-up window by default, and Qt::Widget turns it into an ordinary child that a
    // layout can place. The size is fixed to the hint of this moment, so a menu has to have its
    // items before it is passed in.
    menu->setWindowFlags(Qt::Widget);
    menu->setFixedSize(menu->sizeHint());
    return menu;
}

QWidget* menusColumn()
{
    auto* col = new QWidget;
    auto* v = new QVBoxLayout(col);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(16);
    auto* search = new material::SearchBar;
    search->setHintText(QStringLiteral("Search using SearchBar"));
    auto* mic = new material::IconButton(QStringLiteral("mic_off"));
    // The button has an icon and no text, so a screen reader needs this name.
    mic->setAccessibleName(QStringLiteral("Voice search"));
    search->addTrailingWidget(mic);
    v->addWidget(search);

    auto* bar = new QMenuBar;  // the stock bar: its look is MaterialStyle's
    // Where the platform has a global menu bar, as on macOS, a native bar would leave the page and
    // be missing from the picture.
    bar->setNativeMenuBar(false);
    bar->addMenu(QStringLiteral("&File"));
    bar->addMenu(QStringLiteral("&Style"));
    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->addAction(QStringLiteral("&Disabled item"))->setEnabled(false);
    v->addWidget(bar);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    // The timer below highlights index 1, counted from zero, so the menu needs at least two
    // actions by the time it fires.
    auto* popup = new material::PopupMenu;
    for (int i = 1; i <= 5; ++i)
        popup->addItem(QStringLiteral("Option %1").arg(i), i);
    // Highlight one item once the menu is on screen, as hovering would.
    QTimer::singleShot(0, popup, [popup] { popup->setActiveAction(popup->actions().at(1)); });
    row->addWidget(inlineMenu(popup), 0, Qt::AlignTop);
    auto* context = new material::PopupMenu;
    context->addItem(QStringLiteral("Wood cabin"), 1, QStringLiteral("cabin"));
    context->addAction(QStringLiteral("Disabled item"))->setEnabled(false);
    // QMenu shows the part after the tab in its shortcut column. It is plain text and registers no
    // key.
    context->addAction(QStringLiteral("Show Message\tCtrl+S"));
    context->addSeparator();
    // Chained on the returned submenu, which gets one action. The submenu stays closed; the
    // picture shows its entry in the parent menu.
    context->addMenu(QStringLiteral("Color"))->addAction(QStringLiteral("Red"));
    row->addWidget(inlineMenu(context), 0, Qt::AlignTop);
    row->addStretch(1);
    v->addLayout(row);
    v->addStretch(1);
    return col;
}

QWidget* buildInputsPage()
{
    auto* page = new QWidget;
    // Lets a style draw the field focused in fieldsColumn() as if it had been reached with the Tab
    // key.
    page->setAttribute(Qt::WA_KeyboardFocusChange);
    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(16, 16, 16, 16);
    h->setSpacing(24);
    // The fixed columns give a page width of 996: 420 and 520, plus 24 between them and 16 at
    // either side. Top alignment keeps the shorter column from being stretched or centred against
    // the taller.
    auto* left = fieldsColumn();
    left->setFixedWidth(420);
    h->addWidget(left, 0, Qt::AlignTop);
    auto* right = menusColumn();
    right->setFixedWidth(520);
    h->addWidget(right, 0, Qt::AlignTop);
    return page;
}

} // namespace

GALLERY_PAGE("inputs", buildInputsPage);
