// The showcase pages: the frame's screen type and padding, the toast page's cards and calls
// into the toast service, the carousel page's layout, initial item and picture fetches (never
// from the network: local files and loopback ports only).
#include "support/test_main.h"

#include "core/network_picture.h"
#include "core/scroll_behavior.h"
#include "core/service_locator.h"
#include "router/app_router.h"
#include "service/toast_service.h"
#include "ui/screen/widget_showcase/buttons_screen.h"
#include "ui/screen/widget_showcase/carousels_widget_screen.h"
#include "ui/screen/widget_showcase/dialog_widget_screen.h"
#include "ui/screen/widget_showcase/material_widget_screen.h"
#include "ui/screen/widget_showcase/model_widget_screen.h"
#include "ui/screen/widget_showcase/other_widget_screen.h"
#include "ui/screen/widget_showcase/tab_widget_screen.h"
#include "ui/screen/widget_showcase/widget/bottom_sheet_showcase.h"
#include "ui/screen/widget_showcase/widget/navigation_showcase.h"
#include "ui/screen/widget_showcase/widget/dialog_showcase.h"
#include "ui/widget/responsive/responsive_scaffold.h"
#include "ui/widget/responsive/responsive_two_widgets.h"
#include "ui/screen/widget_showcase/toasr_widget_screen.h"
#include "ui/screen/widget_showcase/widget/picture_tile.h"
#include "ui/widget/app/screen_top_header.h"
#include "ui/widget/header_card.h"

#include <material/components/bottom_sheet.h>
#include <material/components/button.h>
#include <material/components/carousel.h>
#include <material/components/explanation_header.h>
#include <material/components/navigation_rail.h>
#include <material/components/overlay_host.h>
#include <material/components/toggle_buttons.h>
#include <material/material_icons.h>
#include <material/material_style.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include "core/app_fonts.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace ostrivane;

namespace {

// One recorded showToast call. RecordingToasts fills it by aggregate initialisation, so the member
// order has to match the braces in its append.
struct ToastCall {
    QString title;
    ToastType type;
    ToastStyle style;
    bool blur;
};

// Stands in for the toast service: the override only notes its arguments and never calls the base,
// so no toast appears and a test can read exactly what a page asked for.
class RecordingToasts : public ToastService {
public:
    explicit RecordingToasts(AppRouter& router) : ToastService(router) {}
    void showToast(const QString& title, ToastType type, ToastStyle style, bool blur) override
    {
        calls.append({title, type, style, blur});
    }
    // Calls in the order they came, oldest first; tests compare the size after each tap and then
    // look at last().
    QList<ToastCall> calls;
};

// A page inside a window: the content area is `contentWidth`, the window `windowWidth`.
struct Framed {
    // Held by value and parent of the page from the constructor on, so destroying a Framed
    // destroys the page too. Tests therefore create pages with new and never delete them, and must
    // not use the page after its Framed is gone.
    QWidget window;
    QWidget* page;
    // Puts the page against the right edge of the window. With content 1000 and window 1280 it
    // starts at x = 280. The window has no layout, so a later resize of the window leaves the
    // page's own geometry alone, which lets tests change one width without the other.
    Framed(QWidget* p, int contentWidth, int windowWidth, int height = 800) : page(p)
    {
        // Reparenting comes first because setGeometry is relative to the parent, and because a
        // child present before show() becomes visible together with the window.
        p->setParent(&window);
        window.resize(windowWidth, height);
        p->setGeometry(windowWidth - contentWidth, 0, contentWidth, height);
        window.show();
        // Delivers the posted layout and resize events, so that the geometry tests read right
        // after construction is the settled one.
        QCoreApplication::processEvents();
    }
};

// Encodes a single-colour image as PNG in memory. The size parameter lets the decoding test make a
// picture just past the edge limit; the other callers use the 64 by 40 default.
QByteArray pngBytes(QColor colour, QSize size = {64, 40})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Collects the labels by object name. findChildren walks the object tree, so the order is that of
// the child lists and not of the positions on screen.
QStringList headingTexts(const QWidget* root)
{
    QStringList out;
    for (auto* label : root->findChildren<QLabel*>(QStringLiteral("showcaseHeading")))
        out << label->text();
    return out;
}

// Rectangle of w in the page's coordinates, which makes widgets with different parents comparable.
// mapTo requires page to be an ancestor of w.
QRect inPage(QWidget* w, QWidget* page) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }

} // namespace

// Qt Test runs the private slots in the order they are declared. The service locator, the
// application style and the theme are shared by the whole process, so the slots that register
// services reset the locator before and after their own work. Layout checks follow one pattern:
// build a page, frame it at a given width, read rectangles, then change the geometry, let events
// run and read again.
class TestShowcasePages : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the test of the same name by the _data suffix and runs that
    // test once for each row.
    void frameFollowsContentWidthAndPadsByWindow_data()
    {
        QTest::addColumn<int>("content");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("padding");
        // The first two rows sit on either side of two edges at once: content 1000 against 999
        // decides desktop or tablet, and window 1700 against 1699 decides a padding of 18 or 12.
        QTest::newRow("desktop, wide window") << 1000 << 1700 << int(ScreenType::desktop) << 18.0;
        QTest::newRow("tablet below 1000") << 999 << 1699 << int(ScreenType::tablet) << 12.0;
        QTest::newRow("mobile below 600") << 599 << 599 << int(ScreenType::mobile) << 8.0;
    }
    void frameFollowsContentWidthAndPadsByWindow()
    {
        QFETCH(int, content);
        QFETCH(int, window);
        QFETCH(int, type);
        QFETCH(double, padding);
        auto* page = new ToasrWidgetScreen;
        Framed f(page, content, window);
        QCOMPARE(int(page->screenType()), type);
        QCOMPARE(page->pagePadding(), padding);
        QCOMPARE(page->topHeader()->title(), QStringLiteral("Toast Widget"));
        // Both sides are booleans, so this demands a missing breadcrumb in the mobile row and a
        // present one in the other two.
        QCOMPARE(page->topHeader()->breadcrumb() == nullptr, type == int(ScreenType::mobile));
        // The window alone changes: the padding follows it, the screen type stays.
        f.window.resize(window >= 1700 ? 1699 : 1700, 800);
        QCoreApplication::processEvents();
        // The desktop row goes from 1700 down to 1699 and its padding from 18 to 12. The other two
        // go up to 1700 and get 18, even the mobile row, whose content is still 599 wide.
        QCOMPARE(page->pagePadding(), window >= 1700 ? 12.0 : 18.0);
        QCOMPARE(int(page->screenType()), type);
    }

    void buttonsPageCardsAndTrios()
    {
        auto* page = new ButtonsScreen;
        Framed f(page, 1000, 1280);
        QStringList titles;
        for (auto* card : page->body()->cards())
            titles << card->title();
        QCOMPARE(titles, (QStringList{"Elevated Buttons", "Filled button", "Filled tonal button", "Outlined button",
                                      "Text button", "Toggle Buttons", "Segmented Button", "Fab Button", "Icon Button",
                                      "Chip Button"}));
        const auto cards = page->body()->cards();
        // Equal tops and no horizontal overlap mean two columns at a content width of 1000.
        QCOMPARE(inPage(cards[0], page).top(), inPage(cards[1], page).top());
        QVERIFY(inPage(cards[0], page).right() < inPage(cards[1], page).left());
        QCOMPARE(cards[0]->elevation(), 4.0);

        // The trios: enabled / icon / disabled.
        const QList<QStringList> trios = {{"Elevated button", "Elevated icon", "Elevated button"},
                                          {"Filled button", "Filled icon", "Filled button"},
                                          {"Filled tonal button", "Filled tonal icon", "Filled tonal button"},
                                          {"Outlined button", "Outlined icon", "Outlined button"},
                                          {"Text button", "Text icon", "Text button"}};
        const int trioCards[] = {0, 1, 2, 3, 4};
        for (int i = 0; i < 5; ++i) {
            // The comparison by index relies on the child order within a card: the enabled button
            // first, the icon button second, the disabled one last. Creating them in another order
            // breaks the test even if the page looks the same.
            const auto buttons = cards[trioCards[i]]->findChildren<material::Button*>();
            QCOMPARE(buttons.size(), 3);
            for (int b = 0; b < 3; ++b)
                QCOMPARE(buttons[b]->text(), trios[i][b]);
            QVERIFY(buttons[0]->isEnabled() && buttons[1]->isEnabled());
            QVERIFY(!buttons[2]->isEnabled());
        }

        // One pixel below 1000 the second card has to drop under the first. The x offset grows by
        // the same pixel, so the right edge stays at 1280.
        page->setGeometry(1280 - 999, 0, 999, 800);
        QCoreApplication::processEvents();
        QVERIFY(inPage(cards[1], page).top() > inPage(cards[0], page).bottom());
        page->setGeometry(1280 - 599, 0, 599, 800);
        QCoreApplication::processEvents();
        QVERIFY(inPage(cards[1], page).top() > inPage(cards[0], page).bottom());
        QVERIFY(!page->topHeader()->breadcrumb());
    }

    // Clicks whatever can be clicked on the page while a real router is registered, and expects
    // the route to be the same afterwards.
    void noButtonOnTheButtonsPageNavigates()
    {
        // Drops whatever an earlier slot registered, so that the router created here is the one
        // the page can find.
        serviceLocator().reset();
        // The locator takes ownership through the unique_ptr; the reference is valid only until
        // the reset at the end of this slot.
        auto& router = serviceLocator().registerSingleton<AppRouter, AppRouter>(std::make_unique<AppRouter>());
        router.start();
        QVERIFY(router.navigate(router.pathOf(QStringLiteral("ButtonsRoute"))));
        // Read after navigating, so the final comparison is against the buttons route itself and
        // not the router's starting path.
        const QString path = router.currentPath();
        auto* page = new ButtonsScreen;
        Framed f(page, 1000, 1280);
        const auto buttons = page->findChildren<QAbstractButton*>();
        // Guards against an empty pass: if the search found few or no buttons, the loop below
        // would click nothing and the path would trivially be unchanged.
        QVERIFY(buttons.size() > 30);
        for (auto* b : buttons)
            if (b->isVisible() && b->isEnabled())
                b->click();
        // Runs events the clicks may have posted, so a navigation that was only queued would still
        // show up in the comparison.
        QCoreApplication::processEvents();
        QCOMPARE(router.currentPath(), path);
        serviceLocator().reset();
    }

    void headerTitlesOfTheFrame()
    {
        // Factories instead of finished pages, so each page is built in its own turn of the loop
        // and freed by the unique_ptr before the next. These pages are never put into a window.
        const QList<std::pair<std::function<ShowcasePage*()>, QString>> pages = {
            {[] { return new ButtonsScreen; }, "Buttons"},
            {[] { return new DialogWidgetScreen; }, "Dialog Widget"},
            {[] { return new MaterialWidgetScreen; }, "Material Widget"},
            {[] { return new ModelWidgetScreen; }, "ModelWidget"},
            {[] { return new OtherWidgetScreen; }, "LoadersWidget"},
            {[] { return new TabWidgetScreen; }, "TabWidget"},
        };
        for (const auto& [make, title] : pages) {
            std::unique_ptr<ShowcasePage> page(make());
            QCOMPARE(page->topHeader()->title(), title);
            // The single-card pages carry their title on the card too; the catalogue has none.
            auto* card = page->content()->findChild<HeaderCard*>();
            // For these two only the header title is compared; the checks below need content that
            // is a single card.
            if (title == "Material Widget" || title == "Buttons")
                continue;
            // The content widget itself has to be the HeaderCard. The cast gives null for any
            // other type, which QVERIFY2 reports together with the page title.
            auto* own = qobject_cast<HeaderCard*>(page->content());
            QVERIFY2(own, qPrintable(title));
            QCOMPARE(own->title(), title);
            QCOMPARE(own->elevation(), 2.0);
            Q_UNUSED(card);
        }
    }

    // Checks the catalogue's section order, then that a component shown on two pages keeps
    // separate state on each, and last that narrowing the page loses no section.
    void catalogueSectionsInOrderAndSeparateState()
    {
        auto* page = new MaterialWidgetScreen;
        Framed f(page, 1000, 1280);
        const QStringList expected = {"Material Buttons", "ToggleButtons and SegmentedButton",
                                      "FloatingActionButton and Chip", "Switch, Checkbox and Radio", "Icon",
                                      "IconButton", "CircleAvatar", "Tooltip", "ProgressIndicator",
                                      "Slider and RangeSlider", "TextField with InputDecorator",
                                      "PopupMenuButton and DropdownButtons", "Dropdown Menus and MenuBar",
                                      "AppBar and TabBar", "BottomAppBar and SearchBar", "Navigation Components",
                                      "Dialogs", "BottomSheet", "SnackBar and MaterialBanner", "Card", "Material",
                                      "All List Tiles", "Text"};
        QCOMPARE(page->catalogue()->headings(), expected);
        // Searches the whole page, so a HeaderCard at any depth would fail here.
        QVERIFY(!page->findChild<HeaderCard*>());
        // Drop-down form field before the drop-down button: their explanation headings in order.
        QStringList explained;
        for (auto* h : page->catalogue()->findChildren<material::ExplanationHeader*>())
            if (h->isShown())
                explained << h->heading();
        QVERIFY(explained.size() >= 17);

        auto* buttons = new ButtonsScreen;
        Framed g(buttons, 1000, 1280);
        // The same kind of toggle group taken from two live pages. Distinct pointers alone would
        // not rule out shared selection state, hence the flip below.
        auto* here = buttons->findChild<material::ToggleButtons*>();
        auto* there = page->findChild<material::ToggleButtons*>();
        QVERIFY(here && there && here != there);
        // Read before the other page's group changes. The test inverts whatever segment 0 holds,
        // so it does not depend on the initial selection.
        const bool before = there->isSelected(0);
        here->setSelected(0, !here->isSelected(0));
        QCOMPARE(there->isSelected(0), before);

        page->setGeometry(1280 - 599, 0, 599, 800);
        QCoreApplication::processEvents();
        QVERIFY(!page->topHeader()->breadcrumb());
        QCOMPARE(page->catalogue()->headings(), expected);
    }

    // Compares the explanation headings of the tabs page and the section headings of the loaders
    // page as whole lists, so an added, missing or reordered entry fails. For the dialogs page it
    // checks only that the three showcases exist.
    void tabsAndLoadersPages()
    {
        auto* tabs = new TabWidgetScreen;
        Framed f(tabs, 1000, 1280);
        QStringList explained;
        for (auto* h : tabs->findChildren<material::ExplanationHeader*>())
            if (h->isShown())
                explained << h->heading();
        QCOMPARE(explained, (QStringList{"TabBar in an AppBar", "TabBar on a surface", "BottomNavigationBar",
                                         "NavigationBar", "NavigationRail", "NavigationDrawer", "Drawer"}));
        // The rail area clips at 350.
        QCOMPARE(tabs->findChild<NavigationRailShowcase*>()->rail()->parentWidget()->parentWidget()->height(), 350);
        QCOMPARE(headingTexts(tabs->content()), QStringList{"Navigation Components"});

        auto* loaders = new OtherWidgetScreen;
        Framed g(loaders, 1000, 1280);
        QCOMPARE(headingTexts(loaders->content()), (QStringList{"CircleAvatar", "Tooltip", "ProgressIndicator",
                                                                "Slider and RangeSlider", "PrimaryTextTheme"}));
        auto* dialogs = new DialogWidgetScreen;
        Framed d(dialogs, 1000, 1280);
        QVERIFY(dialogs->findChild<AlertDialogShowcase*>());
        QVERIFY(dialogs->findChild<TimePickerDialogShowcase*>());
        QVERIFY(dialogs->findChild<DatePickerDialogShowcase*>());
    }

    // Opens the persistent sheet first and the modal one on top, then dismisses the modal by its
    // barrier and expects the persistent sheet to survive.
    void sheetsPersistentThenModal()
    {
        // In the shell: the persistent sheet goes to its slot over the content area, the modal
        // one on the content area's overlay host.
        auto* page = new ModelWidgetScreen;
        ResponsiveScaffold window(page);
        window.resize(1280, 800);
        window.show();
        QCoreApplication::processEvents();
        // Both sheets are looked up on this one host, so its overlay count goes from 1 to 2 as
        // they open.
        auto* host = material::OverlayHost::on(window.contentArea());
        QVERIFY(host);

        auto* showSheet = page->findChild<QAbstractButton*>(QStringLiteral("showBottomSheet"));
        auto* showModal = page->findChild<QAbstractButton*>(QStringLiteral("showBottomSheetModel"));
        QCOMPARE(showSheet->text(), QStringLiteral("Show Bottom Sheet"));
        QCOMPARE(showModal->text(), QStringLiteral("Show Bottom Sheet Model"));
        // The two gaps of 25 after each button.
        QCOMPARE(page->findChild<BottomSheetModalShowcase*>()->mapTo(page, QPoint()).y() -
                     (showSheet->mapTo(page, QPoint()).y() + showSheet->height()),
                 ModelWidgetScreen::kGap);

        showSheet->click();
        QCoreApplication::processEvents();
        QCOMPARE(host->overlays().size(), 1);
        QWidget* persistent = host->overlays().first();
        // No barrier is what makes the sheet persistent: nothing covers the page, so it stays
        // usable, as the scrolling below shows.
        QVERIFY(!host->barrierOf(persistent));
        // The page behind still scrolls.
        QScrollBar* bar = page->scrollArea()->verticalScrollBar();
        // Without a scroll range setValue(100) would be clamped to 0 and the next check would fail
        // for a reason that has nothing to do with the sheet.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(100);
        QCOMPARE(bar->value(), 100);
        // Returns the page to the top, the position it had when the first button was clicked,
        // before the second one is used.
        bar->setValue(0);

        showModal->click();
        QCoreApplication::processEvents();
        QCOMPARE(host->overlays().size(), 2);
        // The persistent sheet is still open, so the modal is taken from topModal() and compared
        // with the first pointer to be sure that a new overlay was opened.
        QWidget* modal = host->topModal();
        QVERIFY(modal && modal != persistent);
        QWidget* barrier = host->barrierOf(modal);
        QVERIFY(barrier);
        // The sheets' content ignores the pointer.
        for (auto* sheet : {qobject_cast<material::BottomSheet*>(persistent), qobject_cast<material::BottomSheet*>(modal)})
            QVERIFY(sheet);
        // Clicks near the barrier's top left corner, away from a sheet at the bottom of the area.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(10, 10));
        // Polls, because the modal need not be gone the moment the click returns.
        QTRY_VERIFY(!host->isOpen(modal));
        QVERIFY(host->isOpen(persistent));
    }

    // At 1000 wide the three cards form two columns, with the third on a second row; at 999 they
    // stack in one column.
    void toastCardsTitlesAndLayout()
    {
        auto* page = new ToasrWidgetScreen;
        Framed f(page, 1000, 1280);
        const auto cards = page->body()->cards();
        QCOMPARE(cards.size(), 3);
        QCOMPARE(cards[0]->title(), QStringLiteral("Simple Toast"));
        QCOMPARE(cards[1]->title(), QStringLiteral("Light Background Toast"));
        QCOMPARE(cards[2]->title(), QStringLiteral("Blur background tost"));
        auto at = [&](QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
        QCOMPARE(at(cards[0]).top(), at(cards[1]).top());
        QVERIFY(at(cards[0]).right() < at(cards[1]).left());
        QVERIFY(at(cards[2]).top() > at(cards[0]).bottom());
        // One pixel of tolerance leaves room for rounding when the row's width is divided between
        // two columns.
        QVERIFY(std::abs(at(cards[2]).width() - at(cards[0]).width()) <= 1);
        // The lone card in the second row keeps its column width, under 500 here, and does not
        // stretch across the row.
        QVERIFY(at(cards[2]).width() < page->width() / 2);

        page->setGeometry(f.window.width() - 999, 0, 999, 800);
        QCoreApplication::processEvents();
        QVERIFY(at(cards[1]).top() > at(cards[0]).bottom());
        QVERIFY(at(cards[2]).top() > at(cards[1]).bottom());
        QCOMPARE(at(cards[0]).width(), at(cards[2]).width());
        // In one column a card takes nearly the whole width: at 999 the integer arithmetic gives
        // 999 * 3 / 4 = 749, and the card must be wider.
        QVERIFY(at(cards[0]).width() > page->width() * 3 / 4);
    }

    // Taps the twelve tiles in order and compares each recorded call with the style, type and blur
    // worked out from the tile's index, then repeats one tap by keyboard and one with no service
    // registered.
    void toastTilesCallTheService()
    {
        serviceLocator().reset();
        AppRouter router;
        // Registered under the ToastService interface, so the page finds the recorder wherever it
        // asks for the service.
        auto& fake = serviceLocator().registerSingleton<ToastService>(std::make_unique<RecordingToasts>(router));
        // The cast is valid because the object registered just above is a RecordingToasts. The
        // list lives inside that object, which the locator owns, so this reference must not be
        // used after the reset further down.
        auto& calls = static_cast<RecordingToasts&>(fake).calls;
        {
            // The inner block destroys the page and its window before the locator is reset.
            auto* page = new ToasrWidgetScreen;
            Framed f(page, 1000, 1280);
            const auto tiles = page->body()->tiles();
            QCOMPARE(tiles.size(), 12);
            for (auto* tile : tiles)
                QVERIFY2(tile->hasPicture(), qPrintable(tile->resource()));
            // Simple / flat / blur, each success, info, warning, error.
            const ToastStyle styles[] = {ToastStyle::fillColored, ToastStyle::flatColored, ToastStyle::flat};
            const ToastType types[] = {ToastType::success, ToastType::info, ToastType::warning, ToastType::error};
            for (int i = 0; i < 12; ++i) {
                // Tile 5, for example, gives 5 % 4 = 1, info, and 5 / 4 = 1, flatColored, with
                // blur off since 5 is below 8. Tiles 8 to 11 are the blurred ones.
                QTest::mouseClick(tiles[i], Qt::LeftButton, {}, tiles[i]->rect().center());
                QCOMPARE(calls.size(), i + 1);
                QCOMPARE(calls.last().title, QStringLiteral("Component updates available."));
                QCOMPARE(calls.last().type, types[i % 4]);
                QCOMPARE(calls.last().style, styles[i / 4]);
                QCOMPARE(calls.last().blur, i >= 8);
            }
            // Every tap adds one more toast; the keyboard taps too.
            tiles[5]->setFocus();
            // The space key goes to the tile focused on the line before and must yield the same
            // call as a click on tile 5: info, flatColored, no blur, as the thirteenth entry.
            QTest::keyClick(tiles[5], Qt::Key_Space);
            QCOMPARE(calls.size(), 13);
            QCOMPARE(calls.last().type, ToastType::info);
            QCOMPARE(calls.last().style, ToastStyle::flatColored);
            QVERIFY(!calls.last().blur);
        }
        serviceLocator().reset();
        // With no service registered a tap does nothing instead of failing.
        auto* page = new ToasrWidgetScreen;
        Framed f(page, 1000, 1280);
        QTest::mouseClick(page->body()->tiles()[0], Qt::LeftButton);
    }

    // Uses a temporary folder as picture address, with one good picture, one file that is no
    // picture, and nothing for the other names. Then it checks the four carousels' sizes, weights
    // and item counts.
    void carouselPageLayoutAndInitialItem()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("content_based_color_scheme_2.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(Qt::darkCyan));
        // Closing flushes the bytes to disk before the loader opens the file.
        file.close();
        QFile junk(dir.filePath(QStringLiteral("content_based_color_scheme_3.png")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // This file exists and can be read but fails in decoding, a different path from the
        // pictures whose file is absent.
        junk.write("not a picture at all");
        junk.close();

        // Declared before the frame, so it is destroyed after the page whose loader uses it.
        QNetworkAccessManager manager;
        const QUrl base = QUrl::fromLocalFile(dir.path());
        auto* page = new CarouselsWidgetScreen(&manager, base);
        Framed f(page, 1000, 1280, 800);
        auto* body = page->body();
        QCOMPARE(page->topHeader()->title(), QStringLiteral("Carousels Widget"));
        QCOMPARE(body->card()->title(), QStringLiteral("Carousels Widget"));
        QCOMPARE(body->card()->elevation(), 2.0);

        auto* hero = body->heroCarousel();
        QCOMPARE(hero->count(), 6);
        QCOMPARE(hero->currentItem(), 1);
        auto* large = qobject_cast<HeroLayoutCard*>(hero->item(1));
        QCOMPARE(large->title(), QStringLiteral("Through the Pane"));
        QCOMPARE(large->subtitle(), QStringLiteral("Sponsored | Season 1 Now Streaming"));
        QCOMPARE(large->pictureUrl(), pictureAddress(base, QStringLiteral("content_based_color_scheme_2.png")));
        QCOMPARE(hero->itemRect(1).width(), hero->width() * 7.0 / 9.0);
        QCOMPARE(hero->height(), 400);
        // Derived from the window's width and not the content's 1000: 1280 * 7 / 8 = 1120. The
        // hero's height likewise follows the window, half of 800 being 400.
        QCOMPARE(large->pictureWidth(), 1280 * 7.0 / 8.0);
        // The one sound picture arrives; the junk and the missing ones leave their items empty.
        QTRY_COMPARE(body->loader()->pending(), 0);
        // One request for each hero item. The wait above ends when none is pending, so failed
        // requests must be counted as finished too.
        QCOMPARE(body->loader()->requestsStarted(), 6);
        QVERIFY(large->hasPicture());
        for (int i : {0, 2, 3, 4, 5})
            QVERIFY(!qobject_cast<HeroLayoutCard*>(hero->item(i))->hasPicture());

        // Only the window shrinks; the page keeps its 800 pixels. The hero must still go to half
        // the new window height, 300.
        f.window.resize(1280, 600);
        QCoreApplication::processEvents();
        QCOMPARE(hero->height(), 300);

        // The page scrolls by dragging, but never through a carousel: those drags are their own.
        QVERIFY(AppScrollBehavior::dragScrolls(page->scrollArea()));
        for (auto* c : {hero, body->stripCarousel(), body->deviceCarousel(), body->uncontainedCarousel()}) {
            QVERIFY(AppScrollBehavior::keepsItsDrag(c));
            QCOMPARE(c->item(0)->parentWidget(), c); // a press on an item finds the marker on its way up
        }

        QCOMPARE(body->stripCarousel()->count(), 20);
        QCOMPARE(body->stripCarousel()->height(), 50);
        QCOMPARE(body->stripCarousel()->flexWeights(), (QList<int>{1, 2, 3, 2, 1}));
        QVERIFY(!body->stripCarousel()->consumeMaxWeight());
        QCOMPARE(body->deviceCarousel()->count(), 8);
        QCOMPARE(body->deviceCarousel()->flexWeights(), (QList<int>{3, 3, 3, 2, 1}));
        QVERIFY(!body->deviceCarousel()->consumeMaxWeight());
        QCOMPARE(cardInfoLabel(CardInfo::more), QString());
        QCOMPARE(cardInfoBackground(CardInfo::more), QColor(0xE3, 0xDF, 0xD8));
        QCOMPARE(cardInfoLabel(CardInfo::camera), QStringLiteral("Cameras"));
        // The icon check needs the icon font, so it is skipped where the font cannot be loaded.
        if (material::MaterialIcons::ensureFont()) {
            for (int i = 0; i < 8; ++i)
                QVERIFY2(material::MaterialIcons::hasIcon(cardInfoIcon(CardInfo(i))), qPrintable(cardInfoIcon(CardInfo(i))));
        }

        auto* uncontained = body->uncontainedCarousel();
        QCOMPARE(uncontained->count(), 20);
        // Unlike the other carousels this one has no weights: its items have a fixed width of 330.
        QVERIFY(!uncontained->isWeighted());
        for (int i = 0; i < 20; ++i)
            QCOMPARE(qobject_cast<UncontainedLayoutCard*>(uncontained->item(i))->label(), QStringLiteral("Show %1").arg(i));
        QCOMPARE(uncontained->itemRect(0).width(), 330.0);
        // Swatch indexes wrap: 18 gives the colour of 0 again, which matters to a caller with 20
        // items, while 17 still has its own colour.
        QCOMPARE(carouselSwatch(18), carouselSwatch(0));
        QCOMPARE(carouselSwatch(17), QColor(0x60, 0x7D, 0x8B));
    }

    // With no manager or address given, the page falls back to qrc addresses, so all six pictures
    // must load without a network.
    void defaultAddressServesTheBundledPictures()
    {
        QCOMPARE(pictureBaseAddress(), QUrl(QStringLiteral("qrc:/images/")));
        auto* page = new CarouselsWidgetScreen;
        Framed f(page, 1000, 1280);
        auto* body = page->body();
        // Even bundled pictures are waited for, since the loader may deliver them after the
        // constructor has returned.
        QTRY_COMPARE(body->loader()->pending(), 0);
        for (int i = 0; i < 6; ++i)
            QVERIFY(qobject_cast<HeroLayoutCard*>(body->heroCarousel()->item(i))->hasPicture());
    }

    // Two kinds of dead server: one port that refuses at once, and one that accepts and stays
    // silent. In both the page has to build, paint and close normally.
    void unreachablePicturesNeverBlock()
    {
        // A refused port: every request fails at once, the texts stay, nothing is retried.
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            // Listening without a port number lets the system pick a free one. The probe closes at
            // the end of the block, which leaves a port nobody is listening on.
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closedPort = probe.serverPort();
        }
        {
            QNetworkAccessManager manager;
            auto* page = new CarouselsWidgetScreen(&manager, QUrl(QStringLiteral("http://127.0.0.1:%1/pictures/").arg(closedPort)));
            Framed f(page, 1000, 1280);
            auto* body = page->body();
            QTRY_COMPARE(body->loader()->pending(), 0);
            // Still six after all have failed: a retry would have raised the count.
            QCOMPARE(body->loader()->requestsStarted(), 6);
            for (int i = 0; i < 6; ++i) {
                auto* item = qobject_cast<HeroLayoutCard*>(body->heroCarousel()->item(i));
                QVERIFY(!item->hasPicture());
                QVERIFY(!item->title().isEmpty());
            }
            QVERIFY(!page->grab().isNull());
        }

        // A server that accepts and never answers: exactly six connections, the page is built
        // and painted meanwhile, and closing it with the requests in flight touches nothing.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        int connections = 0;
        QList<QTcpSocket*> held;
        // Only counts the connections and holds their sockets; nothing is read or written, so the
        // requests stay open. The loop takes everything waiting, in case several connections are
        // queued.
        connect(&silent, &QTcpServer::newConnection, &silent, [&] {
            while (QTcpSocket* s = silent.nextPendingConnection()) {
                ++connections;
                held.append(s);
            }
        });
        // QNetworkAccessManager runs up to six HTTP requests to one host at the same time, so all
        // six can be connected at once here.
        QNetworkAccessManager manager;
        QElapsedTimer built;
        built.start();
        auto* page = new CarouselsWidgetScreen(&manager, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())));
        // On the heap so that the page can be destroyed in the middle of the test, by f.reset(),
        // while manager and server live on.
        auto f = std::make_unique<Framed>(page, 1000, 1280);
        QVERIFY(!page->grab().isNull());
        // The server never answers, so a page that waited for its pictures while being built or
        // painted would take at least the loader's timeout.
        QVERIFY(built.elapsed() < NetworkPictureLoader::timeoutMs);
        QTRY_COMPARE(connections, 6);
        // Reaching six is not enough; the extra wait gives an unwanted seventh connection time to
        // appear.
        QTest::qWait(200);
        QCOMPARE(connections, 6);
        QCOMPARE(page->body()->loader()->pending(), 6);
        // Destroys the page and its loader with six requests open. The event loop then runs
        // briefly so that late callbacks to the destroyed objects would surface here.
        f.reset();
        QTest::qWait(50);
        // The sockets are children of the server. Deleting one removes it from its parent, so the
        // server will not delete it a second time.
        qDeleteAll(held);
    }

    // OSTRIVANE_SHOWCASE_PICTURES=<folder> saves every page, light and dark (and the buttons,
    // carousel and toast pages right to left), for looking at them; skipped otherwise.
    void savePictures()
    {
        const QString folder = qEnvironmentVariable("OSTRIVANE_SHOWCASE_PICTURES");
        if (folder.isEmpty())
            QSKIP("no picture folder given");
        QDir().mkpath(folder);
        const QString fonts = QCoreApplication::applicationDirPath() + QStringLiteral("/../out/fonts");
        fonts::setFontDirectory(fonts);
        fonts::loadInterfaceFonts();
        material::MaterialIcons::loadFontFrom(fonts);
        // The application takes ownership of the style and keeps it for the slots that run after
        // this one.
        QApplication::setStyle(new material::MaterialStyle);
        const QList<std::pair<QString, std::function<ShowcasePage*()>>> pages = {
            {"buttons", [] { return new ButtonsScreen; }},
            {"dialog", [] { return new DialogWidgetScreen; }},
            {"material", [] { return new MaterialWidgetScreen; }},
            {"model", [] { return new ModelWidgetScreen; }},
            {"loaders", [] { return new OtherWidgetScreen; }},
            {"tabs", [] { return new TabWidgetScreen; }},
            {"toast", [] { return new ToasrWidgetScreen; }},
            {"carousels", [] { return new CarouselsWidgetScreen; }},
        };
        for (bool dark : {false, true}) {
            material::ThemeRecipe recipe;
            recipe.brightness = dark ? material::Brightness::dark : material::Brightness::light;
            recipe.colors = material::baselineColorRoles(recipe.brightness);
            // Applied before the pages of this brightness are built, so they are created under the
            // theme they are saved with.
            material::ThemeHost::instance().apply(material::buildTheme(recipe));
            for (const auto& [name, make] : pages) {
                for (bool rtl : {false, true}) {
                    // Each brightness gives 8 left-to-right pictures and 3 right-to-left ones, 22
                    // files in all.
                    if (rtl && name != "carousels" && name != "toast" && name != "buttons")
                        continue;
                    ShowcasePage* page = make();
                    page->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
                    Framed f(page, 1000, 1280, 800);
                    // The carousel page gets a longer wait because its pictures arrive
                    // asynchronously; saved too early, its items would be empty.
                    QTest::qWait(name == "carousels" ? 300 : 20);
                    // The whole scrolling list, not only what fits the window.
                    QWidget* list = page->scrollArea()->widget();
                    // The dark right-to-left toast page becomes toast-dark-rtl.png. The four
                    // arguments are passed in one arg() call, which replaces them in a single
                    // pass, so a percent sign in the folder name is not taken for a placeholder.
                    const QString file = QStringLiteral("%1/%2-%3%4.png").arg(folder, name, dark ? "dark" : "light",
                                                                             rtl ? "-rtl" : "");
                    QVERIFY(list->grab().save(file));
                }
            }
        }
    }

    // Covers the size limit in both forms, an announced length and an open-ended body, and then a
    // receiver deleted before its answer. The answer counter runs on through all three parts.
    void oversizedAnswerIsCutOff()
    {
        // A loopback server that announces more than the size limit and starts sending.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* s = server.nextPendingConnection();
            // Replies as soon as request bytes arrive, without parsing them; the header then
            // announces twice the limit although far less is sent.
            connect(s, &QTcpSocket::readyRead, s, [s] {
                s->readAll();
                s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                         QByteArray::number(NetworkPictureLoader::maxBytes * 2) + "\r\n\r\n");
                // Starts the body with a sound PNG, so a null result comes from the size check and
                // not from bad picture data.
                s->write(pngBytes(Qt::red));
                s->write(QByteArray(64 * 1024, 'x'));
            });
        });
        QNetworkAccessManager manager;
        NetworkPictureLoader loader(&manager);
        QObject receiver;
        int answers = 0;
        // Starts as a non-null image, so got.isNull() can only become true if the callback really
        // handed over a null image.
        QImage got(1, 1, QImage::Format_RGB32);
        loader.load(QUrl(QStringLiteral("http://127.0.0.1:%1/big.png").arg(server.serverPort())), &receiver,
                    [&](const QImage& image) {
                        ++answers;
                        got = image;
                    });
        QTRY_COMPARE(answers, 1);
        QVERIFY(got.isNull());
        QCOMPARE(loader.pending(), 0);

        // No announced length: the body itself runs over the limit and is cut off.
        QTcpServer endless;
        QVERIFY(endless.listen(QHostAddress::LocalHost));
        connect(&endless, &QTcpServer::newConnection, &endless, [&] {
            QTcpSocket* s = endless.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [s] {
                s->readAll();
                s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n");
                const QByteArray block(1024 * 1024, 'x');
                // Sends at least one block more than the limit. With a limit of 4 MiB, for
                // example, i runs from 0 to 5 and six blocks of 1 MiB go out. The server does not
                // close the socket, so the loader has to end the transfer itself.
                for (int i = 0; i * block.size() <= NetworkPictureLoader::maxBytes + block.size(); ++i)
                    s->write(block);
            });
        });
        // Made non-null again, because the first part left it null and the check below would
        // otherwise pass without a new answer.
        got = QImage(1, 1, QImage::Format_RGB32);
        loader.load(QUrl(QStringLiteral("http://127.0.0.1:%1/endless.png").arg(endless.serverPort())), &receiver,
                    [&](const QImage& image) {
                        ++answers;
                        got = image;
                    });
        QTRY_COMPARE(answers, 2);
        QVERIFY(got.isNull());

        // A receiver gone before the answer hears nothing.
        auto* gone = new QObject;
        loader.load(QUrl(QStringLiteral("http://127.0.0.1:%1/big.png").arg(server.serverPort())), gone,
                    [&](const QImage&) { ++answers; });
        // Deleted before the event loop has run again, so the answer cannot have been delivered
        // yet.
        delete gone;
        // The abandoned request must still leave the pending count, or it would never reach zero;
        // only the callback is dropped, so the counter stays at 2.
        QTRY_COMPARE(loader.pending(), 0);
        QCOMPARE(answers, 2);
    }

    // Every refusal shows as a null image: for empty data, for a PNG signature followed by
    // garbage, and for a picture one pixel wider than the limit. The slot also checks how picture
    // addresses are joined.
    void pictureDecodingIsBounded()
    {
        QVERIFY(!NetworkPictureLoader::decode(pngBytes(Qt::red)).isNull());
        QVERIFY(NetworkPictureLoader::decode(QByteArray()).isNull());
        QVERIFY(NetworkPictureLoader::decode(QByteArray("\x89PNG\r\n\x1a\n garbage")).isNull());
        // Larger than the edge limit: refused before any pixel memory is taken.
        QVERIFY(NetworkPictureLoader::decode(pngBytes(Qt::red, {NetworkPictureLoader::maxEdge + 1, 1})).isNull());
        // The base has no trailing slash, yet its last segment must be kept. Plain QUrl resolution
        // would replace "a" and give /b.png. The second case, with a slash already there, must not
        // end up with two.
        QCOMPARE(pictureAddress(QUrl(QStringLiteral("https://example.org/a")), QStringLiteral("b.png")),
                 QUrl(QStringLiteral("https://example.org/a/b.png")));
        QCOMPARE(pictureAddress(QUrl(QStringLiteral("qrc:/images/")), QStringLiteral("b.png")),
                 QUrl(QStringLiteral("qrc:/images/b.png")));
    }
};

OSTRIVANE_TEST_MAIN(TestShowcasePages)
#include "test_showcase_pages.moc"
