/*
 * Checks the theme controller and its settings table against a real store file. Values enter
 * through setters, through the service or as handwritten frames; the tests then compare the
 * getters, the count of changed signals, the frames on disk and the state after a restart. Setters
 * run after loadAll, and the file is read after settle, since a write is still pending when a
 * setter returns. Several tests expand theme_settings.def with a THEME_SETTING macro of their own
 * and take their values from sampleOf, while captured log lines gather in g_lines.
 */
#include "support/test_main.h"
#include "theme_test_util.h"

#include <QSignalSpy>

#include <functional>
#include <set>
#include <vector>

using namespace ostrivane;
using namespace themetest;
namespace ts = ostrivane::themesettings;

namespace {

// A value of T that differs from `def` and, as far as the type allows, from the value the
// neighbouring settings get, so that a setting read from the wrong key shows.
template <class T>
T sampleOf(int i, const std::optional<T>& def)
{
    // With only two values, neighbours cannot be told apart; differing from the default is all
    // that can be had. A setting without a default gets true.
    if constexpr (std::is_same_v<T, bool>) {
        return def ? !*def : true;
    } else if constexpr (std::is_same_v<T, int>) {
        // The row number makes each integer distinct, and the offset keeps it far from small
        // defaults such as 10 or 40: row 5 gives 1005.
        return 1000 + i;
    } else if constexpr (std::is_same_v<T, double>) {
        // A quarter is exact in binary, so the value can be compared with == after a round trip,
        // and it never meets a whole default such as 0.0 or 1.0. Row 7 gives 7.25.
        return i + 0.25;
    } else if constexpr (std::is_same_v<T, Argb>) {
        // The product is masked to 24 bits before the opaque alpha is added, so a large row number
        // cannot carry into the alpha byte. Row 0 gives 0xFF010203, row 1 gives 0xFF020406.
        return Argb{0xFF000000u | std::uint32_t(0x010203 * (i + 1) & 0xFFFFFF)};
    } else {
        // The row number wraps around the member count and moves on by one if it hits the default:
        // with 3 members, row 5 gives index 2, and if 2 is the default, index 0. The cast at the
        // end needs members numbered from zero without gaps, and an enumeration of one member
        // could not differ from its default.
        const int count = memberCount<T>();
        int idx = i % count;
        if (def && idx == enumIndex(*def))
            idx = (idx + 1) % count;
        return T(idx);
    }
}

QString name(ThemeSetting s)
{
    // The name is a view, so its length goes along instead of relying on a terminating zero.
    const auto n = ts::descriptor(s).name;
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

// Looks into the box behind the service, past the controller. An empty result means that the key
// has no entry, which is not the same as an entry holding null.
std::optional<StoredValue> boxValue(const Store& s, const QString& key)
{
    return s.service->box()->get(key);
}

// Keeps the heading of each error report and drops its indented detail lines. Tests that use it
// fail on load or save errors but put up with other captured messages, unlike those that want
// g_lines empty.
QStringList errorBlocks(const QStringList& lines)
{
    QStringList heads;
    for (const QString& l : lines)
        if (l.startsWith(QLatin1String("Brisvel")))
            heads << l;
    return heads;
}

// The quoted bytes of some reset frames.
const QByteArray kThemeModeSystemFrame = QByteArray::fromHex("1c00000001097468656d654d6f6465b60000000000000000b6fd3c32");
// These bytes are spelled out instead of built with frame(), so a mistake shared by that helper
// and the writer would still show.
const QByteArray kAlignedDropdownTrueFrame =
    QByteArray::fromHex("1b000000010f616c69676e656444726f70646f776e030137ffadfb");
// The key stands as plain text between two hex parts because fromHex would take some of its
// letters for digits and skip the rest.
const QByteArray kDrawerBackgroundNullFrame =
    QByteArray::fromHex("26000000011b") + "drawerBackgroundSchemeColor" + QByteArray::fromHex("00f96568d7");
const QByteArray kTextButtonRadiusNullFrame =
    QByteArray::fromHex("210000000116") + "textButtonBorderRadius" + QByteArray::fromHex("0084589004");

} // namespace

// Tests that need a store build their own, so g_lines is the only state that passes between them,
// and each test can run alone.
class TestThemeController : public QObject {
    Q_OBJECT

private slots:
    // Clearing first keeps lines left by an earlier test from failing one that expects silence.
    void init()
    {
        g_lines.clear();
        qInstallMessageHandler(captureMessage);
    }
    // Null brings back Qt's default handler. Qt Test calls this after a failed or skipped test as
    // well, so the capture does not outlive its test.
    void cleanup() { qInstallMessageHandler(nullptr); }

    void tableAgreesWithTheStatedFacts()
    {
        // The nine nullable settings whose default is not null.
        std::set<std::string_view> nonNullDefaults;
        for (const ts::Descriptor& d : ts::kSettings)
            if (d.nullable && !d.nullDefault)
                nonNullDefaults.insert(d.name);
        // Comparing whole sets ignores the table's order and catches a missing name as well as an
        // extra one.
        const std::set<std::string_view> expected = {
            "visualDensity",         "appBarStyleLight",       "appBarStyleDark",
            "customPrimaryLightRef", "customSecondaryLightRef", "customTertiaryLightRef",
            "customPrimaryDarkRef",  "customSecondaryDarkRef",  "customTertiaryDarkRef"};
        QVERIFY(nonNullDefaults == expected);

        // Every colour role defaults to null.
        for (const ts::Descriptor& d : ts::kSettings)
            if (d.kind == ts::Kind::Role)
                QVERIFY2(d.nullDefault, d.name.data());

        using boxstore::AdapterValue;
        // raw is an int here, so a colour with its top bit set becomes negative; the loop below
        // the table corrects that.
        const auto adapter = [](int id, int raw) { return StoredValue(AdapterValue{id, raw}); };
        // The defaults are written out by hand, so changing one in the settings table fails here
        // until this list follows. Integers are spelled std::int64_t to select the integer
        // alternative of StoredValue, reals need their decimal point, and StoredValue{} stands for
        // null.
        const struct {
            const char* name;
            StoredValue value;
        } defaults[] = {
            {"themeMode", adapter(150, 0)},
            {"visualDensity", adapter(168, 4)},
            {"useQuilloColorScheme", true},
            {"useSubThemes", true},
            {"usedScheme", adapter(152, 37)},
            {"schemeIndex", std::int64_t(40)},
            {"useMaterial3", true},
            {"surfaceModeLight", adapter(153, 2)},
            {"surfaceModeDark", adapter(153, 2)},
            {"blendLevelLight", std::int64_t(10)},
            {"blendLevelDark", std::int64_t(10)},
            {"blendOnLevelLight", std::int64_t(0)},
            {"blendOnLevelDark", std::int64_t(0)},
            {"usedColors", std::int64_t(6)},
            {"blendDarkOnColors", true},
            {"blendLightOnColors", false},
            {"useKeyColors", false},
            {"dynamicContrastLevel", 0.0},
            {"inputDecoratorBorderType", adapter(154, 0)},
            {"inputDecoratorIsFilled", false},
            {"inputDecoratorIsDense", false},
            {"inputDecoratorUnfocusedHasBorder", true},
            {"inputDecoratorFocusedHasBorder", true},
            {"inputDecoratorUnfocusedBorderIsColored", false},
            {"appBarStyleLight", adapter(155, 0)},
            {"appBarStyleDark", adapter(155, 0)},
            {"appBarTransparentStatusBar", true},
            {"bottomNavigationBarShowSelectedLabels", true},
            {"bottomNavigationBarShowUnselectedLabels", true},
            {"systemNavBarStyle", adapter(157, 2)},
            {"systemNavBarOpacity", 1.0},
            {"useSystemNavBarDivider", false},
            {"navigationBarLabelBehavior", adapter(159, 0)},
            {"navigationRailLabelType", adapter(160, 0)},
            {"navigationRailUseIndicator", true},
            {"navigationBarMuteUnselectedItem", false},
            {"navigationRailMuteUnselectedItem", false},
            {"navigationBarOpacity", StoredValue{}},
            {"textButtonBorderRadius", StoredValue{}},
            {"alignedDropdown", true},
            {"floatingActionButtonUseShape", false},
            {"unselectedToggleIsColored", false},
            {"tooltipWaitDuration", StoredValue{}},
            {"customUsesDarkColorsForSeed", false},
            {"customPrimaryLight", adapter(151, int(0xFF004881))},
            {"customPrimaryContainerLight", adapter(151, int(0xFFD0E4FF))},
            {"customSecondaryLight", adapter(151, int(0xFFAC3306))},
            {"customSecondaryContainerLight", adapter(151, int(0xFFFFDBCF))},
            {"customTertiaryLight", adapter(151, int(0xFF006875))},
            {"customTertiaryContainerLight", adapter(151, int(0xFF95F0FF))},
            {"customErrorLight", adapter(151, int(0xFFBA1A1A))},
            {"customErrorContainerLight", adapter(151, int(0xFFFFDAD6))},
            {"customPrimaryDark", adapter(151, int(0xFF9FC9FF))},
            {"customPrimaryContainerDark", adapter(151, int(0xFF00325B))},
            {"customSecondaryDark", adapter(151, int(0xFFFFB59D))},
            {"customSecondaryContainerDark", adapter(151, int(0xFF872100))},
            {"customTertiaryDark", adapter(151, int(0xFF86D2E1))},
            {"customTertiaryContainerDark", adapter(151, int(0xFF004E59))},
            {"customErrorDark", adapter(151, int(0xFFFFB4AB))},
            {"customErrorContainerDark", adapter(151, int(0xFF93000A))},
            {"customPrimaryLightRef", adapter(151, int(0xFF004881))},
            {"customPrimaryDarkRef", adapter(151, int(0xFF004881))},
            {"customSecondaryDarkRef", adapter(151, int(0xFFAC3306))},
            {"customTertiaryDarkRef", adapter(151, int(0xFF006875))},
        };
        for (const auto& row : defaults) {
            // The lookup is checked before it is dereferenced, so a renamed setting fails with the
            // name of its row.
            const auto s = ts::findByName(row.name);
            QVERIFY2(s, row.name);
            // A copy is needed because the rows are const. Widening int(0xFF004881) extends the
            // sign to 0xFFFFFFFFFF004881; the mask leaves 0xFF004881, the form in which the
            // controller gives it.
            StoredValue expectedValue = row.value;
            // Colours travel as unsigned 32-bit values.
            if (auto* a = std::get_if<AdapterValue>(&expectedValue); a && a->typeId == 151)
                a->raw &= 0xFFFFFFFFll;
            QVERIFY2(ThemeController::defaultStoredValue(*s) == expectedValue, row.name);
        }
    }

    void resetOrderFollowsTheCatalogueWithItsThreeExceptions()
    {
        const auto& order = ts::kResetOrder;
        // Gives the place in the reset order, or order.size() for a setting that is not in it,
        // which the last two checks rely on. The name must exist in the table, as the result of
        // the lookup is dereferenced at once.
        const auto pos = [&](const char* n) {
            const auto s = *ts::findByName(n);
            return int(std::find(order.begin(), order.end(), s) - order.begin());
        };
        // A set drops repeats, so equal sizes prove that no setting is listed twice; pos would
        // only find the first of two.
        std::set<ThemeSetting> unique(order.begin(), order.end());
        QCOMPARE(int(unique.size()), int(order.size()));
        QCOMPARE(pos("customUsesDarkColorsForSeed"), pos("usedScheme") + 1);
        QCOMPARE(pos("schemeIndex"), pos("usedScheme") + 2);
        QCOMPARE(pos("chipBlendColors"), pos("chipBorderRadius") + 1);
        QCOMPARE(pos("chipFontSize"), pos("chipBlendColors") + 1);
        // The text-field group sits between the seed settings and the list tiles, in its own order.
        QCOMPARE(pos("inputDecoratorIsFilled"), pos("dynamicContrastLevel") + 1);
        QCOMPARE(pos("inputDecoratorSchemeColorLight"), pos("inputDecoratorIsFilled") + 1);
        QCOMPARE(pos("inputCursorDarkSchemeColor"), pos("inputCursorLightSchemeColor") + 1);
        QCOMPARE(pos("listTileSelectedSchemeColor"), pos("inputSelectionDarkOpacity") + 1);
        QCOMPARE(pos("surfaceTintDark"), int(order.size()) - 1);
        QCOMPARE(pos("customPrimaryLight"), int(order.size()));  // not reset
        // A full reset still writes the dark references, right after usedScheme, but not by way of
        // this list; the larger reset test below shows them there.
        QCOMPARE(pos("customPrimaryDarkRef"), int(order.size()));
    }

    void emptyBoxGivesEveryDefaultAndWritesNothing()
    {
        Store s;
        QSignalSpy spy(s.controller.get(), &ThemeController::changed);
        // Loading notifies once even though no value moved away from its default.
        s.controller->loadAll();
        // Without this, a write started by loading could still be on its way and the empty file
        // would prove nothing.
        s.settle();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(s.fileBytes().size(), 0);
        for (std::size_t i = 0; i < ts::kCount; ++i) {
            const auto id = ThemeSetting(i);
            QVERIFY2(s.controller->storedValue(id) == ThemeController::defaultStoredValue(id), qPrintable(name(id)));
        }
        // The loop above compares boxed values; these lines go through typed getters as well,
        // including the platform overrides and recent colours, which have no row in the table.
        const ThemeController& c = *s.controller;
        QCOMPARE(c.schemeIndex(), 40);
        QCOMPARE(c.themeMode(), ThemeMode::system);
        QCOMPARE(c.surfaceModeLight(), QuilloSurfaceMode::highSurfaceLowScaffold);
        QCOMPARE(c.visualDensity(), std::optional(VisualDensityEnum::comfortablePlatform));
        QCOMPARE(c.customErrorDark(), Argb{0xFFFFB4AB});
        QCOMPARE(c.platform(), std::nullopt);
        QCOMPARE(c.fakeIsWeb(), std::nullopt);
        QVERIFY(c.recentColors().isEmpty());
        QVERIFY2(g_lines.isEmpty(), qPrintable(g_lines.join('\n')));
    }

    // Saves through the service under the stored key, past the controller. That reaches settings
    // without a setter too, and leaves the loading side alone to be tested.
    void everySettingSurvivesAStoreRoundTrip()
    {
        Store s;
        std::vector<StoredValue> expected;
        int i = 0;
// Each row of the table becomes one block. F is Type itself or its nullable form, as n says. The
// values are pushed in table order and later looked up by ThemeSetting(k), so the enumeration must
// follow the same order as the .def file.
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    {                                                                                          \
        using F = ts::FieldType<Type, ts::n>;                                                  \
        const F v = F(sampleOf<Type>(i, std::optional<Type>(def)));                            \
        s.service->save<F>(QStringLiteral(#key), v);                                           \
        expected.push_back(StoredCodec<F>::encode(v));                                         \
        ++i;                                                                                   \
    }
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
        s.restart();
        // Taken after the restart, so the comparison after settle shows whether loading itself
        // caused a write.
        const qsizetype size = s.fileBytes().size();
        for (std::size_t k = 0; k < ts::kCount; ++k) {
            const auto id = ThemeSetting(k);
            // Guards the test itself: a sample equal to the default would pass the next check even
            // if its stored value had been lost.
            QVERIFY2(expected[k] != ThemeController::defaultStoredValue(id), qPrintable(name(id)));
            QVERIFY2(s.controller->storedValue(id) == expected[k], qPrintable(name(id)));
        }
        s.settle();
        QCOMPARE(s.fileBytes().size(), size);  // loading writes nothing
        QVERIFY2(g_lines.isEmpty(), qPrintable(g_lines.join('\n')));
    }

    void everyFullSetterNotifiesAndSurvivesARestart()
    {
        Store s;
        s.controller->loadAll();
        QSignalSpy spy(s.controller.get(), &ThemeController::changed);
        std::vector<std::pair<ThemeSetting, StoredValue>> expected;
        int i = 0;
// The policy column of a row picks one of these by token pasting. The three user policies call the
// setter; the others expand to continue, which leaves the do-while block of that row before its
// checks. A new policy in the table needs a macro here, or the expansion does not compile.
#define CALL_user(Name, v) s.controller->set##Name(v)
#define CALL_userIgnoreNull(Name, v) s.controller->set##Name(v)
#define CALL_userValue(Name, v) s.controller->set##Name(v)
#define CALL_reset(Name, v) continue
#define CALL_darkRef(Name, v) continue
#define CALL_loadOnly(Name, v) continue
// i moves on for every row, also for one that is then skipped, because the sample is made before
// the policy macro runs. The count is taken just before the call, so a setter that notifies twice
// fails as surely as a silent one.
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    do {                                                                                       \
        using F = ts::FieldType<Type, ts::n>;                                                  \
        const F v = F(sampleOf<Type>(i++, std::optional<Type>(def)));                         \
        const int before = spy.count();                                                        \
        CALL_##policy(Name, v);                                                                \
        QVERIFY2(spy.count() == before + 1, #name);                                            \
        QVERIFY2(s.controller->name() == v, #name);                                            \
        expected.emplace_back(ThemeSetting::name, StoredCodec<F>::encode(v));                  \
    } while (false);
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
#undef CALL_user
#undef CALL_userIgnoreNull
#undef CALL_userValue
        // Skipped rows leave no trace, so this count is what notices a setting that gains or loses
        // its full setter. It has to change along with the table.
        QCOMPARE(int(expected.size()), 91);
        s.restart();
        for (const auto& [id, value] : expected)
            QVERIFY2(s.controller->storedValue(id) == value, qPrintable(name(id)));
        QVERIFY2(g_lines.isEmpty(), qPrintable(g_lines.join('\n')));
    }

    void damagedValuesFallBackOnlyForTheirOwnKey()
    {
        // Eight rows expect the default and an error report; the other seven load in silence. The
        // line between them is fine: index 9 for themeMode is reported and gives system, while
        // index 5 for visualDensity gives null without a word, and a stored null there stays null
        // although the default is not. The two out-of-range integers, 1e12 and -3e10, lie beyond
        // what a 32-bit int holds.
        const struct Case {
            const char* what;
            QByteArray frame;
            // The value alone does not always prove a rejection: 4278208641.0 is 0xFF004881 as a
            // number, which is also that colour's default, so there only the error lines tell the
            // two apart.
            std::function<bool(const ThemeController&)> check;
            QString errorKey;  // empty: no error lines
            // Text expected on the last line of the report, such as 40 for schemeIndex. If it is
            // empty while errorKey is set, as in the colour row, that line is not compared.
            QString defaultText;
        } cases[] = {
            {"truth value for an integer", frame("schemeIndex", 3, QByteArray(1, '\1')),
             [](auto& c) { return c.schemeIndex() == 40; }, "schemeIndex", "40"},
            {"integer for a real number", frame("dynamicContrastLevel", 1, doublePayload(3)),
             [](auto& c) { return c.dynamicContrastLevel() == 0.0; }, "dynamicContrastLevel", "0.0"},
            {"real number for a colour", frame("customPrimaryLight", 2, doublePayload(4278208641.0)),
             [](auto& c) { return c.customPrimaryLight() == Argb{0xFF004881}; }, "customPrimaryLight", ""},
            {"member of another enumeration", frame("drawerBackgroundSchemeColor", 182, doublePayload(1)),
             [](auto& c) { return !c.drawerBackgroundSchemeColor(); }, "drawerBackgroundSchemeColor", "null"},
            {"null for a never-null setting", frame("useMaterial3", 0),
             [](auto& c) { return c.useMaterial3(); }, "useMaterial3", "true"},
            {"index past the members", frame("themeMode", 182, doublePayload(9)),
             [](auto& c) { return c.themeMode() == ThemeMode::system; }, "themeMode", "ThemeMode.system"},
            {"integer beyond int", frame("schemeIndex", 1, doublePayload(1e12)),
             [](auto& c) { return c.schemeIndex() == 40; }, "schemeIndex", "40"},
            {"nullable integer beyond int", frame("tooltipShowDuration", 1, doublePayload(-3e10)),
             [](auto& c) { return !c.tooltipShowDuration(); }, "tooltipShowDuration", "null"},
            {"stored null with a non-null default", frame("visualDensity", 0),
             [](auto& c) { return !c.visualDensity(); }, "", ""},
            {"index past the members, null adapter", frame("visualDensity", 200, doublePayload(5)),
             [](auto& c) { return !c.visualDensity(); }, "", ""},
            {"null app-bar style", frame("appBarStyleLight", 0),
             [](auto& c) { return !c.appBarStyleLight() && c.appBarStyleDark() == QuilloAppBarStyle::primary; }, "", ""},
            {"older prefix key", frame("inputDecoratorPrefixIconSchemeColor", 190, doublePayload(45)),
             [](auto& c) { return c.inputDecoratorPrefixIconLightSchemeColor() == QuilloSchemeColor::surfaceTint; }, "", ""},
            {"older snack-bar key", frame("snackBarBackgroundSchemeColor", 190, doublePayload(0)),
             [](auto& c) { return c.snackBarActionSchemeColor() == QuilloSchemeColor::primary; }, "", ""},
            {"tooltip wait", frame("tooltipWaitDuration", 1, doublePayload(500)),
             [](auto& c) { return c.tooltipWaitDuration() == 500; }, "", ""},
            {"key of no setting", frame("someOtherKey", 1, doublePayload(1)),
             [](auto& c) { return c.schemeIndex() == 40; }, "", ""},
        };
        for (const Case& k : cases) {
            // A new store for each case, so that a frame from one row cannot affect the next.
            Store s;
            // A sound neighbour loads normally whatever happens to the damaged key.
            s.writeFile(k.frame + frame("blendLevelDark", 1, doublePayload(33)));
            // Drops anything logged while the file was put in place, so that only the messages of
            // loadAll are counted.
            g_lines.clear();
            QSignalSpy spy(s.controller.get(), &ThemeController::changed);
            s.controller->loadAll();
            QVERIFY2(k.check(*s.controller), k.what);
            QVERIFY2(s.controller->blendLevelDark() == 33, k.what);
            // A damaged value neither stops the load nor adds a second notification.
            QCOMPARE(spy.count(), 1);
            if (k.errorKey.isEmpty()) {
                QVERIFY2(g_lines.isEmpty(), qPrintable(QString::fromLatin1(k.what) + ": " + g_lines.join('\n')));
                continue;
            }
            // One report is exactly four lines: heading, message, key and default. The size must
            // be checked before the lines are indexed; the wording of the message itself is left
            // open.
            QVERIFY2(g_lines.size() == 4, qPrintable(QString::fromLatin1(k.what) + ": " + g_lines.join('\n')));
            QCOMPARE(g_lines[0], QStringLiteral("Brisvel load (get) ERROR"));
            QVERIFY(g_lines[1].startsWith(QStringLiteral(" Error message ...... : ")));
            QCOMPARE(g_lines[2], QStringLiteral(" Store key .......... : ") + k.errorKey);
            if (!k.defaultText.isEmpty())
                QCOMPARE(g_lines[3], QStringLiteral(" defaultValue ....... : ") + k.defaultText);
        }
    }

    void setterSkipsEqualValuesAndHonoursNotify()
    {
        Store s;
        s.controller->loadAll();
        QSignalSpy spy(s.controller.get(), &ThemeController::changed);
        ThemeController& c = *s.controller;
        // Each of these five passes the value already held, so the setter has to return before it
        // notifies or saves. For defaultRadius that value is null.
        c.setSchemeIndex(40);
        c.setBlendLevelLight(10);
        c.setThemeMode(ThemeMode::system);
        c.setAppBarStyleLight(QuilloAppBarStyle::primary);
        c.setDefaultRadius(std::nullopt);
        // Null is ignored by the never-null setters that accept it.
        c.setAlignedDropdown(std::nullopt);
        c.setSchemeIndex(std::nullopt);
        c.setInputDecoratorIsFilled(std::nullopt);
        s.settle();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(s.fileBytes().size(), 0);

        // Passing false holds back the signal only; the value changes and is saved as usual.
        c.setDefaultRadius(8.0, false);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(c.defaultRadius(), std::optional(8.0));
        s.settle();
        // A single key in the file also shows that none of the calls above left a write behind.
        QCOMPARE(keysOf(framesOf(s.fileBytes())), QList<QByteArray>{"defaultRadius"});
        QCOMPARE(framesOf(s.fileBytes())[0].tag, 2);
    }

    void nullIsAValueForNullableSettings()
    {
        Store s;
        s.controller->loadAll();
        QSignalSpy spy(s.controller.get(), &ThemeController::changed);
        s.controller->setAppBarStyleLight(std::nullopt);
        QCOMPARE(spy.count(), 1);
        s.settle();
        // Null is written as a frame of its own, not by leaving the key out: a missing key would
        // load as the default, primary, and the user's choice of null would be lost.
        QCOMPARE(s.fileBytes(), frame("appBarStyleLight", 0));
        s.restart();
        QCOMPARE(s.controller->appBarStyleLight(), std::nullopt);
    }

    void listenersSeeTheValueBeforeTheWriteStarts()
    {
        Store s;
        s.controller->loadAll();
        int calls = 0;
        // The slot runs inside the setter, on the same thread. A failed check in here only leaves
        // the lambda, and a slot that never ran would fail nothing, which is why calls is counted.
        connect(s.controller.get(), &ThemeController::changed, this, [&] {
            ++calls;
            QCOMPARE(s.controller->drawerWidth(), std::optional(300.0));
            QVERIFY(!boxValue(s, "drawerWidth"));  // save not started yet
        });
        s.controller->setDrawerWidth(300.0);
        QCOMPARE(calls, 1);
        // By the time the setter returns, the new value is in the box but not yet in the file, so
        // code that needs it on disk has to wait for the write.
        QVERIFY(boxValue(s, "drawerWidth"));  // started, not awaited
        QCOMPARE(s.fileBytes().size(), 0);
        s.settle();
        QCOMPARE(keysOf(framesOf(s.fileBytes())), QList<QByteArray>{"drawerWidth"});
    }

    void writesLandInTheOrderTheSettersRan()
    {
        Store s;
        s.controller->loadAll();
        s.controller->setBlendLevelLight(20);
        s.controller->setBlendLevelDark(30);
        s.controller->setAdaptiveResponseRadius(AdaptiveResponse::desktop);
        // Sets the same key a second time. Both frames stay in the file, 20 first and 25 last, and
        // loading takes the later one, so a changed order of writes would bring back an old value.
        s.controller->setBlendLevelLight(25);
        s.settle();
        QCOMPARE(keysOf(framesOf(s.fileBytes())),
                 (QList<QByteArray>{"blendLevelLight", "blendLevelDark", "adaptiveRadius", "blendLevelLight"}));
        s.restart();
        QCOMPARE(s.controller->blendLevelLight(), 25);
        // This setting is stored as "adaptiveRadius", not under its own name; renaming the key
        // would lose what users have saved.
        QCOMPARE(s.controller->adaptiveResponseRadius(), std::optional(AdaptiveResponse::desktop));
    }

    void overridesRecentColoursAndLanguageAreNeverStored()
    {
        Store s;
        s.controller->loadAll();
        ThemeController& c = *s.controller;
        QSignalSpy spy(&c, &ThemeController::changed);
        c.setPlatform(TargetPlatform::android);
        // Repeating the same platform is no change and stays silent, so the count remains 1.
        c.setPlatform(TargetPlatform::android);
        QCOMPARE(spy.count(), 1);
        c.setFakeIsWeb(true, false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(c.fakeIsWeb(), std::optional(true));
        // Clears both overrides with one signal, not one for each.
        c.resetFakePlatform();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(c.platform(), std::nullopt);
        QCOMPARE(c.fakeIsWeb(), std::nullopt);
        c.resetFakePlatform();  // nothing to clear, still one notification
        QCOMPARE(spy.count(), 3);
        c.setLanguage();
        QCOMPARE(spy.count(), 4);
        // Recent colours change without a signal, unlike the language just above.
        c.setRecentColors({QColor(Qt::red), QColor(Qt::blue)});
        QCOMPARE(spy.count(), 4);
        QCOMPARE(c.recentColors().size(), 2);
        s.settle();
        QCOMPARE(s.fileBytes().size(), 0);
        // Set just before the restart, so that finding null afterwards shows it was not carried
        // over.
        c.setPlatform(TargetPlatform::iOS);
        s.restart();
        QCOMPARE(s.controller->platform(), std::nullopt);
        QVERIFY(s.controller->recentColors().isEmpty());
    }

    void presetThenResetAppendsTheQuotedFrames()
    {
        // The menu's flat layout preset: two surface modes and the light app-bar style.
        Store s;
        s.controller->loadAll();
        s.controller->setSurfaceModeLight(QuilloSurfaceMode::level);
        s.controller->setSurfaceModeDark(QuilloSurfaceMode::level);
        s.controller->setAppBarStyleLight(QuilloAppBarStyle::surface);
        s.settle();
        // A frame with an eight-byte payload is 19 bytes longer than its key: the 24 letters of
        // inputDecoratorBorderType give the 43 bytes checked in the next test. These three keys
        // have 16, 15 and 16 letters, so 35 + 34 + 35 = 104.
        QCOMPARE(s.fileBytes().size(), 104);
        s.controller->resetAllToDefaults();
        s.settle();
        const QByteArray bytes = s.fileBytes();
        // The reset writes the same three keys with payloads of the same length, so the file
        // doubles. The first half is left as it was, as the store only appends.
        QCOMPARE(bytes.size(), 208);
        QCOMPARE(bytes.mid(104), frame("surfaceModeLight", 185, doublePayload(2)) + frame("surfaceModeDark", 185, doublePayload(2))
                                     + frame("appBarStyleLight", 187, doublePayload(0)));
    }

    void resetWritesOnlyChangedKeysInItsOrderAndNotifiesOnce()
    {
        Store s;
        // Reset-only settings can only differ from their defaults through the box.
        s.writeFile(frame("usedScheme", 184, doublePayload(5)) + frame("visualDensity", 0)
                    + frame("customUsesDarkColorsForSeed", 3, QByteArray(1, '\1'))
                    + frame("customPrimaryLight", 183, doublePayload(0xFF112233u))
                    + frame("customTertiaryLight", 183, doublePayload(0xFF445566u))
                    + frame("chipBlendColors", 3, QByteArray(1, '\1')) + frame("chipBorderRadius", 2, doublePayload(8))
                    + frame("inputCursorLightSchemeColor", 190, doublePayload(3))
                    + frame("inputSelectionDarkOpacity", 2, doublePayload(0.3))
                    + frame("someOtherKey", 1, doublePayload(1)));
        // This reference belongs to the controller before the restart; after it the test goes
        // through s.controller again.
        ThemeController& c0 = *s.controller;
        c0.loadAll();
        c0.setThemeMode(ThemeMode::dark);
        c0.setSchemeIndex(3);
        c0.setSurfaceModeLight(QuilloSurfaceMode::level);
        c0.setBlendLevelLight(20);
        c0.setUseMaterial3(false);
        c0.setInputDecoratorIsFilled(true);
        c0.setInputDecoratorBorderType(QuilloInputBorderType::underline);
        c0.setAppBarStyleLight(QuilloAppBarStyle::surface);
        c0.setAppBarOpacityLight(0.5);
        c0.setDrawerBackgroundSchemeColor(QuilloSchemeColor::primary);
        c0.setTextButtonBorderRadius(12.0);
        c0.setAlignedDropdown(false);
        c0.setPlatform(TargetPlatform::android);
        c0.setFakeIsWeb(true);
        c0.setRecentColors({QColor(Qt::green)});
        s.settle();
        // Marks where the reset's own frames will begin; the settle before it makes sure that no
        // setter's frame lands behind the mark.
        const qsizetype before = s.fileBytes().size();

        // Attached after the changes above, so their signals are not counted.
        QSignalSpy spy(&c0, &ThemeController::changed);
        c0.resetAllToDefaults();
        QCOMPARE(spy.count(), 1);
        s.settle();
        // In the file written above chipBlendColors stands before chipBorderRadius, but the reset
        // writes them the other way round: the order comes from the reset and not from the box.
        // The custom light colours are missing from the list because a reset keeps them and only
        // copies them to their dark references.
        const QList<Frame> written = framesOf(s.fileBytes().mid(before));
        // customSecondaryLight is still at its default, so its dark reference needs no write.
        QCOMPARE(keysOf(written),
                 (QList<QByteArray>{"themeMode", "visualDensity", "usedScheme", "customPrimaryDarkRef",
                                    "customTertiaryDarkRef", "customUsesDarkColorsForSeed", "schemeIndex",
                                    "surfaceModeLight", "blendLevelLight", "useMaterial3", "inputDecoratorIsFilled",
                                    "inputDecoratorBorderType", "inputCursorLightSchemeColor",
                                    "inputSelectionDarkOpacity", "appBarStyleLight", "appBarOpacityLight",
                                    "drawerBackgroundSchemeColor", "textButtonBorderRadius", "chipBorderRadius",
                                    "chipBlendColors", "alignedDropdown"}));
        // An unknown key gives an empty array, so the comparison fails cleanly. Taking the first
        // match is enough because the check above found each key once.
        const auto frameOf = [&](const QByteArray& key) {
            for (const Frame& f : written)
                if (f.key == key)
                    return f.bytes;
            return QByteArray();
        };
        QCOMPARE(frameOf("themeMode"), kThemeModeSystemFrame);
        QCOMPARE(frameOf("alignedDropdown"), kAlignedDropdownTrueFrame);
        QCOMPARE(frameOf("drawerBackgroundSchemeColor"), kDrawerBackgroundNullFrame);
        QCOMPARE(frameOf("textButtonBorderRadius"), kTextButtonRadiusNullFrame);
        // Integers carry their value as a double as well; only the type tag, 1 here and 2 for a
        // real number, tells them apart.
        QCOMPARE(frameOf("schemeIndex"), frame("schemeIndex", 1, doublePayload(40)));
        QCOMPARE(frameOf("surfaceModeLight"), frame("surfaceModeLight", 185, doublePayload(2)));
        QCOMPARE(frameOf("blendLevelLight"), frame("blendLevelLight", 1, QByteArray::fromHex("0000000000002440")));
        QCOMPARE(frameOf("useMaterial3"), frame("useMaterial3", 3, QByteArray(1, '\1')));
        QCOMPARE(frameOf("inputDecoratorBorderType").size(), 43);
        QCOMPARE(frameOf("inputDecoratorBorderType"), frame("inputDecoratorBorderType", 186, doublePayload(0)));
        QCOMPARE(frameOf("inputDecoratorIsFilled"), frame("inputDecoratorIsFilled", 3, QByteArray(1, '\0')));
        // The default of this setting is null, so resetting it writes a null frame and does not
        // remove the key.
        QCOMPARE(frameOf("appBarOpacityLight"), frame("appBarOpacityLight", 0));
        // The reference takes the user's light colour from the file, 0xFF112233, and not the
        // default 0xFF004881.
        QCOMPARE(frameOf("customPrimaryDarkRef"), frame("customPrimaryDarkRef", 183, doublePayload(0xFF112233u)));
        // Here the stored value was null and the default is not, so the reset has to replace a
        // null with a real member.
        QCOMPARE(frameOf("visualDensity"), frame("visualDensity", 200, doublePayload(4)));

        QCOMPARE(c0.platform(), std::nullopt);
        QCOMPARE(c0.fakeIsWeb(), std::nullopt);
        // The light colour itself outlives the reset, as do the recent colours and the key of no
        // setting checked below, whereas the platform overrides are cleared.
        QCOMPARE(c0.customPrimaryLight(), Argb{0xFF112233});
        QCOMPARE(c0.customPrimaryDarkRef(), std::optional(Argb{0xFF112233}));
        QCOMPARE(c0.customSecondaryDarkRef(), std::optional(Argb{0xFFAC3306}));
        QCOMPARE(c0.recentColors().size(), 1);
        QVERIFY(boxValue(s, "someOtherKey"));

        // A second reset has nothing to write.
        const qsizetype afterFirst = s.fileBytes().size();
        c0.resetAllToDefaults();
        // The signal comes even when nothing changed, so listeners cannot take it as proof of a
        // difference.
        QCOMPARE(spy.count(), 2);
        s.settle();
        QCOMPARE(s.fileBytes().size(), afterFirst);

        s.restart();
        for (const ts::Descriptor& d : ts::kSettings) {
            const auto id = *ts::findByName(d.name);
            // Custom colours are left out because a reset keeps them. The seed switch is in the
            // same group but is reset, so it has to be checked.
            if (d.group == ts::kCustomColourGroup && id != ThemeSetting::customUsesDarkColorsForSeed)
                continue;
            QVERIFY2(s.controller->storedValue(id) == ThemeController::defaultStoredValue(id), d.name.data());
        }
        QCOMPARE(s.controller->customTertiaryDarkRef(), std::optional(Argb{0xFF445566}));
        QVERIFY2(errorBlocks(g_lines).isEmpty(), qPrintable(g_lines.join('\n')));
    }

    void resetAfterEveryUserChangeRestoresAllDefaults()
    {
        Store s;
        s.controller->loadAll();
        int i = 0;
// Signals are held back here, since only the one from the reset matters. The macros for the other
// three policies are still those defined for the setter test above, so this test has to stay below
// it.
#define CALL_user(Name, v) s.controller->set##Name(v, false)
#define CALL_userIgnoreNull(Name, v) s.controller->set##Name(v, false)
#define CALL_userValue(Name, v) s.controller->set##Name(v, false)
// The sample is now an argument of the policy macro. Where that macro is only continue, the
// argument disappears and i does not advance, so the samples differ from those of the setter test;
// they only need to differ from the defaults.
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    do {                                                                                       \
        /* unused where the row has no full setter */                                          \
        using F [[maybe_unused]] = ts::FieldType<Type, ts::n>;                                 \
        CALL_##policy(Name, F(sampleOf<Type>(i++, std::optional<Type>(def))));                 \
    } while (false);
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
        QSignalSpy spy(s.controller.get(), &ThemeController::changed);
        s.controller->resetAllToDefaults();
        QCOMPARE(spy.count(), 1);
        s.restart();
        // No group is skipped this time: only settings with a user setter were changed, so custom
        // colours must still stand at their defaults.
        for (std::size_t k = 0; k < ts::kCount; ++k) {
            const auto id = ThemeSetting(k);
            QVERIFY2(s.controller->storedValue(id) == ThemeController::defaultStoredValue(id), qPrintable(name(id)));
        }
        QVERIFY2(errorBlocks(g_lines).isEmpty(), qPrintable(g_lines.join('\n')));
    }

    void textFieldResetIsSilentAndKeepsItsOrder()
    {
        Store s;
        // This one comes from the file instead of a setter, to show that the reset looks at the
        // loaded value and not at what was changed in this run.
        s.writeFile(frame("inputSelectionLightOpacity", 2, doublePayload(0.4)));
        s.controller->loadAll();
        ThemeController& c = *s.controller;
        c.setInputDecoratorPaddingTop(10.0);
        c.setInputDecoratorIsDense(true);
        c.setInputDecoratorPrefixIconLightSchemeColor(QuilloSchemeColor::primary);
        c.setAppBarOpacityLight(0.7);  // not a text-field setting
        s.settle();
        const qsizetype before = s.fileBytes().size();
        QSignalSpy spy(&c, &ThemeController::changed);
        c.setTextFieldToDefaults();
        // The values have changed but no signal went out, so a caller that wants listeners to
        // follow has to see to that itself.
        QCOMPARE(spy.count(), 0);
        s.settle();
        // The setters ran with the padding first and the icon colour last, yet the frames come in
        // the reverse order, which is that of the reset. The icon colour is written under its
        // older key, without "Light", the same one that loading reads.
        QCOMPARE(keysOf(framesOf(s.fileBytes().mid(before))),
                 (QList<QByteArray>{"inputDecoratorPrefixIconSchemeColor", "inputDecoratorIsDense",
                                    "inputDecoratorPaddingTop", "inputSelectionLightOpacity"}));
        QCOMPARE(c.appBarOpacityLight(), std::optional(0.7));
    }
};

OSTRIVANE_TEST_MAIN(TestThemeController)
#include "test_theme_controller.moc"
