/*
 * Tests the rules that turn stored theme settings into effective values, and the theme extensions
 * that carry palettes. Most checks are pure table lookups: an enum, a platform and a web flag go
 * in, and a resolved choice comes out. Where the platform or web flag is left empty, the checks
 * expect the running build to supply it, so some results depend on the host. The radius test is
 * the exception, driving a live controller through a sequence of setters whose state carries over
 * from step to step.
 */
#include "support/test_main.h"
#include "theme_test_util.h"

#include "app/theme/adaptive_response.h"
#include "app/theme/code_theme.h"
#include "app/theme/theme_values.h"
#include "app/theme/topic_theme.h"

#include <material/material_icons.h>

using namespace ostrivane;
using P = TargetPlatform;

class TestThemeValues : public QObject {
    Q_OBJECT

private slots:
    // Each string holds one digit per platform, indexed by the enum's integer value, so reordering
    // TargetPlatform would silently shift every column. For example, "001010" has ones at
    // positions 2 and 4, meaning iOS and macOS.
    void adaptiveResponsesNameTheirBuilds()
    {
        // Platform order: android, fuchsia, iOS, linux, macOS, windows.
        const struct {
            AdaptiveResponse response;
            const char* device;
            const char* web;
        } rows[] = {
            {AdaptiveResponse::off, "000000", "000000"},
            {AdaptiveResponse::all, "111111", "111111"},
            {AdaptiveResponse::apple, "001010", "000000"},
            {AdaptiveResponse::appleWeb, "001010", "001010"},
            {AdaptiveResponse::desktop, "000111", "000111"},
            {AdaptiveResponse::iOSAndDesktop, "001111", "001111"},
            {AdaptiveResponse::excludeAndroidFuchsia, "001111", "111111"},
            {AdaptiveResponse::excludeWebAndroidFuchsia, "001111", "000000"},
        };
        for (const auto& r : rows) {
            // The second argument must come back unchanged as fakeIsWeb. The onDevice and onWeb
            // answers are checked separately from it.
            const AdaptiveConfig config = adaptiveSetting(r.response, true);
            QCOMPARE(config.fakeIsWeb, std::optional(true));
            for (int p = 0; p < 6; ++p) {
                QVERIFY2(config.onDevice(P(p)) == (r.device[p] == '1'), qPrintable(enumName(r.response)));
                QVERIFY2(config.onWeb(P(p)) == (r.web[p] == '1'), qPrintable(enumName(r.response)));
                // The same table is checked through both routes, the config object and the direct
                // function, so the two cannot drift apart.
                QCOMPARE(adaptiveApplies(r.response, P(p), false), r.device[p] == '1');
                QCOMPARE(adaptiveApplies(r.response, P(p), true), r.web[p] == '1');
            }
        }
        // On macOS with the web flag set, appleWeb applies but apple does not, since its web
        // column is all zeros.
        QVERIFY(adaptiveApplies(AdaptiveResponse::appleWeb, std::optional(P::macOS), std::optional(true)));
        QVERIFY(!adaptiveApplies(AdaptiveResponse::apple, std::optional(P::macOS), std::optional(true)));
        QVERIFY(adaptiveApplies(AdaptiveResponse::excludeAndroidFuchsia, std::optional(P::android), std::optional(true)));
        QVERIFY(!adaptiveApplies(AdaptiveResponse::excludeWebAndroidFuchsia, std::optional(P::android), std::optional(true)));
        // A missing response never applies here, even on a platform that several responses would
        // accept.
        QVERIFY(!adaptiveApplies(std::nullopt, std::optional(P::macOS), std::nullopt));
    }

    void theRunningPlatformIsTheBuildPlatform()
    {
#if defined(Q_OS_LINUX)
        QCOMPARE(buildPlatform(), P::linux);
#endif
        QCOMPARE(effectivePlatform(std::nullopt), buildPlatform());
        // An explicit platform wins over the build platform; only an empty one falls back to it.
        QCOMPARE(effectivePlatform(P::iOS), P::iOS);
        QVERIFY(!effectiveIsWeb(std::nullopt));
        // A desktop build counts as a desktop.
        if (buildPlatform() == P::linux || buildPlatform() == P::macOS || buildPlatform() == P::windows)
            QVERIFY(adaptiveApplies(AdaptiveResponse::desktop, std::nullopt, std::nullopt));
    }

    // The steps depend on their order, because each expectation relies on the values set before
    // it.
    void effectiveRadiusFollowsTheAdaptiveResponse()
    {
        themetest::Store s;
        ThemeController& c = *s.controller;
        c.loadAll();
        QCOMPARE(ThemeValues::effectiveRadius(c), std::nullopt);
        c.setDefaultRadius(4.0);
        c.setDefaultRadiusAdaptive(20.0);
        QCOMPARE(ThemeValues::effectiveRadius(c), std::optional(4.0));  // null response counts as off
        // No platform override is set yet, so the answer comes from the host: 20.0 is expected
        // only on Linux, macOS or Windows.
        c.setAdaptiveResponseRadius(AdaptiveResponse::desktop);
        QCOMPARE(ThemeValues::effectiveRadius(c), std::optional(20.0));  // this build is a desktop
        c.setPlatform(P::android);
        QCOMPARE(ThemeValues::effectiveRadius(c), std::optional(4.0));
        c.setPlatform(P::iOS);
        c.setFakeIsWeb(true);
        QCOMPARE(ThemeValues::effectiveRadius(c), std::optional(4.0));  // iOS is not a desktop
        c.setAdaptiveResponseRadius(AdaptiveResponse::all);
        // With the response applying everywhere, the empty adaptive radius is returned as it is.
        // The default radius is still 4.0 but is not used as a fallback.
        c.setDefaultRadiusAdaptive(std::nullopt);
        QCOMPARE(ThemeValues::effectiveRadius(c), std::nullopt);
    }

    void splashAndDensityMappings()
    {
        // Only defaultSplash and inkSparkle change on the web, becoming inkRipple when m3 is true
        // and inkSplash when it is false. The explicit inkSplash, inkRipple and noSplash rows keep
        // their kind there.
        const struct {
            SplashTypeEnum splash;
            bool web, m3;
            SplashKind kind;
        } splashes[] = {
            {SplashTypeEnum::defaultSplash, false, true, SplashKind::toolkitDefault},
            {SplashTypeEnum::defaultSplash, true, true, SplashKind::inkRipple},
            {SplashTypeEnum::defaultSplash, true, false, SplashKind::inkSplash},
            {SplashTypeEnum::inkSparkle, false, false, SplashKind::inkSparkle},
            {SplashTypeEnum::inkSparkle, true, false, SplashKind::inkSplash},
            {SplashTypeEnum::inkSparkle, true, true, SplashKind::inkRipple},
            {SplashTypeEnum::inkSplash, true, true, SplashKind::inkSplash},
            {SplashTypeEnum::inkRipple, true, false, SplashKind::inkRipple},
            {SplashTypeEnum::noSplash, true, true, SplashKind::noSplash},
            {SplashTypeEnum::instantSplash, false, false, SplashKind::instantSplash},
        };
        for (const auto& r : splashes)
            QVERIFY2(splashKind(r.splash, r.web, r.m3) == r.kind, qPrintable(enumName(r.splash)));
        // An empty web flag counts as not web; with true, the same call would give inkRipple.
        QCOMPARE(splashKind(SplashTypeEnum::inkSparkle, std::nullopt, true), SplashKind::inkSparkle);

        using V = VisualDensityEnum;
        using K = VisualDensityKind;
        QCOMPARE(visualDensitySetting(V::comfortablePlatform, P::linux), K::comfortable);
        QCOMPARE(visualDensitySetting(V::comfortablePlatform, P::android), K::standard);
        QCOMPARE(visualDensitySetting(V::platform, P::windows), K::compact);
        QCOMPARE(visualDensitySetting(V::platform, P::iOS), K::standard);
        QCOMPARE(visualDensitySetting(V::compact, P::android), K::compact);
        // On Linux this pins the literal result. On other hosts it only requires that an empty
        // platform matches passing the build platform explicitly.
        QCOMPARE(visualDensitySetting(V::comfortablePlatform, std::nullopt),
                 buildPlatform() == P::linux ? K::comfortable : visualDensitySetting(V::comfortablePlatform, buildPlatform()));
    }

    void membersHaveTextsAndIconsOfTheFont()
    {
        QCOMPARE(label(AdaptiveResponse::excludeWebAndroidFuchsia),
                 QStringLiteral("Exclude Android and Fuchsia, exclude all Web usage"));
        QCOMPARE(description(AdaptiveResponse::off), QStringLiteral("A platform adaptive response is not used.\n"));
        QCOMPARE(label(VisualDensityEnum::comfortablePlatform), QStringLiteral("Platform comfortable adaptive"));

        const bool font = material::MaterialIcons::loadFontFrom(
            QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont"));
        // A failed check returns from this lambda only, so the calling loop still goes on to the
        // remaining members.
        const auto check = [font](auto value) {
            QVERIFY(!label(value).isEmpty() && !description(value).isEmpty() && !codeName(value).isEmpty());
            if (font)
                QVERIFY2(material::MaterialIcons::hasIcon(iconName(value)), qPrintable(iconName(value)));
        };
        // The cast from a counter requires the enum values to run from 0 without gaps.
        for (int i = 0; i < memberCount<AdaptiveResponse>(); ++i)
            check(AdaptiveResponse(i));
        for (int i = 0; i < memberCount<SplashTypeEnum>(); ++i)
            check(SplashTypeEnum(i));
        for (int i = 0; i < memberCount<VisualDensityEnum>(); ++i)
            check(VisualDensityEnum(i));
        // Skipping comes last so that the text checks have already run when the font is absent.
        if (!font)
            QSKIP("Material icon font not installed; icon names unchecked");
    }

    void themeExtensionsCarryTheirPalettesAndBlend()
    {
        QCOMPARE(TopicTheme::light().colours()[0], Argb{0xFF262654});
        QCOMPARE(TopicTheme::dark().colours()[8], Argb{0xFF7583B6});
        QCOMPARE(CodeTheme::light().colours()[3], Argb{0xFF9C27B0});
        QCOMPARE(CodeTheme::dark().colours()[7], Argb{0xFFB9A1DC});

        const TopicTheme a = TopicTheme::light(), b = TopicTheme::dark();
        QVERIFY(a.lerp(b, 0.0) == a);
        QVERIFY(a.lerp(b, 1.0) == b);
        // 0x26 -> 0xDB halfway is 128.5, which rounds to 0x81; alpha stays opaque.
        QCOMPARE(a.lerp(b, 0.5).colours()[0], Argb{0xFF8181A8});
        // At 2.0 a channel would extrapolate from 0 to 510, so it has to be held at 255.
        QCOMPARE(lerpArgb(Argb{0x00000000}, Argb{0xFFFFFFFF}, 2.0), Argb{0xFFFFFFFF});  // kept in range

        const CodeTheme code = CodeTheme::light();
        // Blending with a different extension type ignores the fraction and yields the receiver's
        // own values, which is why the result can be cast back to TopicTheme.
        const auto kept = a.lerpExtension(code, 0.5);
        QVERIFY(*static_cast<const TopicTheme*>(kept.get()) == a);
        const auto blended = code.lerpExtension(CodeTheme::dark(), 1.0);
        QVERIFY(*static_cast<const CodeTheme*>(blended.get()) == CodeTheme::dark());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc code must be included after its
// definition.
OSTRIVANE_TEST_MAIN(TestThemeValues)
#include "test_theme_values.moc"
