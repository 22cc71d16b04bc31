// The "App Bar" card: the default role names by style and look, the pickers' enabling and
// disabled texts, the elevation tiles, and every control writing the key of the mode on screen.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"
#include "settings_support.h"

#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "ui/screen/settings/widget/app_bar_panel.h"
#include "ui/screen/settings/widget/buttons_panel.h"
#include "ui/widget/header_card.h"
#include "ui/widget/universal/app_bar_style_row.h"
#include "ui/widget/universal/color_scheme_popup_menu.h"
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/card.h>
#include <material/components/list_tile.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/theme_host.h>

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace ostrivane;
using namespace ostrivane::universal;
using scheme::QuilloAppBarStyle;
using scheme::Role;

using settingstest::connectRoot;

namespace {

// Works the app bar settings panel through its own widgets and checks the texts it shows, the live
// theme and the keys that reach the store's file. Every test but defaultRoleNames follows one
// order: make a store, load its controller, connect the root so a theme is applied at once and
// rebuilt at each change, then construct Shown. The helpers below turn stored values and enum
// indexes into slider positions and menu rows, so tests can speak in stored terms. Shown is
// declared after the store, so the panel is destroyed first.
struct Shown {
    explicit Shown(ThemeController& c, int width = 640)
    {
        panel = std::make_unique<AppBarPanel>(c);
        // The panel has no parent or layout to size it, so its height comes from its own size hint
        // at this width.
        panel->resize(width, panel->sizeHint().height());
        panel->show();
        // Layout and show events are partly posted, so they are delivered here, before a test
        // reads geometry or grabs pixels.
        QCoreApplication::processEvents();
    }
    std::unique_ptr<AppBarPanel> panel;
};

// The order is background, title, icon, actions icon; lists built with defaults() must keep it, as
// the two are compared whole.
QStringList pickerTexts(const AppBarPanel& p)
{
    return {p.background()->subtitleText(), p.title()->subtitleText(), p.icon()->subtitleText(), p.actionsIcon()->subtitleText()};
}

// Wraps each name as the pickers show it, so "surface" becomes "default (surface)".
QStringList defaults(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names) out << QStringLiteral("default (%1)").arg(QLatin1String(n));
    return out;
}

// Takes the value in stored units and multiplies it by the tile's scale to get the slider
// position. A failed QVERIFY leaves only this helper, so the calling test is marked failed but
// runs on.
void move(SliderListTileReveal* s, double value)
{
    // The slider is driven by a direct call rather than by mouse events, so the enabled state is
    // checked separately.
    QVERIFY(s->isEnabled());
    s->slider()->setValueByUser(value * s->steps().valueScale);
}

// Chooses a row of a role picker as the keyboard would. Rows sit one past the enum index, so row 3
// stores the role with index 2.
void pick(ColorSchemePopupMenu* m, int item)
{
    m->openMenu();
    // Returns early when no menu opened, before the pointer is used below.
    QVERIFY(m->menu());
    m->menu()->setCurrentIndex(item);
    // Setting the current index only moves the highlight; Return makes the choice and leads to the
    // setter.
    QTest::keyClick(m->menu(), Qt::Key_Return);
}

// Leaves the controller loaded with useQuilloColorScheme() false. The file must be written before
// loadAll() reads it, so tests that call this don't load again themselves.
void seedWithoutOwnColours(themetest::Store& store)
{
    // The count and character form gives exactly one zero byte; a plain "\0" literal would give an
    // empty array.
    store.writeFile(themetest::frame("useQuilloColorScheme", 3, QByteArray(1, '\0')));
    store.controller->loadAll();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows of its
// namesake. The theme host is shared by the whole process, so each panel test connects the root
// again and thereby replaces the theme left by the test before it.
class TestAppBarPanel : public QObject {
    Q_OBJECT

private slots:
    void defaultRoleNames_data()
    {
        QTest::addColumn<int>("style");  // -1: the default style
        QTest::addColumn<bool>("light");
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("darkBar");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("actions");
        // The style column is a plain int so that -1, which is no enum index, can stand for an
        // unset style.
        const int primary = scheme::enumIndex(QuilloAppBarStyle::primary);
        const int surface = scheme::enumIndex(QuilloAppBarStyle::surface);
        const int scaffold = scheme::enumIndex(QuilloAppBarStyle::scaffoldBackground);
        const int custom = scheme::enumIndex(QuilloAppBarStyle::custom);
        QTest::newRow("primary") << primary << true << true << false << "onPrimary" << "onPrimary";
        QTest::newRow("surface M3") << surface << false << true << true << "onSurface" << "onSurfaceVariant";
        QTest::newRow("surface M2") << surface << true << false << false << "onSurface" << "onSurface";
        // For the scaffold style the names depend on whether the bar's darkness agrees with the
        // theme's. When they agree the title is onSurface, and under Material 3 the actions turn
        // to onSurfaceVariant. When they disagree, as with a dark bar in a light theme, both
        // become surface.
        QTest::newRow("scaffold light, light bar") << scaffold << true << true << false << "onSurface" << "onSurfaceVariant";
        QTest::newRow("scaffold light, dark bar") << scaffold << true << true << true << "surface" << "surface";
        QTest::newRow("scaffold dark, dark bar") << scaffold << false << false << true << "onSurface" << "onSurface";
        QTest::newRow("scaffold dark, light bar") << scaffold << false << true << false << "surface" << "surface";
        QTest::newRow("custom light") << custom << true << true << false << "surface" << "surface";
        QTest::newRow("custom dark") << custom << false << true << true << "onSurface" << "surface";
        // An unset style borrows the names of another: those of surface in light Material 3 and
        // dark Material 2, those of primary in light Material 2.
        QTest::newRow("default light M3") << -1 << true << true << false << "onSurface" << "onSurfaceVariant";
        QTest::newRow("default light M2") << -1 << true << false << false << "onPrimary" << "onPrimary";
        QTest::newRow("default dark M2") << -1 << false << false << true << "onSurface" << "onSurface";
    }

    void defaultRoleNames()
    {
        QFETCH(int, style);
        QFETCH(bool, light);
        QFETCH(bool, m3);
        QFETCH(bool, darkBar);
        QFETCH(QString, title);
        QFETCH(QString, actions);
        const auto s = style < 0 ? std::nullopt : scheme::enumFromIndex<QuilloAppBarStyle>(style);
        QCOMPARE(appBarTitleDefault(s, light, m3, darkBar), title);
        QCOMPARE(appBarActionsDefault(s, light, m3, darkBar), actions);
    }

    // Fresh settings (the primary style): the foregrounds follow onPrimary; the default style
    // follows the look; a chosen background gives its paired role and locks the style.
    void pickerDefaultsFollowStyleAndBackground()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        // Connecting applies the first theme immediately, so the panel below is built under the
        // theme of the loaded settings.
        connectRoot(c, this);
        Shown s(c);
        AppBarPanel& p = *s.panel;
        // The background names the style itself, since without a chosen role the bar's colour
        // comes from there.
        QCOMPARE(pickerTexts(p), defaults({"AppBarStyle", "onPrimary", "onPrimary", "onPrimary"}));
        QCOMPARE(p.elevation()->valueText(), QStringLiteral("default\n0"));
        QCOMPARE(p.scrollUnder()->valueText(), QStringLiteral("default\n3"));

        // This setter notifies, and the rebuild runs inside the call, so the texts can be read on
        // the next line without waiting.
        c.setAppBarStyleLight(std::nullopt);
        QCOMPARE(pickerTexts(p), defaults({"AppBarStyle", "onSurface", "onSurface", "onSurfaceVariant"}));
        c.setUseMaterial3(false);
        QCOMPARE(pickerTexts(p), defaults({"AppBarStyle", "onPrimary", "onPrimary", "onPrimary"}));
        QVERIFY(!p.scrollUnder()->isEnabled());  // scrolled-under elevation is a Material 3 effect
        // Material 3 is restored before the role is picked, as the steps below belong to that
        // look.
        c.setUseMaterial3(true);

        // The added 1 skips the row before the first role, so the row picked is primaryContainer
        // itself.
        pick(p.background(), scheme::enumIndex(Role::primaryContainer) + 1);
        QCOMPARE(c.appBarBackgroundSchemeColorLight(), std::optional(Role::primaryContainer));
        // The foregrounds now follow the background's partner, primaryContainer giving
        // onPrimaryContainer, whatever the style says.
        QCOMPARE(p.title()->subtitleText(), QStringLiteral("default (onPrimaryContainer)"));
        QCOMPARE(p.actionsIcon()->subtitleText(), QStringLiteral("default (onPrimaryContainer)"));
        QVERIFY(!p.styleRow()->style()->isEnabled());

        // The scaffold style on a light scaffold, then on a dark one.
        c.setAppBarBackgroundSchemeColorLight(std::nullopt);
        // The background role was cleared first; while one is set it decides the foregrounds and
        // the style picker stays locked.
        c.setAppBarStyleLight(QuilloAppBarStyle::scaffoldBackground);
        QVERIFY(p.styleRow()->style()->isEnabled());
        QCOMPARE(p.title()->subtitleText(), QStringLiteral("default (onSurface)"));
        // In a light theme inverseSurface is a dark colour, so the bar, which takes the scaffold's
        // colour, turns dark while the theme stays light.
        c.setScaffoldBackgroundLightSchemeColor(Role::inverseSurface);
        // Confirms the premise on the live theme first, so a failure in the next check points to
        // the text and not to the colour. This is the "scaffold light, dark bar" row reached
        // through real settings.
        QVERIFY(isDarkAppBar(*material::ThemeHost::current()));
        QCOMPARE(p.title()->subtitleText(), QStringLiteral("default (surface)"));
    }

    // With component themes off, the four role pickers and the scrolled-under elevation are
    // disabled, while style, opacity and elevation still work. The pickers keep showing their
    // defaults.
    void withoutComponentThemes()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        // Set before the root is connected, so the very first theme is already built without
        // component themes.
        c.setUseSubThemes(false);
        connectRoot(c, this);
        Shown s(c);
        AppBarPanel& p = *s.panel;
        for (QWidget* w : QList<QWidget*>{p.background(), p.title(), p.icon(), p.actionsIcon(), p.scrollUnder()})
            QVERIFY(!w->isEnabled());
        QVERIFY(p.styleRow()->style()->isEnabled());
        QVERIFY(p.styleRow()->opacity()->isEnabled());
        QVERIFY(p.elevation()->isEnabled());
        QCOMPARE(pickerTexts(p), defaults({"AppBarStyle", "onPrimary", "onPrimary", "onPrimary"}));
    }

    // Expected texts for each look when the custom scheme is off. They are compared exactly,
    // capitals included, and the default elevation is 0 under Material 3 but 4 under Material 2.
    void withoutOwnColoursEverythingIsDisabled_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("elevation");
        QTest::newRow("M3 light") << true << false << defaults({"surface", "onSurface", "onSurface", "onSurfaceVariant"})
                                  << "default\n0";
        QTest::newRow("M2 light") << false << false << defaults({"primary", "onPrimary", "White", "white"}) << "default\n4";
        QTest::newRow("M2 dark") << false << true << defaults({"surface", "onSurface", "White", "White"}) << "default\n4";
    }

    // Unlike withoutComponentThemes, this also expects the style, opacity and elevation controls
    // to be disabled.
    void withoutOwnColoursEverythingIsDisabled()
    {
        QFETCH(bool, m3);
        QFETCH(bool, dark);
        QFETCH(QStringList, texts);
        QFETCH(QString, elevation);
        themetest::Store store;
        seedWithoutOwnColours(store);
        ThemeController& c = *store.controller;
        // Checks that the seeded file was really read; otherwise the disabled checks would be
        // testing the wrong state.
        QVERIFY(!c.useQuilloColorScheme());
        // Both setters run before the root is connected, so no theme is built for the states in
        // between.
        c.setUseMaterial3(m3);
        c.setThemeMode(dark ? material::ThemeMode::dark : material::ThemeMode::light);
        connectRoot(c, this);
        Shown s(c);
        AppBarPanel& p = *s.panel;
        for (QWidget* w : QList<QWidget*>{p.styleRow()->style(), p.styleRow()->opacity(), p.background(), p.title(),
                                          p.icon(), p.actionsIcon(), p.elevation(), p.scrollUnder()})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(pickerTexts(p), texts);
        QCOMPARE(p.elevation()->valueText(), elevation);
    }

    void elevationSteps()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        connectRoot(c, this);
        Shown s(c);
        SliderListTileReveal* e = s.panel->elevation();
        QCOMPARE(e->steps().step(), 0.5);
        // The value 12.5 falls on the half-step grid checked above, so it must come back
        // unrounded, both stored and shown.
        move(e, 12.5);
        QCOMPARE(c.appBarElevationLight(), std::optional<double>(12.5));
        QCOMPARE(e->valueText(), QStringLiteral("12.5"));
        // The lowest slider position stands for "default" and clears the stored value. It is
        // already in slider units, so it bypasses move(), which would scale it again.
        e->slider()->setValueByUser(e->steps().sliderMin());
        QVERIFY(!c.appBarElevationLight());
    }

    // With the light and with the dark theme on screen: each control writes the key of that
    // mode, changes the live theme and leaves the other mode's key alone; a restart restores it.
    void everyControlWritesTheShownModesKey_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void everyControlWritesTheShownModesKey()
    {
        QFETCH(bool, dark);
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        c.setThemeMode(dark ? material::ThemeMode::dark : material::ThemeMode::light);
        connectRoot(c, this);
        Shown s(c);
        AppBarPanel& p = *s.panel;
        // Proves that the panel shows the expected mode before any key is judged by that mode.
        QCOMPARE(p.styleRow()->style()->title(), dark ? QStringLiteral("Dark AppBarStyle") : QStringLiteral("Light AppBarStyle"));
        const QByteArray mode = dark ? "Dark" : "Light";
        const QByteArray other = dark ? "Light" : "Dark";
        // Each row pairs a key without its mode suffix with the action that should write it. The
        // background must stay last: once it has a role the style picker is disabled, and the
        // first row needs that picker.
        const QList<std::pair<QByteArray, std::function<void()>>> rows{
            {"appBarStyle", [&] {
                 // The style menu belongs to the style row rather than to a role picker, so pick()
                 // can't be used, but the keys and the shift by one are the same.
                 p.styleRow()->openMenu();
                 QVERIFY(p.styleRow()->menu());
                 p.styleRow()->menu()->setCurrentIndex(scheme::enumIndex(QuilloAppBarStyle::surface) + 1);
                 QTest::keyClick(p.styleRow()->menu(), Qt::Key_Return);
             }},
            {"appBarOpacity", [&] { move(p.styleRow()->opacity(), 0.9); }},
            {"appBarForegroundSchemeColor", [&] { pick(p.title(), 3); }},
            {"appBarIconSchemeColor", [&] { pick(p.icon(), 4); }},
            {"appBarActionsIconSchemeColor", [&] { pick(p.actionsIcon(), 5); }},
            {"appBarElevation", [&] { move(p.elevation(), 2.5); }},
            {"appBarScrolledUnderElevation", [&] { move(p.scrollUnder(), 6); }},
            {"appBarBackgroundSchemeColor", [&] { pick(p.background(), 2); }},
        };
        for (const auto& [key, act] : rows) {
            // The generation is taken anew for each row, so every action has to cause its own
            // theme change and can't pass on an earlier one.
            const auto before = material::ThemeHost::instance().generation();
            act();
            // The file is read only after settling, as a setter's change need not be on disk when
            // the setter returns.
            store.settle();
            // For example, "appBarElevation" and "Dark" give "appBarElevationDark".
            const QByteArray name = key + mode;
            QVERIFY2(material::ThemeHost::instance().generation() != before, name.constData());
            const auto keys = themetest::keysOf(themetest::framesOf(store.fileBytes()));
            QVERIFY2(keys.contains(name), name.constData());
            // The file gathers keys from row to row, so this checks that the other mode's key is
            // still absent after the action.
            QVERIFY2(!keys.contains(key + other), (key + other).constData());
        }
        // The elevation was set two rows before the end, so this also shows that later rebuilds
        // kept it.
        QCOMPARE(material::ThemeHost::current()->appBar.elevation, 2.5);

        store.restart();
        // The controller is fetched again after the restart, and the checks below read only this
        // one, so the values come from the file.
        ThemeController& r = *store.controller;
        QCOMPARE(dark ? r.appBarStyleDark() : r.appBarStyleLight(), std::optional(QuilloAppBarStyle::surface));
        // The untouched mode still has primary, the style of fresh settings, rather than an unset
        // style.
        QCOMPARE(dark ? r.appBarStyleLight() : r.appBarStyleDark(), std::optional(QuilloAppBarStyle::primary));
        QCOMPARE(dark ? r.appBarOpacityDark() : r.appBarOpacityLight(), std::optional<double>(0.9));
        // Row 3 was picked above, which is role index 2; in the same way the background's row 2 is
        // index 1.
        QCOMPARE(dark ? r.appBarForegroundSchemeColorDark() : r.appBarForegroundSchemeColorLight(),
                 scheme::enumFromIndex<Role>(2));
        QCOMPARE(dark ? r.appBarBackgroundSchemeColorDark() : r.appBarBackgroundSchemeColorLight(),
                 scheme::enumFromIndex<Role>(1));
        QCOMPARE(dark ? r.appBarScrolledUnderElevationDark() : r.appBarScrolledUnderElevationLight(),
                 std::optional<double>(6.0));
        // No elevation was written for the other mode, so it has to load as unset, not as 2.5 or
        // 0.
        QVERIFY(!(dark ? r.appBarElevationLight() : r.appBarElevationDark()));
    }

    // The card holds the preview on a flat card of the highest surface container, then the
    // button and pop-up menu settings.
    void cardAndPreview()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        connectRoot(c, this);
        Shown s(c);
        AppBarPanel& p = *s.panel;
        QCOMPARE(p.card()->title(), QStringLiteral("App Bar"));
        const material::CardTheme look = p.previewCard()->resolvedStyle();
        const auto theme = material::ThemeHost::current();
        QCOMPARE(look.colour, theme->color(material::Role::surfaceContainerHighest));
        QCOMPARE(look.elevation, 0.0);
        // Samples the painted card just below the middle of its top edge, away from the corners,
        // so the colour is proved on screen and not only in the resolved style.
        QCOMPARE(p.previewCard()->grab().toImage().pixelColor(p.previewCard()->width() / 2, 4),
                 theme->color(material::Role::surfaceContainerHighest));
        QVERIFY(p.isAncestorOf(p.buttons()));
        QVERIFY(p.isAncestorOf(p.popupMenu()));
        QVERIFY(p.buttons()->y() > p.elevation()->y());
    }

    void screenshots_data() { settingstest::addLookRows(); }

    void screenshots()
    {
        const QString dir = settingstest::folder();
        // Skips before the row's look is applied, so a skipped row leaves the application's
        // direction unchanged.
        if (dir.isEmpty()) QSKIP("set OSTRIVANE_SHOTS to a folder to save screenshots");
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        // Applied without notifying, so it must come before connectRoot(), which then builds the
        // first theme from it.
        const settingstest::Look look = settingstest::applyRowLook(c);
        connectRoot(c, this);
        {
            // The inner scope destroys the panel before the direction is reset below.
            Shown s(c, 620);
            s.panel->colorHeading()->toggleOpen();
            QTest::qWait(50);
            // Opening the heading changes the height the panel asks for, and Shown sized it only
            // once, so it is fitted again before the picture is taken.
            s.panel->resize(620, s.panel->sizeHint().height());
            s.panel->grab().save(dir + QStringLiteral("/appbar-%1.png").arg(look.name()));
        }
        // The layout direction belongs to the whole application, so it is put back for whatever
        // runs after a right-to-left row.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its generated moc code has to be included
// after it.
OSTRIVANE_TEST_MAIN(TestAppBarPanel)
#include "test_app_bar_panel.moc"
