/*
 * Builds the menu previews: two pop-up buttons, a menu bar whose entries answer with a snack bar
 * or a dialog, and a card that opens a context menu. The card's preview has two ways in, the
 * menu's chosen signal and the registered shortcuts, and both end in activate, which records the
 * entry and updates the text lines. Its menu is rebuilt from the current state at each opening.
 * Shortcuts are taken only while the shared registry is empty, and they must be released before
 * the widget goes, since they call back into it.
 */
#include "ui/screen/widget_showcase/widget/menu_showcase.h"

#include <material/components/card.h>
#include <material/components/dialog.h>
#include <material/components/explanation_header.h>
#include <material/components/menu_bar.h>
#include <material/components/page_messenger.h>
#include <material/components/popup_menu.h>
#include <material/components/snack_bar.h>
#include <material/components/tooltip.h>
#include <material/theme.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

// A theme scoped to the widget wins over the host's current one. The result can still be null, so
// callers test it before use.
std::shared_ptr<const material::Theme> themeOf(const QWidget* w)
{
    auto t = material::ThemeScope::themeFor(w);
    return t ? t : material::ThemeHost::current();
}

// A plain-text line in one of the theme's text styles, restyled with the theme.
QLabel* styledLine(const QString& text, material::TextStyle material::TextTheme::*style, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    // Holds the member pointer and not a copy of the style, so each run reads the theme of that
    // moment. Without a theme the label keeps the font and palette it has.
    auto apply = [label, style] {
        auto t = themeOf(label);
        if (!t)
            return;
        const material::TextStyle& s = t->textTheme.*style;
        label->setFont(s.font);
        QPalette pal = label->palette();
        // A style without a valid colour of its own takes the theme's onSurface colour.
        pal.setColor(QPalette::WindowText, s.colour.isValid() ? s.colour : t->color(material::Role::onSurface));
        label->setPalette(pal);
    };
    material::ThemeSubscriber::attach(label, apply);
    // Styles the line now; the subscription above is for later theme changes.
    apply();
    return label;
}

// Shows text through the messenger found for the widget. If there is none, no bar is created and
// the message is dropped without an error. The bar has no parent when it is handed over.
void snack(QWidget* from, const QString& text)
{
    if (auto* messenger = material::PageMessenger::request(from, "a menu snack bar")) {
        auto* bar = new material::SnackBar(text);
        bar->setDurationMs(MenuBarShowcase::snackBarMs);
        messenger->showSnackBar(bar, from);
    }
}

// Opens a dialog with the name as its title, no body text and one "Close" action. The menu bar and
// the context menu share it.
void aboutBox(QWidget* anchor, const QString& applicationName)
{
    auto* dialog = new material::AlertDialog(applicationName, QString());
    dialog->addAction(QStringLiteral("Close"));
    material::Dialog::open(anchor, dialog);
}

// Writes an object before its children, one per line, indented two spaces per level, and appends
// to the same string throughout. A QLabel named "message" at depth 2 gives four spaces, then
// QLabel "message". Children that are not widgets, such as layouts and shortcuts, are listed too.
void tree(const QObject* o, int depth, QString& out)
{
    out += QString(depth * 2, QLatin1Char(' ')) + QString::fromLatin1(o->metaObject()->className());
    if (!o->objectName().isEmpty())
        out += QStringLiteral(" \"") + o->objectName() + QLatin1Char('"');
    out += QLatin1Char('\n');
    for (const QObject* c : o->children())
        tree(c, depth + 1, out);
}

} // namespace

// ---- Pop-up menu buttons ----

PopupMenuButtonShowcase::PopupMenuButtonShowcase(QWidget* parent)
    : QWidget(parent), m_button(new material::PopupMenuButton(QStringLiteral("more_vert")))
{
    // The button was made without a parent. Adding it to a layout installed on this widget makes
    // it a child, and so it is destroyed with the widget.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_button->setAccessibleName(QStringLiteral("Show menu"));
    for (int i = 1; i <= 5; ++i)
        m_button->menu()->addItem(QStringLiteral("Option %1").arg(i), i);
    row->addWidget(m_button);
}

PopupMenuButtonTilesShowcase::PopupMenuButtonTilesShowcase(QWidget* parent)
    : QWidget(parent), m_button(new material::PopupMenuButton(QStringLiteral("more_horiz")))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    material::Tooltip::attach(m_button, QStringLiteral("Show menu using\nListTile items"));
    const std::pair<const char*, const char*> items[] = {
        {"alarm", "Alarm"}, {"cabin", "Wood cabin"}, {"camera_outdoor_rounded", "Surveillance"}, {"water_damage", "Water damage"}};
    // Counts up as the items are added, so "Alarm" carries 1 and "Water damage" 4. Reordering the
    // table changes the values.
    int value = 1;
    for (const auto& [icon, text] : items)
        m_button->menu()->addItem(QString::fromUtf8(text), value++, QString::fromUtf8(icon));
    row->addWidget(m_button);
}

PopupMenuButtonsShowcase::PopupMenuButtonsShowcase(bool showExplanation, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new material::ExplanationHeader(
        QStringLiteral("PopupMenuButton"),
        QStringLiteral("The PopupMenuButton is a Material-2 design commonly used in Material apps. In M3 it has "
                       "received a slightly updated style with elevation tint."),
        showExplanation));
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(new PopupMenuButtonShowcase);
    row->addWidget(new PopupMenuButtonTilesShowcase);
    row->addStretch(1);
    column->addLayout(row);
}

// ---- Menu bar ----

MenuBarShowcase::MenuBarShowcase(bool showExplanation, QWidget* parent) : QWidget(parent), m_bar(new material::MenuBar)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new material::ExplanationHeader(
        QStringLiteral("MenuBar"),
        QStringLiteral("The M3 menus can be used in a MenuBar via SubMenuButton and its MenuItemButton, but they can "
                       "also be used in a MenuAnchor anywhere."),
        showExplanation));
    column->addWidget(m_bar);

    // Makes a click handler for one message. The text is captured by copy because the handler
    // outlives this constructor, and each connection names this widget as context, so it ends with
    // the widget.
    auto say = [this](const QString& text) { return [this, text] { snack(this, text); }; };
    QMenu* file = m_bar->addMenu(QStringLiteral("&File"));
    connect(file->addAction(QStringLiteral("&About")), &QAction::triggered, this,
            [this] { aboutBox(this, QStringLiteral("MenuBar Demo")); });
    QMenu* sub = file->addMenu(QStringLiteral("File"));
    connect(sub->addAction(QStringLiteral("&Save now")), &QAction::triggered, this, say(QStringLiteral("Saved!")));
    connect(sub->addAction(QStringLiteral("&Load now")), &QAction::triggered, this, say(QStringLiteral("Load!")));
    connect(file->addAction(QStringLiteral("&Quit")), &QAction::triggered, this, say(QStringLiteral("Quit!")));
    QMenu* style = m_bar->addMenu(QStringLiteral("&Style"));
    connect(style->addAction(QStringLiteral("&Bold")), &QAction::triggered, this, say(QStringLiteral("Bold!")));
    connect(style->addAction(QStringLiteral("&Italic")), &QAction::triggered, this, say(QStringLiteral("Italic!")));
    connect(style->addAction(QStringLiteral("&Underline")), &QAction::triggered, this, say(QStringLiteral("Underline!")));
    QMenu* view = m_bar->addMenu(QStringLiteral("&View"));
    view->addAction(QStringLiteral("&Disabled item"))->setEnabled(false);
    connect(view->addAction(QStringLiteral("Mi&nify")), &QAction::triggered, this, say(QStringLiteral("Minify!")));

    // A local debugging aid: Ctrl+T with the focus inside the preview logs the interface tree.
    auto* dump = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    dump->setContext(Qt::WidgetWithChildrenShortcut);
    // noquote keeps the line breaks and quotation marks of the tree from being escaped in the log.
    connect(dump, &QShortcut::activated, this, [] { qDebug().noquote() << interfaceTree(); });
}

QString MenuBarShowcase::interfaceTree()
{
    // topLevelWidgets also returns windows that have a parent, such as dialogs and menus. Those
    // are skipped here because the walk reaches them as children of that parent; otherwise they
    // would be listed twice.
    QString out;
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (!top->parentWidget())
            tree(top, 0, out);
    return out;
}

// ---- Menu anchor ----

QString MenuAnchorContextMenu::label(MenuEntry entry)
{
    switch (entry) {
    case MenuEntry::about: return QStringLiteral("About");
    case MenuEntry::showMessage: return QStringLiteral("Show Message");
    case MenuEntry::hideMessage: return QStringLiteral("Hide Message");
    case MenuEntry::colorMenu: return QStringLiteral("Color Menu");
    case MenuEntry::colorRed: return QStringLiteral("Red");
    case MenuEntry::colorGreen: return QStringLiteral("Green");
    case MenuEntry::colorBlue: return QStringLiteral("Blue");
    }
    // Reached only for a number that matches no entry, which a cast from int can produce.
    return {};
}

// Entries without a key, about and colorMenu, give an empty sequence, and callers test for that
// before using it.
QKeySequence MenuAnchorContextMenu::shortcut(MenuEntry entry)
{
    switch (entry) {
    case MenuEntry::showMessage: return QKeySequence(Qt::CTRL | Qt::Key_S);
    case MenuEntry::hideMessage: return QKeySequence(Qt::CTRL | Qt::Key_H);
    case MenuEntry::colorRed: return QKeySequence(Qt::CTRL | Qt::Key_R);
    case MenuEntry::colorGreen: return QKeySequence(Qt::CTRL | Qt::Key_G);
    case MenuEntry::colorBlue: return QKeySequence(Qt::CTRL | Qt::Key_B);
    default: return {};
    }
}

MenuAnchorContextMenu::MenuAnchorContextMenu(const QString& message, QWidget* parent)
    : QWidget(parent), m_message(message), m_card(new material::Card), m_menu(new material::PopupMenu(this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Starts from the theme's own card settings and changes only elevation and margin, so the rest
    // still follows the theme. The cast is needed because the member is declared with a more
    // general type.
    static_cast<material::Card*>(m_card)->setStyleOverride([](const material::Theme& t) {
        material::CardTheme c = t.card;
        c.elevation = 1;
        c.margin = 0;
        return c;
    });
    m_card->setObjectName(QStringLiteral("menuAnchorCard"));
    // Lets the card take focus by Tab or click; without focus it would get no key presses, and the
    // event filter could not open the menu from the keyboard.
    m_card->setFocusPolicy(Qt::StrongFocus);
    m_card->setAccessibleName(QStringLiteral("MenuAnchor context menu"));
    m_card->installEventFilter(this);
    outer->addWidget(m_card);
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(8, 8, 8, 8);
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(styledLine(QStringLiteral("Click anywhere on this container to show the MenuAnchor context menu."),
                                 &material::TextTheme::bodyMedium));
    column->addWidget(styledLine(QStringLiteral("Menu keyboard shortcuts also work."), &material::TextTheme::bodyMedium));
    m_messageLine = styledLine(QString(), &material::TextTheme::bodyLarge);
    m_messageLine->setObjectName(QStringLiteral("message"));
    column->addWidget(m_messageLine);
    m_lastLine = styledLine(QString(), &material::TextTheme::bodyMedium);
    m_lastLine->setObjectName(QStringLiteral("lastSelected"));
    column->addWidget(m_lastLine);
    // The menu delivers the number that rebuildMenu stored in the action, and the cast turns it
    // back into an entry.
    connect(m_menu, &material::PopupMenu::chosen, this, [this](const QVariant& v) { activate(MenuEntry(v.toInt())); });
    // Must come after both text lines exist, because it writes to them.
    refreshTexts();
    rebuildMenu();
    registerShortcuts();
    // A theme change is a change of what the preview depends on: take the shortcuts afresh.
    material::ThemeSubscriber::attach(this, [this] { registerShortcuts(); });
}

MenuAnchorContextMenu::~MenuAnchorContextMenu()
{
    // The registered callbacks hold this pointer and the registry is shared, so they must be gone
    // before the widget is.
    m_registration.release();
}

void MenuAnchorContextMenu::registerShortcuts()
{
    // Our own entries go first, or the test below would find them and stop us from registering
    // again. If another holder remains, this widget stays without shortcuts until a later theme
    // change tries once more. On the first call there is nothing to release.
    m_registration.release();
    auto& registry = material::ShortcutRegistry::instance();
    if (!registry.isEmpty())
        return;
    material::ShortcutRegistry::Map map;
    // Five of the seven entries have a key and go into the map; about and colorMenu are passed
    // over.
    for (MenuEntry e : {MenuEntry::about, MenuEntry::showMessage, MenuEntry::hideMessage, MenuEntry::colorMenu,
                        MenuEntry::colorRed, MenuEntry::colorGreen, MenuEntry::colorBlue})
        if (!shortcut(e).isEmpty())
            map.emplace_back(shortcut(e), [this, e] { activate(e); });
    m_registration = registry.add(this, map);
}

void MenuAnchorContextMenu::setShowingMessage(bool showing)
{
    // An unchanged value leaves the texts alone.
    if (m_showingMessage == showing)
        return;
    m_showingMessage = showing;
    refreshTexts();
}

QString MenuAnchorContextMenu::lastSelectedText() const
{
    return m_lastLine->text();
}

void MenuAnchorContextMenu::refreshTexts()
{
    // The margins of 8 above and below appear only together with the message. The second line
    // stays empty until a first entry has been chosen.
    m_messageLine->setText(m_showingMessage ? m_message : QString());
    m_messageLine->setContentsMargins(0, m_showingMessage ? 8 : 0, 0, m_showingMessage ? 8 : 0);
    m_lastLine->setText(m_last ? QStringLiteral("Last Selected: ") + label(*m_last) : QString());
}

// Items show their key as text only: the keys themselves belong to the registry, and a second
// live shortcut on the same key would make both ambiguous.
void MenuAnchorContextMenu::rebuildMenu()
{
    m_menu->clear();
    // Clearing removes the submenu's action but not the submenu, which is a child of this menu.
    // Without this line each opening would leave another "Color" menu behind.
    qDeleteAll(m_menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    auto item = [this](QMenu* menu, MenuEntry e) {
        const QKeySequence key = shortcut(e);
        QString text = label(e);
        // A menu draws the text after a tab in its shortcut column, so this item reads "Show
        // Message" with Ctrl+S at the far side on most platforms.
        if (!key.isEmpty())
            text += QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
        QAction* a = menu->addAction(text);
        a->setData(int(e));
        return a;
    };
    item(m_menu, MenuEntry::about);
    m_menu->addAction(QStringLiteral("Disabled item"))->setEnabled(false);
    // Only one of the two is offered, chosen by the state at the time of building.
    item(m_menu, m_showingMessage ? MenuEntry::hideMessage : MenuEntry::showMessage);
    QMenu* colors = m_menu->addMenu(QStringLiteral("Color"));
    for (MenuEntry e : {MenuEntry::colorRed, MenuEntry::colorGreen, MenuEntry::colorBlue})
        item(colors, e);
}

void MenuAnchorContextMenu::openMenuAt(const QPoint& pos)
{
    rebuildMenu();  // built at opening: an item may be choosing itself away right now
    m_menu->setLayoutDirection(layoutDirection());
    // The position is relative to the card, while the popup needs screen coordinates.
    m_menu->popupAt(m_card->mapToGlobal(pos));
}

void MenuAnchorContextMenu::activate(MenuEntry entry)
{
    // Recorded and shown before acting, so the line is already up to date when a dialog opens, and
    // entries with no other effect still leave a trace.
    m_last = entry;
    refreshTexts();
    switch (entry) {
    case MenuEntry::about:
        aboutBox(this, QStringLiteral("MenuAnchor Demo"));
        break;
    case MenuEntry::showMessage:
    case MenuEntry::hideMessage:
        // Both entries flip the state. Ctrl+S while the message is showing therefore hides it, and
        // the last line still reads "Show Message".
        setShowingMessage(!m_showingMessage);
        break;
    // The colour entries end here: choosing one changes only the "Last Selected" line.
    default:
        break;
    }
}

bool MenuAnchorContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_card) {
        // Only a left press with the menu closed is taken, and it opens the menu at the pointer.
        // Other buttons, and presses while the menu is visible, go on to the card.
        if (event->type() == QEvent::MouseButtonPress && !m_menu->isVisible()) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                openMenuAt(me->position().toPoint());
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Menu || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                // A key press has no pointer position, so the menu opens at the middle of the
                // card.
                openMenuAt(m_card->rect().center());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

MenuAnchorShowcase::MenuAnchorShowcase(bool showExplanation, QWidget* parent)
    : QWidget(parent), m_menu(new MenuAnchorContextMenu(QStringLiteral("The M3 MenuAnchor is cool!")))
{
    // The context menu widget was made without a parent and becomes a child of this one when it is
    // added to the column.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new material::ExplanationHeader(
        QStringLiteral("MenuAnchor"), QStringLiteral("The M3 MenuAnchor used on a Container as a context menu."),
        showExplanation));
    column->addWidget(m_menu);
}

} // namespace ostrivane
