// The catalogue's text-field, menu, drop-down and search previews: their texts and rules, the
// context menu's application-wide shortcuts, and the text-field padding from the settings to
// the painted field.
#include "support/test_main.h"

#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "core/decorator_default.h"
#include "ui/screen/widget_showcase/widget/dropdown_showcase.h"
#include "ui/screen/widget_showcase/widget/menu_showcase.h"
#include "ui/screen/widget_showcase/widget/search_bar_showcase.h"
#include "ui/screen/widget_showcase/widget/text_field_showcase.h"

#include <material/components/dialog.h>
#include <material/components/dropdown_button.h>
#include <material/components/dropdown_form_field.h>
#include <material/components/dropdown_menu.h>
#include <material/components/explanation_header.h>
#include <material/components/icon_button.h>
#include <material/components/list_tile.h>
#include <material/components/menu_bar.h>
#include <material/components/overlay_host.h>
#include <material/components/page_messenger.h>
#include <material/components/popup_list.h>
#include <material/components/popup_menu.h>
#include <material/components/search_bar.h>
#include <material/components/snack_bar.h>
#include <material/components/text_field.h>
#include <material/components/tooltip.h>
#include <material/material_style.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>
#include <material/theme_scope.h>
#include <service/theme_service.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace ostrivane;
using material::ThemeHost;

namespace {

// A settings store that holds whatever the test puts into it.
class MemoryStore : public ThemeService {
public:
    // Nothing to open: the values live in a hash that each test fills through put() or that
    // saveStored() writes.
    void init() override {}
    // A key that was never put yields the caller's default, so a test sets only the settings it
    // cares about. The kind argument is ignored; the value comes back in the encoding it was
    // stored with.
    StoredValue loadStored(const QString& key, const StoredValue& defaultValue, const StoredKind&) override
    {
        return values.value(key, defaultValue);
    }
    // Writes go into the same hash that loadStored() reads, so a later save replaces a value a
    // test put there under that key.
    void saveStored(const QString& key, const StoredValue& value) override { values.insert(key, value); }
    // The codec is picked by the deduced type of the argument, so pass a setting as its own type:
    // the enum value itself, not its integer.
    template <class T>
    void put(const QString& key, const T& value)
    {
        values.insert(key, StoredCodec<T>::encode(value));
    }
    QHash<QString, StoredValue> values;
};

// The theme host is one instance for the whole process, so a theme applied here stays on for later
// tests until another is applied. Tests call it with true halfway through to force a theme change
// on widgets that already exist.
void baseline(bool dark = false)
{
    ThemeHost::instance().apply(material::baselineTheme(dark ? material::Brightness::dark : material::Brightness::light));
}

// Text lines of the explanation headers under `w` that are shown.
QStringList shownHeadings(QWidget* w)
{
    QStringList out;
    // isHidden() is asked instead of isVisible() because several tests never show their preview. A
    // child of an unshown parent is not visible, yet it is not hidden either, and its heading must
    // still count here.
    for (auto* h : w->findChildren<material::ExplanationHeader*>())
        if (h->isShown() && !h->isHidden())
            out << h->heading();
    return out;
}

// Texts come back raw and in menu order: mnemonic ampersands stay in ("&About"), and so does any
// key text after a tab. Expected lists have to spell both out.
QStringList actionTexts(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << a->text();
    return out;
}

} // namespace

// Qt Test runs initTestCase() once and init() before every test function and every data row. Each
// test builds its own previews, so the theme host and the application style are the state that
// carries over between them.
class TestInputsShowcase : public QObject {
    Q_OBJECT
private slots:
    // The application takes ownership of the style, so it is not deleted here. It is set before
    // the first widget is built.
    void initTestCase() { QApplication::setStyle(new material::MaterialStyle); }
    // Puts the light baseline back, since some tests end with the dark one applied and
    // decoratorDefaultReachesTheField() ends with a theme of its own.
    void init() { baseline(); }

    // The flag is the error expected on the fields that carry the rule. Empty text is the special
    // case: it has no 'a' either, yet must show no error. The match is case-sensitive.
    void textFieldErrorRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        QTest::newRow("hello") << "hello" << true;
        QTest::newRow("hello a") << "helloa" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("upper-case A does not count") << "HELLO A" << true;
    }
    // Looks the fields up by object name, "TextField1" to "TextField4", and feeds each the same
    // text. Only the first three carry the rule; the fourth must stay free of errors whatever it
    // is given.
    void textFieldErrorRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, error);
        TextFieldShowcase preview;
        for (int n = 1; n <= 4; ++n) {
            auto* f = preview.findChild<material::TextField*>(QStringLiteral("TextField%1").arg(n));
            QVERIFY(f);
            f->setText(QStringLiteral("x"));  // a change, so clearing is one too
            f->setText(text);
            // With "hello", fields 1 to 3 expect the error and field 4 does not (4 <= 3 is false).
            // With "helloa" the flag is false, so none of them do.
            const bool expected = n <= 3 && error;
            QCOMPARE(f->hasError(), expected);
            // The message must be empty when there is no error, so one left over from the "x" set
            // just before, which breaks the rule itself, is caught as well.
            QCOMPARE(f->errorText(), expected ? QStringLiteral("Any entry without an 'a' will trigger this error") : QString());
        }
    }

    // Pins the fixed look of the six fields without showing them. Changing a decoration or a text
    // in the showcase means changing it here too.
    void textFieldsAsBuilt()
    {
        TextFieldShowcase preview;
        QCOMPARE(preview.field(3)->decoration().prefixIcon, QStringLiteral("search"));
        QCOMPARE(preview.field(3)->decoration().suffixIcon, QStringLiteral("info"));
        // This reads the style after the theme and the field's own decoration are combined.
        // Focused and unfocused borders are expected to match, both black and 1.0 wide, so focus
        // must not alter this outline.
        const auto outline = preview.field(3)->resolvedStyle();
        QCOMPARE(outline.border, QColor(Qt::black));
        QCOMPARE(outline.focusedBorder, QColor(Qt::black));
        QCOMPARE(outline.borderWidth, 1.0);
        QCOMPARE(outline.focusedBorderWidth, 1.0);
        QCOMPARE(outline.radius, 4.0);
        QCOMPARE(preview.field(3)->decoration().labelGap, 4.0);
        QCOMPARE(preview.field(3)->effectiveBorder(), material::InputDecoration::Border::outline);
        QVERIFY(preview.field(2)->isFilled());
        QVERIFY(preview.field(4)->decoration().collapsed);
        // The hint is checked on the inner line edit's placeholder, which is where a collapsed
        // field has to put it.
        QCOMPARE(preview.field(4)->lineEdit()->placeholderText(), QStringLiteral("Hint: Collapsed TextField..."));
        QVERIFY(!preview.field(5)->isEnabled());
        QCOMPARE(preview.field(6)->text(), QStringLiteral("Disabled with text entry"));
        QCOMPARE(preview.field(5)->decoration().label, QStringLiteral("TextField - Disabled label"));
        // Typed text survives a theme change, and is never read as markup.
        preview.field(1)->setText(QStringLiteral("<b>bold</b>"));
        baseline(true);
        QCOMPARE(preview.field(1)->text(), QStringLiteral("<b>bold</b>"));
        // The accessible name is the label text, and it is read after the switch to dark so that a
        // restyle which drops it would fail.
        QCOMPARE(preview.field(1)->lineEdit()->accessibleName(), QStringLiteral("Label: Underline border by default if not defined"));
    }

    // The settings' null paddings become DecoratorDefault's values, and those reach the field.
    void decoratorDefaultReachesTheField_data()
    {
        QTest::addColumn<bool>("outline");
        QTest::addColumn<bool>("dense");
        QTest::newRow("outline") << true << false;
        QTest::newRow("outline dense") << true << true;
        QTest::newRow("underline") << false << false;
    }
    // Follows the padding the whole way: stored settings, controller, built theme, applied theme,
    // laid-out field. The expected numbers are asked of DecoratorDefault directly, so the test
    // holds no padding values of its own and keeps working if those defaults change.
    void decoratorDefaultReachesTheField()
    {
        QFETCH(bool, outline);
        QFETCH(bool, dense);
        MemoryStore store;
        // Both settings must be in the store before loadAll() reads it. The paddings are left out
        // on purpose, so the controller gets its defaults for them.
        store.put("inputDecoratorBorderType", outline ? scheme::QuilloInputBorderType::outline : scheme::QuilloInputBorderType::underline);
        store.put("inputDecoratorIsDense", dense);
        ThemeController controller(store);
        controller.loadAll();
        const material::Theme theme = quilloThemeLight(controller);
        ThemeHost::instance().apply(theme);
        DecoratorInput in;
        in.borderType = outline ? scheme::QuilloInputBorderType::outline : scheme::QuilloInputBorderType::underline;
        in.isDense = dense;
        // Fill and Material 3 are read back from the built theme and not assumed, so the expected
        // paddings are worked out for the same inputs the theme ended up with.
        in.isFilled = theme.inputDecoration.filled;
        in.useMaterial3 = theme.useMaterial3;
        const double start = DecoratorDefault(DecoratorDefault::start).padding(in);
        const double top = DecoratorDefault(DecoratorDefault::top).padding(in);
        const double end = DecoratorDefault(DecoratorDefault::end).padding(in);
        QCOMPARE(theme.inputDecoration.contentPadding.start, start);
        QCOMPARE(theme.inputDecoration.contentPadding.top, top);
        QCOMPARE(theme.inputDecoration.contentPadding.end, end);
        material::TextField field;
        // The width is fixed at 300 because the end padding below is measured from that edge.
        field.resize(300, field.sizeHint().height());
        field.show();
        const QRect r = field.lineEdit()->geometry();
        QCOMPARE(double(r.left()), start);
        // QRect::right() is left + width - 1, hence the extra 1. For example, a line edit at 12
        // with width 276 has right() 287, and 300 - 287 - 1 gives a gap of 12.
        QCOMPARE(double(300 - r.right() - 1), end);
        // Only a lower bound: the line edit may sit further down than the top padding, but not
        // higher. The half pixel allows for rounding to whole pixels.
        QVERIFY(r.top() - field.containerRect().top() >= top - 0.5);
    }

    // Builds the preview with and without its explanation header. The constructor flag may change
    // the heading only; both menu buttons must be there either way.
    void popupMenus()
    {
        PopupMenuButtonsShowcase preview(true);
        QCOMPARE(shownHeadings(&preview), QStringList{QStringLiteral("PopupMenuButton")});
        // findChildren() follows the order of the object tree, so the indexes below depend on the
        // order in which the showcase adds its buttons.
        auto buttons = preview.findChildren<material::PopupMenuButton*>();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->iconName(), QStringLiteral("more_vert"));
        QCOMPARE(actionTexts(buttons[0]->menu()),
                 (QStringList{"Option 1", "Option 2", "Option 3", "Option 4", "Option 5"}));
        QCOMPARE(buttons[1]->iconName(), QStringLiteral("more_horiz"));
        QCOMPARE(material::Tooltip::of(buttons[1])->text(), QStringLiteral("Show menu using\nListTile items"));
        QCOMPARE(actionTexts(buttons[1]->menu()), (QStringList{"Alarm", "Wood cabin", "Surveillance", "Water damage"}));
        for (QAction* a : buttons[1]->menu()->actions())
            QVERIFY(!a->icon().isNull());
        PopupMenuButtonsShowcase bare(false);
        QVERIFY(shownHeadings(&bare).isEmpty());
        QCOMPARE(bare.findChildren<material::PopupMenuButton*>().size(), 2);
    }

    // Covers three controls that report a choice in two ways: the button and the form field by
    // zero-based index, the menu by an entry's value. In each, a choice that names nothing falls
    // back to the first one.
    void dropdownsKeepTheirChoice()
    {
        DropDownButtonShowcase button(false);
        QVERIFY(shownHeadings(&button).isEmpty());
        QCOMPARE(button.button()->count(), 8);
        QCOMPARE(button.button()->itemText(7), QStringLiteral("8 DropdownButton"));
        QCOMPARE(button.button()->currentText(), QStringLiteral("1 DropdownButton"));
        QCOMPARE(button.button()->itemPadding(), 16);
        // Emitting the signal stands in for a user's pick without opening the popup. Indexes start
        // at 0 and the texts at 1, so 4 selects "5 DropdownButton".
        emit button.button()->activated(4);
        QCOMPARE(button.selected(), QStringLiteral("5 DropdownButton"));
        baseline(true);
        QCOMPARE(button.button()->currentText(), QStringLiteral("5 DropdownButton"));
        // An empty choice is a reset: both the stored selection and the shown text go back to the
        // first item.
        button.choose(QString());
        QCOMPARE(button.selected(), QStringLiteral("1 DropdownButton"));
        QCOMPARE(button.button()->currentText(), QStringLiteral("1 DropdownButton"));

        DropdownButtonFormFieldShowcase field(true);
        QCOMPARE(shownHeadings(&field), QStringList{QStringLiteral("DropdownButtonFormField")});
        QCOMPARE(field.field()->currentText(), QStringLiteral("1 DropdownButtonFormField"));
        emit field.field()->activated(2);
        QCOMPARE(field.selected(), QStringLiteral("3 DropdownButtonFormField"));
        // An index of -1 means no item. The showcase must turn it into the first entry and not
        // look up a text for it.
        emit field.field()->activated(-1);
        QCOMPARE(field.selected(), QStringLiteral("1 DropdownButtonFormField"));

        DropDownMenuShowcase menu(true);
        QCOMPARE(menu.menu()->text(), QStringLiteral("Alarm settings"));
        QCOMPARE(menu.menu()->entries().size(), 5);
        QVERIFY(!menu.menu()->entries().at(1).enabled);
        QCOMPARE(menu.menu()->entries().at(3).icon, QStringLiteral("camera_outdoor_rounded"));
        // The menu sends the entry's value, "four", while its face shows that entry's label,
        // "Surveillance view". The two are checked apart because selected() returns the value.
        emit menu.menu()->selected(QStringLiteral("four"));
        QCOMPARE(menu.selected(), QStringLiteral("four"));
        QCOMPARE(menu.menu()->text(), QStringLiteral("Surveillance view"));
        emit menu.menu()->selected(QString());
        QCOMPARE(menu.selected(), QStringLiteral("one"));
    }

    void searchPreview()
    {
        baseline();
        QWidget host;
        auto* lay = new QVBoxLayout(&host);
        // Created without a parent; adding it to the layout hands it to the host, which deletes it
        // at the end of the test.
        auto* preview = new SearchBarShowcase(true);
        lay->addWidget(preview);
        host.resize(500, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The preview's own theme frames no text field.
        const auto scoped = material::ThemeScope::overrideFor(preview);
        QVERIFY(scoped);
        QVERIFY(!scoped->inputDecoration.filled);
        QVERIFY(!scoped->inputDecoration.focusedHasBorder && !scoped->inputDecoration.unfocusedHasBorder);
        QCOMPARE(preview->layout()->contentsMargins(), QMargins(16, 16, 16, 16));
        auto* bar = preview->searchBar();
        QCOMPARE(bar->hintText(), QStringLiteral("Search using SearchBar"));
        QCOMPARE(bar->leadingIcon(), QStringLiteral("search"));
        // The voice button only swaps its icon.
        auto* voice = preview->voiceButton();
        QCOMPARE(material::Tooltip::of(voice)->text(), QStringLiteral("Voice search"));
        QCOMPARE(voice->iconName(), QStringLiteral("mic_off"));
        QCOMPARE(voice->selectedIconName(), QStringLiteral("mic"));
        voice->click();
        QVERIFY(preview->micSelected() && voice->isSelected());
        QVERIFY(!bar->isViewOpen());
        QCOMPARE(bar->text(), QString());
        // Typing opens the view; the typed text filters nothing.
        QTest::keyClicks(bar->lineEdit(), "zz");
        QVERIFY(bar->isViewOpen());
        QCOMPARE(bar->view()->rows().size(), 7);
        QCOMPARE(bar->view()->rows().at(0)->title(), QStringLiteral("item 0"));
        QCOMPARE(bar->view()->rows().at(6)->title(), QStringLiteral("item 6"));
        // Row 3 is "item 3", as rows count from 0. Picking it closes the view and replaces the
        // typed "zz" with the title.
        QTest::mouseClick(bar->view()->rows().at(3), Qt::LeftButton);
        QVERIFY(!bar->isViewOpen());
        QCOMPARE(bar->text(), QStringLiteral("item 3"));
    }

    void menuBar()
    {
        QWidget host;
        // The messenger is mounted on the host so that the Minify item's snack bar has a place to
        // appear; the spy below listens to this same one.
        material::PageMessenger::mount(&host, true);
        auto* lay = new QVBoxLayout(&host);
        auto* preview = new MenuBarShowcase(true);
        lay->addWidget(preview);
        host.resize(600, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(shownHeadings(preview), QStringList{QStringLiteral("MenuBar")});
        auto* bar = preview->menuBar();
        QStringList tops;
        for (QAction* a : bar->actions())
            tops << a->text();
        QCOMPARE(tops, (QStringList{"&File", "&Style", "&View"}));
        QMenu* file = bar->actions().at(0)->menu();
        // The middle entry, "File", is a submenu inside the File menu; the next check opens it
        // through its action.
        QCOMPARE(actionTexts(file), (QStringList{"&About", "File", "&Quit"}));
        QCOMPARE(actionTexts(file->actions().at(1)->menu()), (QStringList{"&Save now", "&Load now"}));
        QMenu* view = bar->actions().at(2)->menu();
        QCOMPARE(actionTexts(view), (QStringList{"&Disabled item", "Mi&nify"}));
        QVERIFY(!view->actions().at(0)->isEnabled());
        auto* messenger = material::PageMessenger::on(&host);
        // The spy must exist before the item is triggered, or the signal could be missed. The
        // check then polls, so the snack bar may also appear after a turn of the event loop.
        QSignalSpy shown(messenger, &material::PageMessenger::snackBarShown);
        view->actions().at(1)->trigger();
        QTRY_COMPARE(shown.count(), 1);
        auto* snack = shown.at(0).at(0).value<material::SnackBar*>();
        QCOMPARE(snack->text(), QStringLiteral("Minify!"));
        QCOMPARE(snack->durationMs(), 4000);
        // The local dump names the preview among the window's objects.
        QVERIFY(MenuBarShowcase::interfaceTree().contains(QStringLiteral("ostrivane::MenuBarShowcase")));
    }

    // Two context menus share one window, and the one built first holds the application-wide keys.
    // Keys are sent to an unrelated button to show that they work from anywhere, and the steps
    // build on each other: each check relies on the message state left by the one before.
    void contextMenuAndShortcuts()
    {
        QMainWindow window;
        // The about box opened further down needs an overlay host on this window.
        material::OverlayHost::mount(&window, true);
        int quits = 0;
        auto* quit = new QAction(QStringLiteral("Quit"), &window);
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        // Quit has the same application-wide reach as the preview's keys, so the count at the end
        // shows whether the preview took over or blocked a shortcut that belongs to the host.
        quit->setShortcutContext(Qt::ApplicationShortcut);
        window.addAction(quit);
        connect(quit, &QAction::triggered, [&quits] { ++quits; });
        auto* central = new QWidget;
        auto* lay = new QVBoxLayout(central);
        auto* elsewhere = new QPushButton(QStringLiteral("Another preview's button"));
        auto* preview = new MenuAnchorShowcase(true);
        auto* second = new MenuAnchorContextMenu;
        lay->addWidget(elsewhere);
        lay->addWidget(preview);
        lay->addWidget(second);
        window.setCentralWidget(central);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // Qt matches shortcuts against the active window, so sending keys before activation has
        // gone through would make the test flaky.
        QTRY_VERIFY(window.isActiveWindow());
        elsewhere->setFocus();
        MenuAnchorContextMenu* menu = preview->contextMenu();
        QVERIFY(menu->holdsShortcuts());
        QVERIFY(!second->holdsShortcuts());  // the registry was taken: the keys act on the first
        auto* message = menu->findChild<QLabel*>(QStringLiteral("message"));
        auto* last = menu->findChild<QLabel*>(QStringLiteral("lastSelected"));
        QCOMPARE(message->text(), QString());
        QCOMPARE(last->text(), QString());

        QTest::keyClick(elsewhere, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(menu->showingMessage());
        QCOMPARE(message->text(), QStringLiteral("The M3 MenuAnchor is cool!"));
        QCOMPARE(last->text(), QStringLiteral("Last Selected: Show Message"));
        menu->openMenuAt(QPoint(10, 10));
        // The third entry reads "Hide Message" because Ctrl+S has just shown the message. The part
        // after the tab is the key text in the platform's own notation, so it is built with
        // NativeText and not written out.
        QCOMPARE(actionTexts(menu->menu()).mid(0, 3),
                 (QStringList{"About", "Disabled item", QStringLiteral("Hide Message\t") + QKeySequence(Qt::CTRL | Qt::Key_H).toString(QKeySequence::NativeText)}));
        QVERIFY(!menu->menu()->actions().at(1)->isEnabled());
        // A real Ctrl+H on this action could make the key ambiguous with the registered one, and
        // Qt triggers neither when two shortcuts clash.
        QVERIFY(menu->menu()->actions().at(2)->shortcut().isEmpty());  // key text only
        QMenu* colors = menu->menu()->actions().at(3)->menu();
        QCOMPARE(menu->menu()->actions().at(3)->text(), QStringLiteral("Color"));
        QCOMPARE(colors->actions().size(), 3);
        menu->menu()->close();
        // Ctrl+S again hides: both message entries flip it.
        QTest::keyClick(elsewhere, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!menu->showingMessage());
        // The message was hidden, so Ctrl+H shows it. The last line still says "Hide Message",
        // since it names the entry that was used and not the outcome.
        QTest::keyClick(elsewhere, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(menu->showingMessage());
        QCOMPARE(last->text(), QStringLiteral("Last Selected: Hide Message"));
        // Red from the menu changes only the last line.
        menu->openMenuAt(QPoint(10, 10));
        // The submenu is taken again from the reopened menu, so nothing depends on actions of the
        // earlier one still being alive.
        colors = menu->menu()->actions().at(3)->menu();
        colors->actions().at(0)->trigger();
        QCOMPARE(last->text(), QStringLiteral("Last Selected: Red"));
        QVERIFY(menu->showingMessage());
        menu->menu()->close();
        QTest::keyClick(elsewhere, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(last->text(), QStringLiteral("Last Selected: Blue"));
        // About opens the about box on the overlay host.
        menu->activate(MenuAnchorContextMenu::MenuEntry::about);
        QTRY_VERIFY(window.findChild<material::AlertDialog*>());
        QCOMPARE(window.findChild<material::AlertDialog*>()->title(), QStringLiteral("MenuAnchor Demo"));
        // The host's Quit stays its own.
        QTest::keyClick(elsewhere, Qt::Key_Q, Qt::ControlModifier);
        // Exactly one: Ctrl+Q reached the host's action, and none of the earlier keys did.
        QCOMPARE(quits, 1);
        // A theme change takes the keys afresh, once; the second preview still holds none.
        baseline(true);
        QVERIFY(menu->holdsShortcuts());
        QVERIFY(!second->holdsShortcuts());
        // The last line has to change to Red here, which shows that the keys still act after being
        // registered again.
        QTest::keyClick(elsewhere, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(last->text(), QStringLiteral("Last Selected: Red"));
        // Gone with the preview: the keys do nothing and the registry is free again.
        delete preview;
        QVERIFY(material::ShortcutRegistry::instance().isEmpty());
        QTest::keyClick(elsewhere, Qt::Key_S, Qt::ControlModifier);
        // The second menu does not take over the freed keys by itself; it had found the registry
        // taken when it was built.
        QCOMPARE(second->showingMessage(), false);
        // Deleting a child removes it from its parent first, so the window does not delete it a
        // second time.
        delete second;
    }
};

// The .moc include after this is needed because the Q_OBJECT class is declared in a source file
// and not in a header.
OSTRIVANE_TEST_MAIN(TestInputsShowcase)
#include "test_inputs_showcase.moc"
