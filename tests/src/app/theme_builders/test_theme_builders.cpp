// The light and dark themes built from the theme settings.
#include "support/test_main.h"

#include "app/theme/custom_scheme.h"
#include "app/theme/harmonized_extensions.h"
#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "app/theme/theme_values_paddings.h"
#include "src/app/theme/theme_test_util.h"

#include <QHash>

#include <limits>
#include <memory>

using namespace ostrivane;
using material::EdgeInsets;
using material::Role;

namespace {

// A settings store that holds whatever the test puts into it.
class MemoryStore : public ThemeService {
public:
    // Nothing to open: the values live in the hash below, so a test can put them before or after
    // this call.
    void init() override {}
    // A key that was never put yields the caller's default, so a test states just the settings it
    // is about. The kind argument is ignored: a value comes back in the form in which it was
    // stored.
    StoredValue loadStored(const QString& key, const StoredValue& defaultValue, const StoredKind&) override
    {
        return values.value(key, defaultValue);
    }
    // A second save under the same key replaces the first, as QHash::insert does.
    void saveStored(const QString& key, const StoredValue& value) override { values.insert(key, value); }

    // Stores a setting in its encoded form, as loadStored has to hand it out. The argument's type
    // picks the codec, which is why calls spell out std::optional<double>(280) for an optional
    // setting instead of passing a bare 280.
    template <class T>
    void put(const QString& key, const T& value)
    {
        values.insert(key, StoredCodec<T>::encode(value));
    }
    QHash<QString, StoredValue> values;
};

// A controller loaded from a store holding `fill`'s values.
struct Settings {
    // Declared ahead of the controller because members are destroyed in reverse order: the
    // controller built on this store goes first, and the store outlives it.
    MemoryStore store;
    std::unique_ptr<ThemeController> controller;

    // Runs the fill first, then builds the controller and loads it, so the values are in the store
    // by the time loadAll reads them. The fill is called once and not kept, so a lambda that
    // captures locals by reference is fine here.
    template <class F>
    explicit Settings(F fill)
    {
        fill(store);
        controller = std::make_unique<ThemeController>(store);
        controller->loadAll();
    }
    // Delegates with a fill that does nothing, which leaves each setting at the default its load
    // call passes in.
    Settings() : Settings([](MemoryStore&) {}) {}
    const ThemeController& c() const { return *controller; }
};

using Fill = std::function<void(MemoryStore&)>;

// The result includes the alpha byte, so expected values are written in full as 0xFF followed by
// the colour.
QRgb primaryOf(const material::Theme& t)
{
    return t.colors(Role::primary).rgba();
}

// Plays the part of a damaged number in a settings store. NaN fails ordered comparisons, so a
// plain range check written as "too low or too high" would let it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Lets a Fill travel through a QtTest data column. The macro specialises a Qt template, so it has
// to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(Fill)

class TestThemeBuilders : public QObject {
    Q_OBJECT
private slots:
    // Index 69 is the last one and selects the custom scheme, whose light primary is 0xFF004881.
    // The three rows outside the range, 70, 1000 and -5, expect one and the same pair of colours,
    // so an index that is too high and one that is negative end at the same fallback.
    void schemeIndexPicksTheColours_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<uint>("light");
        QTest::addColumn<uint>("dark");
        QTest::newRow("custom (last)") << 69 << 0xFF004881u << 0xFF9FC9FFu;
        QTest::newRow("one past the last") << 70 << 0xFF00296Bu << 0xFFB1CFF5u;
        QTest::newRow("far past the last") << 1000 << 0xFF00296Bu << 0xFFB1CFF5u;
        QTest::newRow("negative (damaged box)") << -5 << 0xFF00296Bu << 0xFFB1CFF5u;
    }
    void schemeIndexPicksTheColours()
    {
        // QFETCH looks a column up by the variable's name and type, so these three declarations
        // must match the addColumn calls in the _data function.
        QFETCH(int, index);
        QFETCH(uint, light);
        QFETCH(uint, dark);
        Settings s([index](MemoryStore& m) { m.put("schemeIndex", index); });
        const ThemePair themes = buildThemes(s.c());
        QCOMPARE(primaryOf(themes.light), QRgb(light));
        QCOMPARE(primaryOf(themes.dark), QRgb(dark));
    }

    // A built-in scheme is handed on by its identity, with no colour set beside it. Once the dark
    // theme is to be computed from the light colours, an identity is not enough: the dark side
    // carries a colour set, while the light side still goes by identity.
    void builtInSchemesGoByIdentityUnlessDarkIsComputed()
    {
        Settings plain([](MemoryStore& m) { m.put("schemeIndex", 3); });
        const auto light = quilloColorSchemeLight(plain.c(), Qt::black);
        QCOMPARE(light.colors.builtIn, std::optional(scheme::QuilloScheme::material));
        QVERIFY(!light.colors.colors);
        QCOMPARE(quilloColorSchemeDark(plain.c(), Qt::black).colors.builtIn, std::optional(scheme::QuilloScheme::material));

        Settings toDark([](MemoryStore& m) {
            m.put("schemeIndex", 3);
            m.put("useToDarkMethod", true);
        });
        QCOMPARE(quilloColorSchemeLight(toDark.c(), Qt::black).colors.builtIn, std::optional(scheme::QuilloScheme::material));
        const auto dark = quilloColorSchemeDark(toDark.c(), Qt::black);
        QVERIFY(!dark.colors.builtIn);
        // Tests that the set is there before reaching into it; the && keeps an empty one from
        // being dereferenced.
        QVERIFY(dark.colors.colors && dark.colors.colors->primary);

        // Indexes 0, 1 and 2 have no built-in identity, so even without the computed dark method
        // their colours are passed explicitly.
        for (int exampleIndex : {0, 1, 2}) {
            Settings example([exampleIndex](MemoryStore& m) { m.put("schemeIndex", exampleIndex); });
            const auto d = quilloColorSchemeLight(example.c(), Qt::black);
            QVERIFY(!d.colors.builtIn);
            QVERIFY(d.colors.colors);
        }
    }

    // Four routes to the width. Without sub-themes it depends on the Material version, 360 for M3
    // and 304 for M2. With sub-themes the setting wins, here 280. The plain theme ignores that
    // setting and stays at 304 even under M3. Widths are written as 360.0 because a row value must
    // have exactly its column's type, and 360 would be an int.
    void drawerWidthFollowsSubThemesAndPlainThemes_data()
    {
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<double>("width");
        QTest::newRow("no sub-themes, M3") << Fill([](MemoryStore& m) { m.put("useSubThemes", false); }) << 360.0;
        QTest::newRow("no sub-themes, M2") << Fill([](MemoryStore& m) {
            m.put("useSubThemes", false);
            m.put("useMaterial3", false);
        }) << 304.0;
        QTest::newRow("sub-themes: drawerWidth") << Fill([](MemoryStore& m) {
            m.put("drawerWidth", std::optional<double>(280));
        }) << 280.0;
        QTest::newRow("plain theme, M3, sub-themes on") << Fill([](MemoryStore& m) {
            m.put("useQuilloColorScheme", false);
            m.put("drawerWidth", std::optional<double>(280));
        }) << 304.0;
    }
    void drawerWidthFollowsSubThemesAndPlainThemes()
    {
        QFETCH(Fill, fill);
        QFETCH(double, width);
        Settings s(fill);
        const ThemePair themes = buildThemes(s.c());
        QCOMPARE(themes.light.drawer.width, width);
        QCOMPARE(themes.dark.drawer.width, width);
    }

    // Feeds the same two settings through three routes. With sub-themes the card radius is 30;
    // with them switched off, or in the plain theme, it falls back to 12.
    void subThemeSettingsActOnlyWithSubThemes()
    {
        const Fill styled = [](MemoryStore& m) {
            m.put("cardBorderRadius", std::optional<double>(30));
            m.put("filledButtonSchemeColor", std::optional(scheme::QuilloSchemeColor::tertiary));
        };
        Settings on(styled);
        QCOMPARE(quilloThemeLight(on.c()).card.radius, 30.0);
        // Applies the shared fill first and then one more setting, so this store differs from the
        // first in useSubThemes alone.
        Settings off([&](MemoryStore& m) {
            styled(m);
            m.put("useSubThemes", false);
        });
        const material::Theme t = quilloThemeLight(off.c());
        QCOMPARE(t.card.radius, 12.0);
        // The tertiary choice is dropped together with the radius, and the button is back on
        // primary.
        QCOMPARE(t.filledButton.container, t.colors(Role::primary));
        Settings plain([&](MemoryStore& m) {
            styled(m);
            m.put("useQuilloColorScheme", false);
        });
        QCOMPARE(themeDataLight(plain.c()).card.radius, 12.0);
    }

    // Compares two plain themes that differ in the light surface mode and blend level. A change in
    // either the surface role or the scaffold background is enough, so the test does not fix how
    // the blend is shared out between them.
    void plainThemeSurfacesFollowTheBlendSettings()
    {
        Settings base([](MemoryStore& m) { m.put("useQuilloColorScheme", false); });
        Settings blended([](MemoryStore& m) {
            m.put("useQuilloColorScheme", false);
            m.put("surfaceModeLight", scheme::QuilloSurfaceMode::highScaffoldLowSurface);
            m.put("blendLevelLight", 35);
        });
        const auto a = buildThemes(base.c()).light;
        const auto b = buildThemes(blended.c()).light;
        QVERIFY(a.colors(Role::surface) != b.colors(Role::surface) || a.scaffoldBackground != b.scaffoldBackground);
    }

    // Paddings are listed as start, top, end, bottom. Setting one side makes the others take the
    // component's defaults: a list tile with top 4 becomes 16, 4, 24, 0 under M3 and 16, 4, 16, 0
    // under M2, where the default end is smaller. The themed column is compared for list tiles
    // alone; other rows carry it just to fill the column.
    void contentPaddings_data()
    {
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<QString>("component");
        QTest::addColumn<bool>("themed");
        QTest::addColumn<EdgeInsets>("padding");
        QTest::newRow("list tile top only, M3") << Fill([](MemoryStore& m) {
            m.put("listTilePaddingTop", std::optional<double>(4));
        }) << "listTile" << true << EdgeInsets{16, 4, 24, 0};
        QTest::newRow("list tile top only, M2") << Fill([](MemoryStore& m) {
            m.put("listTilePaddingTop", std::optional<double>(4));
            m.put("useMaterial3", false);
        }) << "listTile" << true << EdgeInsets{16, 4, 16, 0};
        // With no side set the tile is not marked as having a padding of its own, yet the padding
        // field still holds the defaults 16, 0, 24, 0.
        QTest::newRow("list tile unset") << Fill([](MemoryStore&) {}) << "listTile" << false << EdgeInsets{16, 0, 24, 0};
        QTest::newRow("menus unset: zero") << Fill([](MemoryStore&) {}) << "menu" << true << EdgeInsets{0, 0, 0, 0};
        QTest::newRow("chip start only, M3") << Fill([](MemoryStore& m) {
            m.put("chipPaddingStart", std::optional<double>(10));
        }) << "chip" << true << EdgeInsets{10, 8, 8, 8};
        QTest::newRow("field top only, outline dense M3") << Fill([](MemoryStore& m) {
            m.put("inputDecoratorPaddingTop", std::optional<double>(5));
            m.put("inputDecoratorIsDense", true);
            m.put("inputDecoratorBorderType", scheme::QuilloInputBorderType::outline);
        }) << "field" << true << EdgeInsets{12, 5, 12, 8};
        // The NaN start gives way to the default 12, while the valid top of 5 is kept. The
        // expected result equals that of the row above, which sets no start at all.
        QTest::newRow("field NaN side counts as unset") << Fill([](MemoryStore& m) {
            m.put("inputDecoratorPaddingTop", std::optional<double>(5));
            m.put("inputDecoratorPaddingStart", std::optional<double>(kNaN));
            m.put("inputDecoratorIsDense", true);
        }) << "field" << true << EdgeInsets{12, 5, 12, 8};
    }
    void contentPaddings()
    {
        QFETCH(Fill, fill);
        QFETCH(QString, component);
        QFETCH(bool, themed);
        QFETCH(EdgeInsets, padding);
        Settings s(fill);
        const material::Theme t = quilloThemeLight(s.c());
        // The component name selects which part of the theme is compared. The last branch takes
        // any name not matched before it, so a new component needs a branch of its own or its row
        // would be checked against the input field.
        if (component == "listTile") {
            QCOMPARE(t.listTile.hasContentPadding, themed);
            QCOMPARE(t.listTile.contentPadding, padding);
        } else if (component == "menu") {
            QCOMPARE(t.menu.padding, padding);
        } else if (component == "chip") {
            QCOMPARE(t.chip.padding, padding);
        } else {
            QCOMPARE(t.inputDecoration.contentPadding, padding);
        }
    }

    // Settings whose stored form differs from what the theme holds, or which reach more than one
    // place in it.
    void convertedOptions()
    {
        Settings s([](MemoryStore& m) {
            m.put("splashType", std::optional(SplashTypeEnum::inkSparkle));
            m.put("useMaterial3", false);
            m.put("tooltipWaitDuration", std::optional<int>(500));
            m.put("searchRadius", std::optional<double>(9));
            m.put("bottomNavigationBarSelectedItemSchemeColor", std::optional(scheme::QuilloSchemeColor::tertiary));
        });
        // Set after loading and before the theme is built, since the build reads the controller's
        // current state. With web on and Material 3 off, the stored inkSparkle turns into
        // inkSplash.
        s.controller->setFakeIsWeb(true);
        const material::Theme t = quilloThemeLight(s.c());
        QCOMPARE(t.splash, material::SplashKind::inkSplash);
        QCOMPARE(t.tooltip.waitMs, 500);
        // One searchRadius setting feeds both the bar and the view.
        QCOMPARE(t.searchBar.radius, 9.0);
        QCOMPARE(t.searchView.radius, 9.0);
        QCOMPARE(t.bottomNavigationBar.selectedItem, t.colors(Role::tertiary));
        // Nothing above sets the rail's alignment, so -1.0 is the outcome of the defaults.
        QCOMPARE(t.navigationRail.groupAlignment, -1.0);
    }

    // The counterpart of subThemeSettingsActOnlyWithSubThemes: app bar style, app bar elevation
    // and tooltip background take effect even though sub-themes are off.
    void schemeLevelOptionsActWithoutSubThemes()
    {
        Settings s([](MemoryStore& m) {
            m.put("useSubThemes", false);
            m.put("appBarStyleLight", std::optional(scheme::QuilloAppBarStyle::primary));
            m.put("appBarElevationLight", std::optional<double>(2));
            m.put("tooltipsMatchBackground", true);
        });
        const material::Theme t = quilloThemeLight(s.c());
        QCOMPARE(t.appBar.background, t.colors(Role::primary));
        QCOMPARE(t.appBar.foreground, t.colors(Role::onPrimary));
        QCOMPARE(t.appBar.elevation, 2.0);
        QCOMPARE(t.tooltip.background, t.colors(Role::surfaceContainer));
        QCOMPARE(t.applyThemeToAllCupertino, std::optional(true));
        // Switched off, the option leaves the theme's value unset instead of storing false, so
        // code that reads it must tell three states apart.
        Settings noCupertino([](MemoryStore& m) { m.put("applyThemeToAllCupertino", false); });
        QCOMPARE(quilloThemeLight(noCupertino.c()).applyThemeToAllCupertino, std::nullopt);
    }

    // An adaptive setting names the platforms it applies to, and the answer is worked out when a
    // theme is built. That is why the themes are built anew after the platform changes, with no
    // reload in between.
    void adaptiveOptionsFollowThePlatform()
    {
        Settings s([](MemoryStore& m) {
            m.put("adaptiveRemoveElevationTintDark", std::optional(AdaptiveResponse::desktop));
        });
        // The build's platform is a desktop: only the dark theme loses its elevation tint.
        QCOMPARE(quilloThemeDark(s.c()).card.surfaceTint.alpha(), 0);
        QVERIFY(quilloThemeLight(s.c()).card.surfaceTint.alpha() > 0);
        // Android is outside the desktop response, so the dark card gets its tint back although
        // the setting itself has not changed.
        s.controller->setPlatform(material::TargetPlatform::android);
        QVERIFY(quilloThemeDark(s.c()).card.surfaceTint.alpha() > 0);
        QCOMPARE(quilloThemeDark(s.c()).platform, material::TargetPlatform::android);
    }

    // The app font is on by default and must come first in the family list. With it off, the
    // quillo light theme and the plain dark theme are both checked, as they are built by different
    // functions.
    void appFontOnlyWhenAsked()
    {
        Settings on;
        QCOMPARE(quilloThemeLight(on.c()).textTheme.bodyMedium.font.families().constFirst(), QStringLiteral("Noto Sans"));
        Settings off([](MemoryStore& m) { m.put("useAppFont", false); });
        for (const material::Theme& t : {quilloThemeLight(off.c()), themeDataDark(off.c())}) {
            QVERIFY(!t.textTheme.bodyMedium.font.families().contains(QStringLiteral("Noto Sans")));
            QVERIFY(t.fontFamily.isEmpty());
            QVERIFY(!t.hasOwnTextThemes);
        }
    }

    // Numbers no control would produce must still give a usable theme. NaN falls back to a
    // default: radius 12, full opacity, contrast 0. Values outside a range end at a limit: opacity
    // 3.0 and alpha 900 both give 255, blend level 5000 gives 40, dark level 400 gives 100, tone
    // setup 999 gives 20 and used colours -2 gives 1.
    void damagedNumbersAreHarmless()
    {
        Settings s([](MemoryStore& m) {
            m.put("cardBorderRadius", std::optional<double>(kNaN));
            m.put("menuOpacity", std::optional<double>(kNaN));
            m.put("popupMenuOpacity", std::optional<double>(3.0));
            m.put("inputDecoratorBackgroundAlphaLight", std::optional<int>(900));
            m.put("inputDecoratorIsFilled", true);
            m.put("usedQuilloToneSetup", 999);
            m.put("usedColors", -2);
            m.put("blendLevelLight", 5000);
            m.put("toDarkMethodLevel", 400);
            m.put("dynamicContrastLevel", kNaN);
        });
        const ThemePair t = buildThemes(s.c());
        QCOMPARE(t.light.card.radius, 12.0);
        QCOMPARE(t.light.menu.background.alpha(), 255);
        QCOMPARE(t.light.popupMenu.colour.alpha(), 255);
        QCOMPARE(t.light.inputDecoration.fill.alpha(), 255);
        // The limits on the seed values are read from the scheme description, before any colour is
        // computed. In a finished theme they would show just indirectly, through its colours.
        const auto d = quilloColorSchemeLight(s.c(), Qt::black);
        QCOMPARE(d.colors.seed.tonePreset, 20);
        QCOMPARE(d.colors.usedColors, 1);
        QCOMPARE(d.colors.blendLevel, 40);
        QCOMPARE(d.colors.seed.contrastLevel, 0.0);
        QCOMPARE(schemeSelection(s.c()).toDarkMethodLevel, 100);
    }

    // With tone setup 13, the black-and-white surface setting for dark reaches the dark
    // description and not the light one, and expressiveOnContainer does the reverse. Each flag is
    // checked on both sides, so a flag that leaks into the other brightness fails the test.
    void toneModifiersActOnlyOnToneMapsForTheirBrightness()
    {
        Settings s([](MemoryStore& m) {
            m.put("useKeyColors", true);
            m.put("usedQuilloToneSetup", 13);
            m.put("surfacesUseBWDark", true);
            m.put("expressiveOnContainer", true);
        });
        QVERIFY(quilloColorSchemeDark(s.c(), Qt::black).colors.seed.surfacesUseBW);
        QVERIFY(!quilloColorSchemeLight(s.c(), Qt::black).colors.seed.surfacesUseBW);
        QVERIFY(quilloColorSchemeLight(s.c(), Qt::black).colors.seed.expressiveOnContainer);
        QVERIFY(!quilloColorSchemeDark(s.c(), Qt::black).colors.seed.expressiveOnContainer);
        Settings variant([](MemoryStore& m) {
            m.put("usedQuilloToneSetup", 0);
            m.put("surfacesUseBWDark", true);
        });
        QVERIFY(!quilloColorSchemeDark(variant.c(), Qt::black).colors.seed.surfacesUseBW);
    }

    // Without key colours the seed settings may be stored but must not touch the result, so both
    // schemes are compared as a whole.
    void seedingSettingsLeaveTheSchemeAloneWithoutKeyColours()
    {
        // The temporary Settings lives to the end of this statement, long enough for buildThemes
        // to read its controller. The returned pair is kept by value and does not need it
        // afterwards.
        const ThemePair base = buildThemes(Settings().c());
        Settings changed([](MemoryStore& m) {
            m.put("usedQuilloToneSetup", 13);
            m.put("dynamicContrastLevel", 0.8);
            m.put("higherContrastFixed", true);
            m.put("surfacesUseBWLight", true);
            m.put("surfacesUseBWDark", true);
            m.put("onMainsUseBWDark", true);
        });
        const ThemePair other = buildThemes(changed.c());
        QVERIFY(base.light.colors == other.light.colors);
        QVERIFY(base.dark.colors == other.dark.colors);
        // With key colours, a dark-only modifier leaves the light scheme bit-identical.
        Settings seeded([](MemoryStore& m) {
            m.put("useKeyColors", true);
            m.put("usedQuilloToneSetup", 13);
        });
        Settings seededBW([](MemoryStore& m) {
            m.put("useKeyColors", true);
            m.put("usedQuilloToneSetup", 13);
            m.put("surfacesUseBWDark", true);
        });
        // Both stores use key colours and tone setup 13, so surfacesUseBWDark is the one
        // difference between them.
        QVERIFY(quilloThemeLight(seeded.c()).colors == quilloThemeLight(seededBW.c()).colors);
        // ... and changes the dark one.
        QVERIFY(!(quilloThemeDark(seeded.c()).colors == quilloThemeDark(seededBW.c()).colors));
    }

    // Seed settings as a settings file holds them: written into the box, loaded, built.
    void seededSchemesFromTheBox()
    {
        using themetest::doublePayload;
        using themetest::frame;
        // Switches a setting on: tag 3 with a single byte of 1. For "keepError" the frame has 4
        // length bytes, 2 header bytes, 9 for the key, the tag, the payload byte and 4 for the
        // checksum, 21 in total.
        auto on = [](const char* key) { return frame(key, 3, QByteArray(1, '\1')); };
        // Whole numbers have tag 1 but are still written as an 8-byte double, so 13 goes into the
        // box as 13.0. Fractions such as the contrast level use tag 2 with the same payload.
        auto integer = [](const char* key, int v) { return frame(key, 1, doublePayload(v)); };
        // Takes box bytes through the real path: write the file, reopen the service, load, build.
        // loadAll is needed because writeFile leaves a new, unloaded controller. The Store is gone
        // on return, so one call ends before the next begins; that matters because each Store sets
        // the global host context and clears it again.
        auto themesOf = [](const QByteArray& box) {
            themetest::Store s;
            s.writeFile(box);
            s.controller->loadAll();
            return buildThemes(*s.controller);
        };
        // Compares the colour schemes of both brightnesses and leaves the rest of the theme out.
        auto same = [](const ThemePair& a, const ThemePair& b) { return a.light.colors == b.light.colors && a.dark.colors == b.dark.colors; };
        // A box is simply one frame after another, each with its own length and checksum, so
        // settings are combined by joining byte arrays.
        const QByteArray modifiers = on("higherContrastFixed") + on("useMonoSurfacesLight") + on("useMonoSurfacesDark")
            + on("onMainsUseBWLight") + on("onMainsUseBWDark") + on("onSurfacesUseBWLight") + on("onSurfacesUseBWDark")
            + on("surfacesUseBWLight") + on("surfacesUseBWDark");

        // Without key colours the seed settings change nothing.
        const ThemePair plain = themesOf({});
        // Tone setup 13 and the modifiers do have an effect once key colours are on, as checked
        // further down, so this equality depends on the missing useKeyColors frame.
        QVERIFY(same(plain, themesOf(integer("usedQuilloToneSetup", 13) + frame("dynamicContrastLevel", 2, doublePayload(0.8)) + modifiers)));
        QVERIFY(same(plain, themesOf(integer("usedQuilloToneSetup", 5) + frame("dynamicContrastLevel", 2, doublePayload(-1)))));

        // Key colours with the default preset: tonal spot, which the modifiers leave alone.
        const ThemePair tonalSpot = themesOf(on("useKeyColors"));
        // Pins one exact seeded colour, so that the comparisons below are not merely between two
        // schemes that are wrong in the same way.
        QCOMPARE(tonalSpot.light.colors(Role::primary).rgba(), 0xFF65558Fu);
        QVERIFY(!same(plain, tonalSpot));
        // The same modifier frames as before, now with key colours on, still change nothing under
        // the default preset.
        QVERIFY(same(tonalSpot, themesOf(on("useKeyColors") + modifiers)));

        // A dark-only modifier of a tone map: black dark surfaces, the light scheme as it was.
        const QByteArray vividSurfaces = on("useKeyColors") + integer("usedQuilloToneSetup", 13) + integer("blendLevelDark", 0);
        // Both boxes share key colours, tone setup 13 and a dark blend level of 0; the second adds
        // surfacesUseBWDark and nothing else.
        const ThemePair vivid = themesOf(vividSurfaces);
        const ThemePair blackSurfaces = themesOf(vividSurfaces + on("surfacesUseBWDark"));
        QVERIFY(vivid.light.colors == blackSurfaces.light.colors);
        // Shows that the dark surface is not black to begin with, so the black on the next line is
        // the modifier's doing.
        QVERIFY(vivid.dark.colors(Role::surface).rgba() != 0xFF000000u);
        QCOMPARE(blackSurfaces.dark.colors(Role::surface).rgba(), 0xFF000000u);
        // The modifier is limited to surfaces: the dark primary stays as it was.
        QCOMPARE(blackSurfaces.dark.colors(Role::primary), vivid.dark.colors(Role::primary));

        // Each keep option puts the set's own colour back into its role.
        const struct {
            // Each row pairs the light and the dark setting key with the role they protect. The
            // keys also serve as failure messages, so a failing check names its option.
            const char* light;
            const char* dark;
            Role role;
        } keeps[] = {
            {"keepPrimary", "keepDarkPrimary", Role::primary},
            {"keepPrimaryContainer", "keepDarkPrimaryContainer", Role::primaryContainer},
            {"keepSecondary", "keepDarkSecondary", Role::secondary},
            {"keepSecondaryContainer", "keepDarkSecondaryContainer", Role::secondaryContainer},
            {"keepTertiary", "keepDarkTertiary", Role::tertiary},
            {"keepTertiaryContainer", "keepDarkTertiaryContainer", Role::tertiaryContainer},
            {"keepError", "keepDarkError", Role::error},
            {"keepErrorContainer", "keepDarkErrorContainer", Role::errorContainer},
        };
        // All seven colours of the custom scheme, with error colours of its own; its dark set
        // carries the light colours as seeds.
        auto colour = [](const char* key, QRgb v) { return frame(key, 183, doublePayload(v)); };
        // Scheme 69 is the custom one, and its error colours are set here so that "own" differs
        // from the seeded result for the error roles as well. A colour is stored as a double too,
        // which holds any 32-bit value exactly.
        const QByteArray allColours = integer("usedColors", 7) + integer("schemeIndex", 69)
            + colour("customErrorLight", 0xFFB00020u) + colour("customErrorContainerLight", 0xFFFCD8DFu)
            + colour("customErrorDark", 0xFFCF6679u) + colour("customErrorContainerDark", 0xFF7A1A2Bu);
        // The reference for the keep options: the same colours without seeding, so each role shows
        // the set's own colour.
        const ThemePair own = themesOf(allColours);
        const ThemePair seeded = themesOf(allColours + on("useKeyColors"));
        for (const auto& k : keeps) {
            const ThemePair kept = themesOf(allColours + on("useKeyColors") + on(k.light) + on(k.dark));
            // The first two checks make sure seeding really changes this role. Without them, the
            // two that follow would pass even for a keep option that did nothing.
            QVERIFY2(seeded.light.colors(k.role) != own.light.colors(k.role), k.light);
            QVERIFY2(seeded.dark.colors(k.role) != own.dark.colors(k.role), k.dark);
            QVERIFY2(kept.light.colors(k.role) == own.light.colors(k.role), k.light);
            QVERIFY2(kept.dark.colors(k.role) == own.dark.colors(k.role), k.dark);
            // The light option keeps the light colour only.
            const ThemePair lightOnly = themesOf(allColours + on("useKeyColors") + on(k.light));
            // With the light key alone, the dark role must still be the seeded colour.
            QVERIFY2(lightOnly.dark.colors(k.role) == seeded.dark.colors(k.role), k.light);
        }
    }

    // Builds two themes that differ in their light surface tint, one green and one red, and
    // expects the topic colours to differ with it.
    void extensionsAreHarmonisedTowardsTheSchemeTint()
    {
        Settings a([](MemoryStore& m) { m.put("surfaceTintLight", std::optional(Argb{0xFF00AA00})); });
        Settings b([](MemoryStore& m) { m.put("surfaceTintLight", std::optional(Argb{0xFFAA0000})); });
        const material::Theme ta = quilloThemeLight(a.c());
        const material::Theme tb = quilloThemeLight(b.c());
        // Both extensions are looked up by type and may be absent, so they are tested before being
        // dereferenced below.
        QVERIFY(ta.extensions.get<TopicTheme>() && ta.extensions.get<CodeTheme>());
        QVERIFY(!(*ta.extensions.get<TopicTheme>() == *tb.extensions.get<TopicTheme>()));
        const QColor tint = ta.colors(Role::surfaceTint);
        // The tint is read back from the finished scheme, and harmonising with it directly must
        // give the same extension. That ties the theme to the scheme's final tint.
        QVERIFY(*ta.extensions.get<TopicTheme>() == harmonizedTopicTheme(tint, colour::Brightness::light));
        // Dark themes start from the dark palette.
        QVERIFY(!(harmonizedCodeTheme(tint, colour::Brightness::dark) == harmonizedCodeTheme(tint, colour::Brightness::light)));
    }

    // The custom scheme is assembled from the custom colour settings, and with nothing stored it
    // must show the default colours exactly.
    void customSchemeFromTheCustomColours()
    {
        Settings defaults;
        const scheme::SchemeRecord r = customScheme(defaults.c());
        QCOMPARE(r.name, QStringLiteral("Custom"));
        QCOMPARE(r.description, QStringLiteral("Define a custom color scheme"));
        // Holds the nine light colours followed by the nine dark ones. The app bar colour has no
        // value of its own by default: it equals the secondary container in both halves,
        // 0xFFFFDBCF and 0xFF872100.
        const std::pair<std::optional<QRgb>, QRgb> light[] = {
            {r.light.primary, 0xFF004881}, {r.light.primaryContainer, 0xFFD0E4FF}, {r.light.secondary, 0xFFAC3306},
            {r.light.secondaryContainer, 0xFFFFDBCF}, {r.light.appBarColor, 0xFFFFDBCF}, {r.light.tertiary, 0xFF006875},
            {r.light.tertiaryContainer, 0xFF95F0FF}, {r.light.error, 0xFFBA1A1A}, {r.light.errorContainer, 0xFFFFDAD6},
            {r.dark.primary, 0xFF9FC9FF}, {r.dark.primaryContainer, 0xFF00325B}, {r.dark.secondary, 0xFFFFB59D},
            {r.dark.secondaryContainer, 0xFF872100}, {r.dark.appBarColor, 0xFF872100}, {r.dark.tertiary, 0xFF86D2E1},
            {r.dark.tertiaryContainer, 0xFF004E59}, {r.dark.error, 0xFFFFB4AB}, {r.dark.errorContainer, 0xFF93000A},
        };
        for (const auto& [got, want] : light)
            QCOMPARE(got, std::optional(want));
        // Both sets refer to the light main colours, the dark one included. Its primary is
        // 0xFF9FC9FF, yet its primaryRef is 0xFF004881, so both brightnesses can be seeded from
        // the same source.
        for (const scheme::ColorSet* set : {&r.light, &r.dark}) {
            QCOMPARE(set->primaryRef, std::optional<QRgb>(0xFF004881));
            QCOMPARE(set->secondaryRef, std::optional<QRgb>(0xFFAC3306));
            QCOMPARE(set->tertiaryRef, std::optional<QRgb>(0xFF006875));
            QVERIFY(!set->swapOnMaterial3);
        }
        // Editing the light tertiary changes the colour itself, while tertiaryRef keeps its
        // default 0xFF006875. The reference does not follow the edited colour.
        Settings edited([](MemoryStore& m) { m.put("customTertiaryLight", Argb{0xFF123456}); });
        const scheme::SchemeRecord e = customScheme(edited.c());
        QCOMPARE(e.light.tertiary, std::optional<QRgb>(0xFF123456));
        QCOMPARE(e.light.tertiaryRef, std::optional<QRgb>(0xFF006875));
    }

    // Divides a list tile's padding between its leading and trailing parts. The theme is a local
    // copy, changed step by step, so each check builds on the assignments before it.
    void tilePaddingsSplitTheListTilePadding()
    {
        material::Theme t = quilloThemeLight(Settings().c());
        // With no padding set and the flag false, there is nothing to split and the result is
        // empty.
        QCOMPARE(ThemeValuesPaddings::tilePaddingStart(t, false), std::nullopt);
        QCOMPARE(ThemeValuesPaddings::tilePaddingEnd(t, false), std::nullopt);
        // With the flag true the defaults are used: the outer side keeps its 16 or 24 and the
        // inner side is 8. Under M2 the outer end is 16 instead.
        QCOMPARE(ThemeValuesPaddings::tilePaddingStart(t, true), std::optional(EdgeInsets{16, 0, 8, 0}));
        QCOMPARE(ThemeValuesPaddings::tilePaddingEnd(t, true), std::optional(EdgeInsets{8, 0, 24, 0}));
        t.useMaterial3 = false;
        QCOMPARE(ThemeValuesPaddings::tilePaddingEnd(t, true), std::optional(EdgeInsets{8, 0, 16, 0}));
        t.listTile.hasContentPadding = true;
        t.listTile.contentPadding = EdgeInsets{20, 4, 24, 6};
        // A padding set explicitly is halved on the inner side. From 20, 4, 24, 6 the start part
        // gets end 24 / 2 = 12 and bottom 6 / 2 = 3; the end part gets start 20 / 2 = 10 and keeps
        // its bottom of 6.
        QCOMPARE(ThemeValuesPaddings::tilePaddingStart(t, true), std::optional(EdgeInsets{20, 4, 12, 3}));
        QCOMPARE(ThemeValuesPaddings::tilePaddingEnd(t, true), std::optional(EdgeInsets{10, 4, 24, 6}));
        // A padding that is not directional is returned whole, without halving.
        t.listTile.contentPadding.directional = false;
        QCOMPARE(ThemeValuesPaddings::tilePaddingStart(t, true), std::optional(t.listTile.contentPadding));
    }

    // An explicit light or dark mode overrides the platform's brightness, and the system mode
    // follows it.
    void themeModePicksTheTheme()
    {
        Settings s;
        const ThemePair themes = buildThemes(s.c());
        using material::Brightness;
        using material::ThemeMode;
        // Compares addresses because pickTheme returns a reference into the pair, not a copy. The
        // pair must therefore outlive whatever holds the picked theme.
        QVERIFY(&pickTheme(themes, ThemeMode::light, Brightness::dark) == &themes.light);
        QVERIFY(&pickTheme(themes, ThemeMode::dark, Brightness::light) == &themes.dark);
        QVERIFY(&pickTheme(themes, ThemeMode::system, Brightness::dark) == &themes.dark);
        QVERIFY(&pickTheme(themes, ThemeMode::system, Brightness::light) == &themes.light);
        QCOMPARE(themes.dark.brightness, Brightness::dark);
    }
};

// The test class has Q_OBJECT but is defined in a .cpp file, so its moc output is included below,
// after the class is complete.
OSTRIVANE_TEST_MAIN(TestThemeBuilders)
#include "test_theme_builders.moc"
