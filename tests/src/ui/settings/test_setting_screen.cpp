// The settings page on a real controller and box: layout by width, the enabling rule, the
// preview radius, every control writing its key and changing the live theme, keyboard use,
// slider drags under the drag-to-scroll behaviour, and screenshots.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"
#include "settings_support.h"

#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "core/scroll_behavior.h"
#include "ui/screen/settings/setting_screen.h"
#include "ui/screen/settings/widget/global_radius_widget.h"
#include "ui/screen/settings/widget/shape_radius_widget.h"
#include "ui/widget/header_card.h"
#include "ui/widget/responsive/responsive_two_widgets.h"
#include "ui/widget/universal/enum_popup_menu.h"
#include "ui/widget/universal/test_adaptive_response.h"

#include <material/components/list_tile.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/theme_fade.h>
#include <material/theme_host.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace ostrivane;
using universal::SliderListTileReveal;

using settingstest::connectRoot;

namespace {

// The application root's part that matters here: both themes built and one applied at every
// notification.
struct Page {
    // The body is given its screen type, worked out from the same width as the window, so the two
    // have to stay in step. Events are processed after the window is exposed, so that pending
    // layout work is done before a test reads sizes or positions.
    explicit Page(ThemeController& c, int width = 1280, int height = 800)
    {
        window.resize(width, height);
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        body = new SettingInsideWidget(c, screenTypeForWidth(width));
        l->addWidget(body);
        window.show();
        QTest::qWaitForWindowExposed(&window);
        QCoreApplication::processEvents();
    }
    GlobalRadiusWidget* global() const { return body->shapeCard()->globalRadius(); }
    QWidget window;
    // Owned by the window through its layout; this is only a pointer for access.
    SettingInsideWidget* body;
};

} // namespace

// The tests share one order: load the controller, make the starting changes, connect the root so
// that later changes reach the theme, and only then build the page. A page must be gone before the
// store is restarted, as it refers to the controller it was given.
class TestSettingScreen : public QObject {
    Q_OBJECT

private slots:
    void cardsStackBelow600()
    {
        themetest::Store store;
        store.controller->loadAll();
        connectRoot(*store.controller, this);
        // One width on each side of the breakpoint, so a limit that is off by one fails in one of
        // the two passes.
        for (int w : {599, 600}) {
            QWidget host;
            host.resize(w, 800);
            auto* l = new QVBoxLayout(&host);
            l->setContentsMargins(0, 0, 0, 0);
            auto* screen = new SettingScreen;
            l->addWidget(screen);
            QVERIFY(!screen->body());  // no registered controller: header only
            // The screen made no body of its own, so one is built here on the test's controller
            // and placed below the header.
            auto* body = new SettingInsideWidget(*store.controller, screenTypeForWidth(w));
            l->addWidget(body);
            host.show();
            QCoreApplication::processEvents();
            QCOMPARE(body->screenType(), w < 600 ? ScreenType::mobile : ScreenType::tablet);
            QWidget* shape = body->shapeCard();
            QWidget* appBar = body->appBarCardSlot()->parentWidget();
            // Stacked means that the second card starts at the lower edge of the first, with one
            // pixel allowed for an overlap. Side by side means that both start at the same height.
            if (w < 600) QVERIFY(appBar->y() >= shape->y() + shape->height() - 1);
            else QCOMPARE(appBar->y(), shape->y());
        }
    }

    void disabledControlsShowTheirDefaults_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::newRow("M3") << true;
        QTest::newRow("M2") << false;
    }

    void disabledControlsShowTheirDefaults()
    {
        QFETCH(bool, m3);
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        // A width of 2 is stored before the component themes are turned off. The label must then
        // read "1 dp", and only after they are turned on again "2.0 dp".
        c.setThinBorderWidth(2.0, false);
        c.setUseMaterial3(m3, false);
        c.setUseSubThemes(false, false);
        connectRoot(c, this);
        Page page(c);
        GlobalRadiusWidget* g = page.global();
        for (SliderListTileReveal* s : {g->globalRadius(), g->adaptiveRadius(), g->standardWidth(), g->thickerWidth()}) {
            QVERIFY(!s->isEnabled());
            // All four sliders stand on their lowest step, including the one with a stored width
            // of 2.
            QCOMPARE(s->slider()->value(), s->steps().sliderMin());
        }
        QVERIFY(!g->adaptiveResponse()->isEnabled());
        QVERIFY(!g->outlineBorders()->isEnabled());
        QCOMPARE(g->globalRadius()->valueText(), m3 ? QStringLiteral("default\nM3 values") : QStringLiteral("default\n4 dp"));
        QCOMPARE(g->adaptiveRadius()->valueText(), m3 ? QStringLiteral("default\nM3 values") : QStringLiteral("default\n4 dp"));
        QCOMPARE(g->standardWidth()->valueText(), QStringLiteral("default\n1 dp"));
        QCOMPARE(g->thickerWidth()->valueText(), QStringLiteral("default\n1 & 2 dp"));
        // No radius in effect: 4 under M2 without component themes, 12 with M3.
        for (ShapePreview* p : page.body->shapeCard()->previews()) QCOMPARE(p->targetRadius(), m3 ? 12.0 : 4.0);

        // Component themes on: the values show; the adaptive slider waits for a response.
        c.setUseSubThemes(true);
        QVERIFY(g->globalRadius()->isEnabled());
        // The same label is expected for both rows: with component themes on, the M2 row no longer
        // shows 4 dp.
        QCOMPARE(g->globalRadius()->valueText(), QStringLiteral("default\nM3 values"));
        c.setDefaultRadius(20.0);
        QCOMPARE(g->globalRadius()->valueText(), QStringLiteral("20 dp"));
        QCOMPARE(g->standardWidth()->valueText(), QStringLiteral("2.0 dp"));
        QVERIFY(!g->adaptiveRadius()->isEnabled());
        // The adaptive slider has its own reason for being disabled, shown as "OFF". Having no
        // response and choosing AdaptiveResponse::off lead to the same state.
        QCOMPARE(g->adaptiveRadius()->valueText(), QStringLiteral("default\nOFF"));
        c.setAdaptiveResponseRadius(AdaptiveResponse::off);
        QVERIFY(!g->adaptiveRadius()->isEnabled());
        c.setAdaptiveResponseRadius(AdaptiveResponse::all);
        QVERIFY(g->adaptiveRadius()->isEnabled());
        // The response applies here and no adaptive radius is set: the component-theme default.
        for (ShapePreview* p : page.body->shapeCard()->previews()) QCOMPARE(p->targetRadius(), 12.0);
    }

    void controlsWriteTheirKeysAndTheLiveTheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light shown") << false;
        QTest::newRow("dark shown") << true;
    }

    void controlsWriteTheirKeysAndTheLiveTheme()
    {
        QFETCH(bool, dark);
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        // Both rows run the same steps, so every change has to reach the theme on show whether
        // that is the light or the dark one.
        c.setThemeMode(dark ? ThemeMode::dark : ThemeMode::light, false);
        connectRoot(c, this);
        {
            Page page(c);
            QCOMPARE(material::ThemeHost::current()->isDark(), dark);
            GlobalRadiusWidget* g = page.global();
            // Remembered so that the check after the loop can tell whether the slider moves led to
            // a newly applied theme.
            const auto gen0 = material::ThemeHost::instance().generation();
            // Each row reads its setting through a function, because the value is wanted after the
            // slider has moved and not when the list is built.
            struct Row {
                SliderListTileReveal* slider;
                double position;
                const char* key;
                std::function<std::optional<double>()> read;
            };
            const QList<Row> rows{
                {g->globalRadius(), 20, "defaultRadius", [&] { return c.defaultRadius(); }},
                {g->standardWidth(), 1.5, "thinBorderWidth", [&] { return c.thinBorderWidth(); }},
                {g->thickerWidth(), 3.0, "thickBorderWidth", [&] { return c.thickBorderWidth(); }},
            };
            for (const Row& r : rows) {
                // For these three sliders the position equals the value, so the same number serves
                // as input and as expected result.
                r.slider->slider()->setValueByUser(r.position);
                QCOMPARE(r.read(), std::optional<double>(r.position));
                store.settle();
                QVERIFY(themetest::keysOf(themetest::framesOf(store.fileBytes())).contains(QByteArray(r.key)));
            }
            QVERIFY(material::ThemeHost::instance().generation() > gen0);
            QCOMPARE(material::ThemeHost::current()->isDark(), dark);
            for (ShapePreview* p : page.body->shapeCard()->previews()) QCOMPARE(p->targetRadius(), 20.0);
            QCOMPARE(g->globalRadius()->valueText(), QStringLiteral("20 dp"));

            // The adaptive response picker: choose "all" by keyboard, then the adaptive slider.
            universal::EnumPopupMenuBase* picker = g->adaptiveResponse();
            // The tile gets the focus before the menu opens, so that the later check can tell
            // whether closing the menu gives it back.
            picker->tile()->setFocus();
            picker->openMenu();
            QVERIFY(picker->menu());
            QCOMPARE(picker->menu()->currentIndex(), 0);
            QCOMPARE(picker->menu()->items().first().text, QStringLiteral("Default (Off)"));
            // The default item and eight responses.
            QCOMPARE(picker->menu()->items().size(), 9);
            const int allItem = scheme::enumIndex(AdaptiveResponse::all) + 1;
            // The menu opens on row 0, so as many steps down as the row number of "all" lead
            // exactly to it. The number is computed from the enum, so a new member does not break
            // the test.
            for (int i = 0; i < allItem; ++i) QTest::keyClick(picker->menu(), Qt::Key_Down);
            QTest::keyClick(picker->menu(), Qt::Key_Return);
            QCOMPARE(c.adaptiveResponseRadius(), std::optional<AdaptiveResponse>(AdaptiveResponse::all));
            QCOMPARE(picker->subtitleText(), label(AdaptiveResponse::all));
            QCOMPARE(QApplication::focusWidget(), picker->tile());
            // Comes after the picker because this slider is enabled only while a response is
            // chosen. The global radius of 20 stays set, so the 30 expected in the previews must
            // come from the adaptive value.
            g->adaptiveRadius()->slider()->setValueByUser(30);
            QCOMPARE(c.defaultRadiusAdaptive(), std::optional<double>(30));
            // The adaptive response applies everywhere: the previews follow the adaptive radius.
            for (ShapePreview* p : page.body->shapeCard()->previews()) QCOMPARE(p->targetRadius(), 30.0);
            // Opened a second time to check that the menu starts on the chosen row and that Escape
            // leaves the choice alone.
            picker->openMenu();
            QCOMPARE(picker->menu()->currentIndex(), allItem);
            QTest::keyClick(picker->menu(), Qt::Key_Escape);
            QCOMPARE(c.adaptiveResponseRadius(), std::optional<AdaptiveResponse>(AdaptiveResponse::all));
            store.settle();
            // The key in the file is named differently from both getters used above, so look for
            // this name when tracing the value in the store.
            QVERIFY(themetest::keysOf(themetest::framesOf(store.fileBytes())).contains("adaptiveRadius"));
        }
        // The first page was closed by the end of its block. The values read next come from the
        // file and not from that page or its controller.
        store.restart();
        QCOMPARE(store.controller->defaultRadius(), std::optional<double>(20.0));
        QCOMPARE(store.controller->thinBorderWidth(), std::optional<double>(1.5));
        {
            // The restarted store has to be connected again, since the first connection belonged
            // to the earlier controller.
            connectRoot(*store.controller, this);
            Page page(*store.controller);
            // The radius runs from 0 to 100 in steps of 1, so -1 is its unset step and clears the
            // stored 20.
            page.global()->globalRadius()->slider()->setValueByUser(-1);
            QVERIFY(!store.controller->defaultRadius());
            QCOMPARE(page.global()->globalRadius()->valueText(), QStringLiteral("default\nM3 values"));
        }
        store.restart();
        // The second restart shows that the cleared state was stored too. If only the value in
        // memory had been cleared, the 20 would come back here.
        QVERIFY(!store.controller->defaultRadius());
    }

    void openFlagsAndScrollSurviveAChange()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        connectRoot(c, this);
        // The window is lower than the page's content, which gives the scroll bar a range to work
        // with.
        Page page(c, 1280, 600);
        GlobalRadiusWidget* g = page.global();
        g->adaptiveRadius()->toggleOpen();
        g->testAdaptiveResponse()->toggleOpen();
        page.body->verticalScrollBar()->setValue(200);
        // Read back and not assumed to be 200, because a scroll bar limits its value to its range.
        // A result of 0 would make the final comparison pass without testing anything.
        const int scroll = page.body->verticalScrollBar()->value();
        QVERIFY(scroll > 0);
        // Changes the theme while both sections are open and the page is scrolled, which is the
        // moment when a rebuilt page would lose them.
        g->globalRadius()->slider()->setValueByUser(8);
        QVERIFY(g->adaptiveRadius()->isOpen());
        QVERIFY(g->testAdaptiveResponse()->isOpen());
        QCOMPARE(page.body->verticalScrollBar()->value(), scroll);
    }

    void draggingASliderMovesItsThumbNotThePage()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        connectRoot(c, this);
        AppScrollBehavior behavior;
        // Installed before the page is built, so that the slider and the drag-to-scroll behaviour
        // really compete for the same mouse events.
        behavior.install();
        Page page(c, 1280, 500);
        material::Slider* slider = page.global()->globalRadius()->slider();
        // Brings the slider into view first, as this may scroll the page. The position to compare
        // with is read only afterwards.
        page.body->ensureWidgetVisible(slider);
        QCoreApplication::processEvents();
        const int scroll = page.body->verticalScrollBar()->value();
        const QPoint start(slider->width() / 4, slider->height() / 2);
        QTest::mousePress(slider, Qt::LeftButton, {}, start);
        bool draggingSeen = false;
        for (int i = 1; i <= 10; ++i) {
            // Each move goes 15 pixels right and 6 up. The upward part would scroll the page if
            // the page took the drag, and the sideways part moves the thumb. The event is built by
            // hand so that it reports the left button as held.
            QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(i * 15, -i * 6)), slider->mapToGlobal(QPointF(start + QPoint(i * 15, -i * 6))),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
            // Collected during the moves because the dragged state is meant to hold only while the
            // button is down; after the release it would be too late to ask.
            draggingSeen = draggingSeen || material::ThemeFade::sliderBeingDragged(&page.window);
        }
        QVERIFY(draggingSeen);
        // Released where the last of the ten moves ended, 10 * 15 = 150 and 10 * -6 = -60, so the
        // release adds no movement of its own.
        QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(150, -60));
        QCOMPARE(page.body->verticalScrollBar()->value(), scroll);
        // The setting began without a value, so having one, and one above 0, shows that the thumb
        // followed the mouse.
        QVERIFY(c.defaultRadius().has_value());
        QVERIFY(*c.defaultRadius() > 0);
    }

    void screenshots_data() { settingstest::addLookRows(); }

    void screenshots()
    {
        const QString dir = settingstest::folder();
        // Skipping ends the test here, so an ordinary run without the variable writes no image
        // files.
        if (dir.isEmpty()) QSKIP("set OSTRIVANE_SHOTS to a folder to save screenshots");
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        const settingstest::Look look = settingstest::applyRowLook(c);
        // A fixed radius set before the page is built gives the shape previews the same corners in
        // every look.
        c.setDefaultRadius(16.0, false);
        connectRoot(c, this);
        {
            Page page(c, 1280, 1600);
            page.global()->adaptiveRadius()->toggleOpen();
            page.global()->testAdaptiveResponse()->toggleOpen();
            // Gives the two sections just opened time to settle before the page is captured.
            QTest::qWait(50);
            // Prints sizes for finding layout problems by hand. It checks nothing, and the images
            // are saved either way.
            if (qEnvironmentVariableIsSet("OSTRIVANE_PROBE")) {
                auto* r = page.global()->testAdaptiveResponse()->revealRegion();
                qWarning() << "region" << r->geometry() << r->content()->geometry() << r->content()->sizeHint() << r->targetHeight();
                auto* card = page.body->shapeCard();
                qWarning() << "card" << card->geometry() << card->sizeHint() << card->card()->geometry();
                for (auto* w : card->card()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) qWarning() << w->metaObject()->className() << w->geometry();
            }
            page.window.grab().save(dir + QStringLiteral("/settings-%1.png").arg(look.name()));
            // The whole page, every card and panel with its previews, in slices a screen high.
            QWidget* content = page.body->widget();
            // The last slice is cut to what is left: a page 2900 high gives slices of 1200, 1200
            // and 500. Their numbers start at 1 and go into the file names, so that no slice
            // overwrites another.
            for (int top = 0, n = 1; top < content->height(); top += 1200, ++n)
                content->grab(QRect(0, top, content->width(), std::min(1200, content->height() - top)))
                    .save(dir + QStringLiteral("/settings-page-%1-%2.png").arg(look.name()).arg(n));
        }
        // The layout direction belongs to the whole application, so it is put back once the page
        // is gone. Otherwise a look that changed it would carry over into later tests.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

OSTRIVANE_TEST_MAIN(TestSettingScreen)
#include "test_setting_screen.moc"
