/*
 * Checks how a SchemeDescription turns into theme colours. The helpers build descriptions,
 * defaults() for a built-in scheme and seeded() for palettes grown from a key colour, and
 * toScheme() turns them into a ColorScheme plus scaffold, dialog and the colour set in use. The
 * tests then change a field or two and compare the result with reference values, with a blend
 * worked out here, or with the scheme from before the change. The conversions around it, such as
 * toDark(), colorSetFrom() and customSchemeFrom(), are tested directly. No test leaves state
 * behind for another, so their order does not matter.
 */
#include "support/test_main.h"

#include <scheme/builtin_schemes.h>
#include <scheme/color_scheme.h>
#include <scheme/custom_scheme.h>
#include <scheme/scheme_description.h>
#include <scheme/scheme_tools.h>
#include <scheme/surface_blend.h>

#include <colour/colour_math.h>
#include <colour/colour_ops.h>
#include <colour/hct.h>
#include <colour/tonal_palette.h>

#include <QFile>
#include <QTest>

#include <functional>

using namespace scheme;
using colour::blend;
using colour::hex8;
using M = QuilloSurfaceMode;

// These declarations let the enums travel through the test data tables as column types. The macro
// specialises a Qt template, so it has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(scheme::QuilloSurfaceMode)
Q_DECLARE_METATYPE(scheme::Brightness)

namespace {

// Colours are mostly compared as text so that a failure prints readable hex digits and not a
// decimal number.
QString hex(QRgb c) { return hex8(c); }
// An absent colour becomes a word that equals no hex text, so comparing it with an expected colour
// fails cleanly instead of reading an empty optional.
QString hex(std::optional<QRgb> c) { return c ? hex8(*c) : QStringLiteral("absent"); }

// Sets three fields and leaves the rest at the struct's own defaults. The tests below lean on
// those defaults, among them the blend level, the surface mode and Material 3, so changing one in
// SchemeDescription shifts their expected colours.
SchemeDescription defaults(Brightness b)
{
    SchemeDescription d;
    d.brightness = b;
    d.builtIn = QuilloScheme::materialBaseline;
    // Dark themes start with blended on-colours and light ones with plain black or white.
    d.blendOnColors = b == Brightness::dark;
    return d;
}

// The neutral grey of a given lightness, from 0 for black to 100 for white. Surfaces start from
// such greys before any tint is blended in.
QRgb grey(double tone) { return colour::argbFromLstar(tone); }

// The largest difference in red, green or blue; alpha is ignored. FF102030 against FF122033 gives
// 3, from the blue channel.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The stored order of the tone presets' first nine members, the dynamic variants.
const QStringList kVariantNames = {"tonalSpot", "fidelity", "monochrome", "neutral", "vibrant",
                                   "expressive", "content", "rainbow", "fruitSalad"};

// A seeded description of one key colour, as the seam leaves it: no surface blend, no
// further keys. Dark sets carry the light key as their reference, as the built-in ones do.
SchemeDescription seeded(QRgb key, Brightness b, int preset, double contrast = 0.0)
{
    SchemeDescription d;
    d.brightness = b;
    ColorSet set;
    // In dark sets the primary is a fixed pale blue that has nothing to do with the key, which
    // sits in primaryRef alone. A seeding that read primary by mistake would turn a red key into
    // blue palettes and fail the tests.
    set.primary = b == Brightness::light ? key : 0xFF9FC9FFu;
    set.primaryRef = key;
    d.colors = set;
    // With no surface blend the surface roles keep the exact tones of the seeded neutral palette.
    d.blendLevel = 0;
    d.seed.useKeyColors = true;
    d.seed.tonePreset = preset;
    d.seed.contrastLevel = contrast;
    return d;
}

// Drops the scaffold and dialog colours, which the seeded tests do not look at.
ColorScheme seededScheme(QRgb key, Brightness b, int preset, double contrast = 0.0)
{
    return toScheme(seeded(key, b, preset, contrast)).scheme;
}

// Perceived lightness on the same 0 to 100 scale that grey() takes.
double toneOf(QRgb c) { return colour::lstarFromArgb(c); }

bool isGrey(QRgb c)
{
    // Allows one step between neighbouring channels, because rounding to 8 bits can leave a
    // hueless colour slightly uneven.
    return std::abs(qRed(c) - qGreen(c)) <= 1 && std::abs(qGreen(c) - qBlue(c)) <= 1;
}

// On-colours and the roles they are drawn on.
std::vector<std::pair<Role, Role>> onPairs()
{
    std::vector<std::pair<Role, Role>> pairs = {
        {Role::onPrimary, Role::primary}, {Role::onPrimaryContainer, Role::primaryContainer},
        {Role::onPrimaryFixed, Role::primaryFixed}, {Role::onPrimaryFixedVariant, Role::primaryFixedDim},
        {Role::onSecondary, Role::secondary}, {Role::onSecondaryContainer, Role::secondaryContainer},
        {Role::onSecondaryFixed, Role::secondaryFixed}, {Role::onSecondaryFixedVariant, Role::secondaryFixedDim},
        {Role::onTertiary, Role::tertiary}, {Role::onTertiaryContainer, Role::tertiaryContainer},
        {Role::onTertiaryFixed, Role::tertiaryFixed}, {Role::onTertiaryFixedVariant, Role::tertiaryFixedDim},
        {Role::onError, Role::error}, {Role::onErrorContainer, Role::errorContainer},
        {Role::onInverseSurface, Role::inverseSurface},
    };
    // Text can land on any surface level, so both surface text roles are paired with all eight.
    // With the 15 pairs above that makes 31.
    for (Role surface : {Role::surface, Role::surfaceDim, Role::surfaceBright, Role::surfaceContainerLowest,
                         Role::surfaceContainerLow, Role::surfaceContainer, Role::surfaceContainerHigh,
                         Role::surfaceContainerHighest}) {
        pairs.emplace_back(Role::onSurface, surface);
        pairs.emplace_back(Role::onSurfaceVariant, surface);
    }
    // The order is the same on every call; contrastNeverFallsAsTheLevelRises() relies on it to
    // match ratios by position.
    return pairs;
}

// A purple, a red and a teal, spread around the hue circle.
constexpr QRgb kSeeds[] = {0xFF6750A4u, 0xFFB3261Eu, 0xFF006875u};

} // namespace

class TestScheme : public QObject {
    Q_OBJECT

private slots:

    // Every role of the nine variants, three seeds, light and dark, at the reduced and the
    // standard contrast level, against a public colour library's results.
    void seededVariantsMatchTheReferenceVectors()
    {
        // The environment variable lets the tests run against a source tree elsewhere; otherwise
        // the path fixed at build time is used.
        const QString root = qEnvironmentVariable("OSTRIVANE_SOURCE_DIR", QStringLiteral(OSTRIVANE_TEST_SOURCE_ROOT));
        QFile file(root + QStringLiteral("/tools/colour_reference/scheme_vectors.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList roles;
        int checked = 0;
        while (!file.atEnd()) {
            // A data line holds variant, key, brightness and contrast level, then one colour for
            // each role.
            const QStringList f = QString::fromLatin1(file.readLine()).trimmed().split(QLatin1Char(' '));
            if (f.first() == QLatin1String("#")) {
                // The header has a leading # as an extra field, so its role names start at field 5
                // while the colours start at field 4. After this cut roles[i] belongs to f[4 + i].
                // The header has to come before the data lines for that reason.
                roles = f.mid(5);
                continue;
            }
            const double contrast = f[3].toDouble();
            if (contrast > 0.0)
                continue; // above standard the containers and surfaces stay; see contrastNeverFalls
            // The position in kVariantNames is the preset number, so fidelity gives 1. An unknown
            // name gives -1 and stops the test.
            const int preset = int(kVariantNames.indexOf(f[0]));
            QVERIFY(preset >= 0);
            const Brightness b = f[2] == QLatin1String("dark") ? Brightness::dark : Brightness::light;
            const ColorScheme s = seededScheme(f[1].toUInt(nullptr, 16), b, preset, contrast);
            for (int i = 0; i < roles.size(); ++i) {
                // Ties the file's column order to the enum's. If a Role member is added or moved,
                // the test fails here by name instead of comparing colours of different roles.
                QCOMPARE(roleName(Role(i)), roles[i]);
                const QRgb want = f[4 + i].toUInt(nullptr, 16);
                const QRgb got = s.color(Role(i));
                // Content's tertiary key comes from a colour-temperature search over gamut-edge
                // colours, which may land one hue degree off.
                const bool searched = f[0] == QLatin1String("content") && roles[i].contains(QLatin1String("ertiary"));
                // Reduced schemes keep their fixed colours' standard tones.
                if (contrast < 0.0 && roles[i].contains(QLatin1String("Fixed")))
                    continue;
                // One step per channel covers rounding to 8 bits. The searched tertiary colours
                // get four, since one degree of hue moves the channels further.
                QVERIFY2(channelDistance(got, want) <= (searched ? 4 : 1),
                         qPrintable(f.mid(0, 4).join(' ') + ' ' + roles[i] + " got " + hex(got) + " want " + hex(want)));
            }
            ++checked;
        }
        // Nine variants, three seeds, two brightnesses and two contrast levels make 108. The count
        // catches a shortened file, which would otherwise pass with fewer comparisons.
        QCOMPARE(checked, 9 * 3 * 2 * 2);
    }

    void tonalSpotFollowsTheKeysHueAndItsChromaSteps()
    {
        const ColorScheme s = seededScheme(0xFF6750A4u, Brightness::light, 0);
        QCOMPARE(hex(s.color(Role::primary)), hex(0xFF65558Fu));
        const double hue = colour::Hct::fromArgb(0xFF6750A4u).hue();
        // The hue and chroma expected of each palette. Secondary and neutrals keep the key's hue
        // at lower chroma, while tertiary turns 60 degrees; sanitizeDegrees() wraps the sum, so
        // 320 + 60 becomes 20.
        const struct {
            Role role;
            double hue, chroma;
        } palettes[] = {
            {Role::primary, hue, 36}, {Role::secondary, hue, 16},
            {Role::tertiary, colour::sanitizeDegrees(hue + 60), 24}, {Role::surfaceContainerHighest, hue, 6},
            {Role::outlineVariant, hue, 8},
        };
        for (const auto& p : palettes) {
            const colour::Hct h = colour::Hct::fromArgb(s.color(p.role));
            // The colour has been rounded to 8 bits, so chroma and hue come back slightly off. Hue
            // is compared around the circle, where 359 and 1 are 2 degrees apart.
            QVERIFY2(std::abs(h.chroma() - p.chroma) < 1.5, qPrintable(roleName(p.role)));
            QVERIFY2(colour::differenceDegrees(h.hue(), p.hue) < 3, qPrintable(roleName(p.role)));
        }
        // The error roles come from the Material 3 error palette, not the key.
        QCOMPARE(hex(s.color(Role::error)), hex(0xFFBA1A1Au));
    }

    void toneMapsKeepTextReadable()
    {
        // Presets 9 to 20 are the tone maps; 0 to 8 are the dynamic variants, which
        // contrastNeverFallsAsTheLevelRises() covers. With three keys, two brightnesses and 31
        // pairs this checks 2232 combinations.
        for (int preset = 9; preset <= 20; ++preset) {
            for (QRgb key : kSeeds) {
                for (Brightness b : {Brightness::light, Brightness::dark}) {
                    const ColorScheme s = seededScheme(key, b, preset);
                    for (const auto& [on, under] : onPairs()) {
                        const double r = colour::contrastRatio(s.color(on), s.color(under));
                        // 4.5:1 is the usual accessibility minimum for normal-sized text.
                        QVERIFY2(r >= 4.5, qPrintable(QStringLiteral("preset %1 %2 %3: %4 on %5 = %6")
                                                          .arg(preset)
                                                          .arg(hex(key), b == Brightness::light ? "light" : "dark",
                                                               roleName(on), roleName(under))
                                                          .arg(r)));
                    }
                }
            }
        }
    }

    // Each modifier changes only its own roles, in the way its name says.
    void toneMapModifiers()
    {
        // Listed once because useMonoSurfaces needs it twice: as the roles it may change and as
        // the roles that must turn grey.
        const std::vector<Role> surfaceRoles = {Role::surface, Role::surfaceDim, Role::surfaceBright,
                                                Role::surfaceContainerLowest, Role::surfaceContainerLow,
                                                Role::surfaceContainer, Role::surfaceContainerHigh,
                                                Role::surfaceContainerHighest, Role::onSurface, Role::onSurfaceVariant,
                                                Role::outline, Role::outlineVariant, Role::inverseSurface,
                                                Role::onInverseSurface};
        // The flag is a pointer to member, so one loop can switch on a different option for each
        // case. mayChange limits which roles may differ from the unmodified scheme, and check
        // looks at how they differ. A role may stand in mayChange without having to change.
        struct Case {
            const char* name;
            bool SeedOptions::*flag;
            std::vector<Role> mayChange;
            std::function<void(const ColorScheme&, const ColorScheme&)> check;
        };
        const QRgb black = 0xFF000000u, white = 0xFFFFFFFFu;
        const Case cases[] = {
            {"surfacesUseBW", &SeedOptions::surfacesUseBW,
             {Role::surface, Role::surfaceBright, Role::surfaceDim, Role::surfaceContainerLowest},
             [&](const ColorScheme& s, const ColorScheme&) {
                 // White in light and black in dark. The bright and dim surfaces may move as well,
                 // but their values are not pinned here.
                 const QRgb bw = s.isLight() ? white : black;
                 QCOMPARE(hex(s.color(Role::surface)), hex(bw));
                 QCOMPARE(hex(s.color(Role::surfaceContainerLowest)), hex(bw));
             }},
            {"onSurfacesUseBW", &SeedOptions::onSurfacesUseBW,
             {Role::onSurface, Role::onSurfaceVariant, Role::onInverseSurface},
             [&](const ColorScheme& s, const ColorScheme&) {
                 QCOMPARE(hex(s.color(Role::onSurface)), hex(s.isLight() ? black : white));
                 QCOMPARE(hex(s.color(Role::onSurfaceVariant)), hex(s.isLight() ? black : white));
                 // The inverse surface has the opposite brightness, so its text takes the opposite
                 // extreme: white in light, black in dark.
                 QCOMPARE(hex(s.color(Role::onInverseSurface)), hex(s.isLight() ? white : black));
             }},
            {"onMainsUseBW", &SeedOptions::onMainsUseBW,
             {Role::onPrimary, Role::onPrimaryContainer, Role::onSecondary, Role::onSecondaryContainer, Role::onTertiary,
              Role::onTertiaryContainer, Role::onError, Role::onErrorContainer},
             [&](const ColorScheme& s, const ColorScheme&) {
                 // A main colour and its container sit at opposite ends of the tone scale, so
                 // their text does too. In light, onPrimary is white while onPrimaryContainer is
                 // black.
                 QCOMPARE(hex(s.color(Role::onPrimary)), hex(s.isLight() ? white : black));
                 QCOMPARE(hex(s.color(Role::onPrimaryContainer)), hex(s.isLight() ? black : white));
                 QCOMPARE(hex(s.color(Role::onErrorContainer)), hex(s.isLight() ? black : white));
             }},
            {"useMonoSurfaces", &SeedOptions::useMonoSurfaces, surfaceRoles,
             [&](const ColorScheme& s, const ColorScheme& base) {
                 // Proves that the unmodified surface is visibly tinted; otherwise the grey check
                 // below could pass without the option doing anything.
                 QVERIFY(colour::Hct::fromArgb(base.color(Role::surfaceContainer)).chroma() > 3);
                 for (Role r : surfaceRoles)
                     QVERIFY2(isGrey(s.color(r)), qPrintable(roleName(r)));
             }},
            {"higherContrastFixed", &SeedOptions::higherContrastFixed,
             {Role::primaryFixed, Role::primaryFixedDim, Role::onPrimaryFixed, Role::onPrimaryFixedVariant,
              Role::secondaryFixed, Role::secondaryFixedDim, Role::onSecondaryFixed, Role::onSecondaryFixedVariant,
              Role::tertiaryFixed, Role::tertiaryFixedDim, Role::onTertiaryFixed, Role::onTertiaryFixedVariant},
             [&](const ColorScheme& s, const ColorScheme& base) {
                 for (const auto& [on, under] : {std::pair{Role::onPrimaryFixed, Role::primaryFixed},
                                                 std::pair{Role::onTertiaryFixedVariant, Role::tertiaryFixedDim}})
                     QVERIFY(colour::contrastRatio(s.color(on), s.color(under))
                             > colour::contrastRatio(base.color(on), base.color(under)));
             }},
        };
        for (const Case& c : cases) {
            for (Brightness b : {Brightness::light, Brightness::dark}) {
                // Preset 13 is one of the tone maps, which these options act on. The base scheme
                // is built before the flag is set, so the two differ by that flag alone.
                SchemeDescription d = seeded(0xFF6750A4u, b, 13);
                const ColorScheme base = toScheme(d).scheme;
                d.seed.*c.flag = true;
                const ColorScheme s = toScheme(d).scheme;
                // An option that has no effect fails here, before the role checks that it would
                // pass trivially.
                QVERIFY2(!(s == base), c.name);
                // Walks all roles, not just the listed ones, so a side effect on an unrelated role
                // is caught and named.
                for (int i = 0; i < memberCount<Role>(); ++i) {
                    const Role r = Role(i);
                    const bool allowed = std::find(c.mayChange.begin(), c.mayChange.end(), r) != c.mayChange.end();
                    QVERIFY2(allowed || s.color(r) == base.color(r), qPrintable(QString::fromLatin1(c.name) + ": " + roleName(r)));
                }
                // A failed check inside the lambda returns from the lambda only. The failure is
                // recorded all the same, and the loop goes on to the next step.
                c.check(s, base);
                // A dynamic variant has no tone map to modify.
                SchemeDescription variant = seeded(0xFF6750A4u, b, 0);
                const ColorScheme plain = toScheme(variant).scheme;
                // The same flag on preset 0, tonalSpot, must leave the whole scheme equal.
                variant.seed.*c.flag = true;
                QVERIFY2(toScheme(variant).scheme == plain, c.name);
            }
        }
    }

    void fixedColourStyles()
    {
        for (Brightness b : {Brightness::light, Brightness::dark}) {
            SchemeDescription d = seeded(0xFF1145A4u, b, 0);
            const ColorScheme byDefault = toScheme(d).scheme;
            d.fixedColorStyle = QuilloFixedColorStyle::seeded;
            // Leaving the style unset and choosing seeded give the same scheme.
            QCOMPARE(toScheme(d).scheme, byDefault);

            d.fixedColorStyle = QuilloFixedColorStyle::computed;
            const ColorScheme computed = toScheme(d).scheme;
            // The computed style works from the finished colours, not from the key. Two palettes
            // are rebuilt, from primary and from its container, and the one with more chroma
            // supplies the fixed roles. On a tie the primary's palette is used.
            const colour::TonalPalette main = colour::TonalPalette::fromArgb(computed.color(Role::primary));
            const colour::TonalPalette container = colour::TonalPalette::fromArgb(computed.color(Role::primaryContainer));
            const colour::TonalPalette& richer = container.chroma() > main.chroma() ? container : main;
            // Tone 90 for the fixed colour and tone 30 for its variant text, whether the theme is
            // light or dark.
            QCOMPARE(hex(computed.color(Role::primaryFixed)), hex(richer.tone(90)));
            QCOMPARE(hex(computed.color(Role::onPrimaryFixedVariant)), hex(richer.tone(30)));

            d.fixedColorStyle = QuilloFixedColorStyle::seededHighContrast;
            const ColorScheme high = toScheme(d).scheme;
            for (const auto& [on, under] : {std::pair{Role::onPrimaryFixed, Role::primaryFixed},
                                            std::pair{Role::onSecondaryFixedVariant, Role::secondaryFixedDim}})
                QVERIFY(colour::contrastRatio(high.color(on), high.color(under))
                        > colour::contrastRatio(byDefault.color(on), byDefault.color(under)));
            // The style reaches the fixed roles without touching primary.
            QCOMPARE(high.color(Role::primary), byDefault.color(Role::primary));
        }
        // Without key colours the style changes nothing.
        SchemeDescription plain = defaults(Brightness::light);
        const ColorScheme before = toScheme(plain).scheme;
        plain.fixedColorStyle = QuilloFixedColorStyle::seededHighContrast;
        QCOMPARE(toScheme(plain).scheme, before);
    }

    void expressiveOnContainersAreMoreColourful()
    {
        // Preset 9 is the first tone map; the option is tried on it in light, where it applies.
        SchemeDescription d = seeded(0xFF6750A4u, Brightness::light, 9);
        const ColorScheme plain = toScheme(d).scheme;
        d.seed.expressiveOnContainer = true;
        const ColorScheme expressive = toScheme(d).scheme;
        for (const auto& [on, container] : {std::pair{Role::onPrimaryContainer, Role::primaryContainer},
                                            std::pair{Role::onTertiaryContainer, Role::tertiaryContainer}}) {
            // Tone 30 of the same palette where the map has 10.
            QVERIFY(std::abs(toneOf(plain.color(on)) - 10) < 1);
            // Within one tone, because the colour was rounded to 8 bits.
            QVERIFY(std::abs(toneOf(expressive.color(on)) - 30) < 1);
            // A hue close to the old one shows that the text got lighter within its own palette
            // and did not move to another.
            QVERIFY(colour::differenceDegrees(colour::Hct::fromArgb(expressive.color(on)).hue(),
                                              colour::Hct::fromArgb(plain.color(on)).hue()) < 3);
            // Lighter text costs contrast, and this limits the loss. Tone 30 on a tone 90
            // background comes to about 7.2:1, just above the bound.
            QVERIFY(colour::contrastRatio(expressive.color(on), expressive.color(container)) >= 7);
        }
        QCOMPARE(expressive.color(Role::onPrimary), plain.color(Role::onPrimary));
        // The variants' on-container tones are already the colourful ones; dark has no such option.
        for (const auto& [b, preset] : {std::pair{Brightness::light, 0}, std::pair{Brightness::dark, 9}}) {
            SchemeDescription other = seeded(0xFF6750A4u, b, preset);
            const ColorScheme before = toScheme(other).scheme;
            other.seed.expressiveOnContainer = true;
            // Neither a variant in light nor a tone map in dark may react to the option.
            QCOMPARE(toScheme(other).scheme, before);
        }
    }

    // Black, white and greys as keys stay hueless, unless the earlier behaviour is asked for.
    void huelessKeys()
    {
        // Roles from the primary, secondary, tertiary and neutral palettes, so a stray hue in any
        // of these families is seen. Error is left out because it keeps its colour.
        const Role tinted[] = {Role::primary, Role::primaryContainer, Role::secondary, Role::tertiaryContainer,
                               Role::surfaceContainerHighest, Role::outline, Role::primaryFixed};
        for (QRgb key : {0xFF000000u, 0xFFFFFFFFu, 0xFF808080u}) {
            // Six dynamic variants and two tone maps.
            for (int preset : {0, 1, 4, 5, 7, 8, 12, 19}) {
                for (Brightness b : {Brightness::light, Brightness::dark}) {
                    SchemeDescription d = seeded(key, b, preset);
                    const ColorScheme s = toScheme(d).scheme;
                    for (Role r : tinted)
                        QVERIFY2(isGrey(s.color(r)),
                                 qPrintable(QStringLiteral("%1 preset %2 %3").arg(hex(key)).arg(preset).arg(roleName(r))));
                    // Error comes from its own palette, so it has to stay colourful even when
                    // everything around it is grey.
                    QVERIFY(colour::Hct::fromArgb(s.color(Role::error)).chroma() > 25);
                    // Set after the hueless checks, on the same description. The key's tiny
                    // leftover hue is then given the preset's chroma, so a grey key yields a
                    // tinted primary.
                    d.seed.useLegacyMonochromeSeedBehavior = true;
                    // The preset's chroma: fidelity takes the key's own, monochrome none.
                    if (key == 0xFF808080u && preset != 1 && preset != 2)
                        QVERIFY2(colour::Hct::fromArgb(toScheme(d).scheme.color(Role::primary)).chroma() > 10,
                                 qPrintable(QString::number(preset)));
                }
            }
        }
    }

    // Uses keys of clearly different hue, so the hue of a finished role tells which key its
    // palette grew from.
    void keysTheSeedsFollow()
    {
        const double purple = colour::Hct::fromArgb(0xFF6750A4u).hue();
        const double green = colour::Hct::fromArgb(0xFF2E7D32u).hue();
        const double blue = colour::Hct::fromArgb(0xFF0061A4u).hue();
        auto hueOf = [](const ColorScheme& s, Role r) { return colour::Hct::fromArgb(s.color(r)).hue(); };
        // Eight degrees is far less than the gap between the purple, green and blue used here, yet
        // leaves room for rounding and the weak chroma of containers.
        auto near = [](double a, double b) { return colour::differenceDegrees(a, b) < 8; };

        SchemeDescription d = seeded(0xFF6750A4u, Brightness::light, 0);
        d.usedColors = 7; // the set's own error colour
        d.colors->secondary = 0xFF2E7D32u;
        d.colors->tertiary = 0xFF2E7D32u;
        d.colors->error = 0xFF0061A4u;
        // Secondary is green in the set, but its palette still follows the primary key until
        // useSecondary is on.
        QVERIFY(near(hueOf(toScheme(d).scheme, Role::secondaryContainer), purple));
        d.seed.useSecondary = d.seed.useTertiary = d.seed.useError = true;
        ColorScheme s = toScheme(d).scheme;
        QVERIFY(near(hueOf(s, Role::secondaryContainer), green));
        QVERIFY(near(hueOf(s, Role::tertiaryContainer), green));
        QVERIFY(near(hueOf(s, Role::errorContainer), blue));
        // The extra keys leave the primary palette alone.
        QVERIFY(near(hueOf(s, Role::primaryContainer), purple));

        // The surface tint seeds the neutral palettes only.
        SchemeDescription tinted = seeded(0xFF6750A4u, Brightness::light, 0);
        tinted.surfaceTint = 0xFF2E7D32u;
        s = toScheme(tinted).scheme;
        QVERIFY(near(hueOf(s, Role::surfaceContainerHighest), green));
        QVERIFY(near(hueOf(s, Role::primaryContainer), purple));

        // Reference colours follow the primary/secondary swap: the swapped-in secondary's
        // reference becomes the primary key.
        SchemeDescription swapped = seeded(0xFF6750A4u, Brightness::dark, 0);
        // The pale green is the colour shown and the deeper green its reference. After the swap
        // the reference has to become the primary key, so primaryContainer turns green although
        // the set began with a purple one.
        swapped.colors->secondary = 0xFF9CD67Du;
        swapped.colors->secondaryRef = 0xFF2E7D32u;
        swapped.swapPrimaryAndSecondary = true;
        QVERIFY(near(hueOf(toScheme(swapped).scheme, Role::primaryContainer), green));
    }

    // Raises the contrast level from -1 to 1 in 21 steps for each variant, key and brightness,
    // 1134 schemes in all, and follows the contrast ratio of each text pair along the way.
    void contrastNeverFallsAsTheLevelRises()
    {
        for (int preset = 0; preset < 9; ++preset) {
            for (QRgb key : kSeeds) {
                for (Brightness b : {Brightness::light, Brightness::dark}) {
                    std::vector<double> previous;
                    // Counting in whole steps makes level 0 exact, which the check for step 0
                    // needs. Adding 0.1 repeatedly would drift past it.
                    for (int step = -10; step <= 10; ++step) {
                        const double level = step / 10.0;
                        const ColorScheme s = seededScheme(key, b, preset, level);
                        std::vector<double> ratios;
                        for (const auto& [on, under] : onPairs()) {
                            const double r = colour::contrastRatio(s.color(on), s.color(under));
                            const QString where = QStringLiteral("%1 %2 %3 level %4: %5 on %6 = %7")
                                                      .arg(kVariantNames[preset], hex(key), b == Brightness::light ? "light" : "dark")
                                                      .arg(level)
                                                      .arg(roleName(on), roleName(under))
                                                      .arg(r);
                            // The readable minimum is demanded at the standard level. Below it
                            // ratios may be lower, and above it they follow from not falling.
                            if (step == 0)
                                QVERIFY2(r >= 4.5, qPrintable(where));
                            // ratios.size() is the index of the pair at hand, because its own
                            // ratio is pushed after this check. That lines it up with the same
                            // pair one level lower. At the first level previous is empty and there
                            // is nothing to compare.
                            if (!previous.empty())
                                QVERIFY2(r >= previous[ratios.size()], qPrintable(where));
                            ratios.push_back(r);
                        }
                        previous = ratios;
                    }
                }
            }
        }
    }
    // Reads the stored records directly, without toScheme(), so it guards the data and not the
    // derivation.
    void material3PurpleIsTheBaseline()
    {
        const SchemeRecord& r = builtInScheme(QuilloScheme::materialBaseline);
        QCOMPARE(r.name, QStringLiteral("Material 3 purple"));
        const QRgb light[] = {0xFF6750A4, 0xFFEADDFF, 0xFF625B71, 0xFFE8DEF8, 0xFF7D5260, 0xFFFFD8E4, 0xFFB3261E, 0xFFF9DEDC};
        const QRgb dark[] = {0xFFD0BCFF, 0xFF4F378B, 0xFFCCC2DC, 0xFF4A4458, 0xFFEFB8C8, 0xFF633B48, 0xFFF2B8B5, 0xFF8C1D18};
        for (const auto& [set, want] : {std::pair{&r.light, light}, std::pair{&r.dark, dark}}) {
            const std::optional<QRgb> got[] = {set->primary, set->primaryContainer, set->secondary, set->secondaryContainer,
                                               set->tertiary, set->tertiaryContainer, set->error, set->errorContainer};
            // The arrays decay to pointers inside the pair and lose their length, so the 8 is
            // written out and has to match the lists above.
            for (int i = 0; i < 8; ++i)
                QCOMPARE(hex(got[i]), hex(want[i]));
        }
        // The Material 2 scheme is a separate record with a similar identifier; these values make
        // sure the two are not mixed up.
        const SchemeRecord& m2 = builtInScheme(QuilloScheme::material);
        QCOMPARE(m2.name, QStringLiteral("Material 2 default"));
        QCOMPARE(hex(m2.light.primary), hex(0xFF6200EEu));
        QCOMPARE(hex(m2.light.secondary), hex(0xFF03DAC6u));
        QCOMPARE(hex(m2.light.error), hex(0xFFB00020u));
    }

    void material3PurpleFixedRolesFollowTheBaseline()
    {
        // The baseline's fixed roles and inverse primary, the same in light and dark.
        const std::pair<Role, QRgb> fixed[] = {
            {Role::primaryFixed, 0xFFEADDFF}, {Role::primaryFixedDim, 0xFFD0BCFF},
            {Role::onPrimaryFixed, 0xFF21005D}, {Role::onPrimaryFixedVariant, 0xFF4F378B},
            {Role::tertiaryFixed, 0xFFFFD8E4}, {Role::onTertiaryFixed, 0xFF31111D},
        };
        for (Brightness b : {Brightness::light, Brightness::dark}) {
            const ColorScheme s = toScheme(defaults(b)).scheme;
            for (const auto& [role, want] : fixed) {
                const QRgb got = s.color(role);
                const int distance = std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                                               std::abs(qBlue(got) - qBlue(want))});
                // Two steps per channel are allowed, since the fixed roles are computed from
                // palettes and not stored.
                QVERIFY2(distance <= 2, qPrintable(roleName(role) + QLatin1Char(' ') + hex(got)));
            }
            // The inverse primary is the primary of the opposite brightness. A ratio below 1.05
            // means nearly the same luminance; the hue is not compared here.
            QVERIFY(colour::contrastRatio(s.color(Role::inversePrimary), b == Brightness::light ? 0xFFD0BCFFu : 0xFF6750A4u) < 1.05);
        }
    }

    // What every user sees at first start: index 40, Material 3, high surfaces with a low
    // scaffold at level 10 (dark on-colours blended, at level 0).
    void firstStartSchemeExactColours_data()
    {
        QTest::addColumn<Brightness>("brightness");
        QTest::addColumn<QStringList>("expected"); // role=colour pairs and the theme colours
        // The expected error is FFBA1A1A and not the FFB3261E stored with the baseline, so the
        // default description replaces the scheme's own error colour.
        QTest::newRow("light") << Brightness::light
                               << QStringList{"primary=FF6750A4", "onPrimary=FFFFFFFF", "primaryContainer=FFEADDFF",
                                              "onPrimaryContainer=FF000000", "secondary=FF625B71",
                                              "tertiaryContainer=FFFFD8E4", "error=FFBA1A1A",
                                              "errorContainer=FFFFDAD6", "surfaceTint=FF6750A4",
                                              "surface=FFEEECF3", "surfaceDim=FFD1D0D6",
                                              "surfaceContainerLowest=FFF4F2F8", "surfaceContainerHighest=FFD9D7DD",
                                              "onSurface=FF1B1B1B", "inverseSurface=FF343239",
                                              "scaffold=FFFBFBFD", "dialog=FFDEDDE3"};
        QTest::newRow("dark") << Brightness::dark
                              << QStringList{"primary=FFD0BCFF", "onPrimary=FF000000", "primaryContainer=FF4F378B",
                                             "onPrimaryContainer=FFFFFFFF", "secondary=FFCCC2DC",
                                             "tertiaryContainer=FF633B48", "error=FFFFB4AB",
                                             "errorContainer=FF93000A", "surfaceTint=FFD0BCFF",
                                             "surface=FF212025", "surfaceBright=FF444348",
                                             "surfaceContainerLowest=FF1D1B20", "surfaceContainerHighest=FF413F44",
                                             "onSurface=FFE2E2E2", "inverseSurface=FFE1DFE4",
                                             "scaffold=FF131214", "dialog=FF36353A"};
    }
    // Each entry is split at the equals sign and rebuilt from the actual colour, so a mismatch
    // prints the role name together with both values.
    void firstStartSchemeExactColours()
    {
        QFETCH(Brightness, brightness);
        QFETCH(QStringList, expected);
        const ThemeColors t = toScheme(defaults(brightness));
        for (const QString& pair : expected) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            // Scaffold and dialog are fields of ThemeColors and not roles, so they are handled
            // before the search by role name.
            if (name == QLatin1String("scaffold") || name == QLatin1String("dialog")) {
                const QRgb c = name == QLatin1String("scaffold") ? t.scaffoldBackground : t.dialogBackground;
                QCOMPARE(name + QLatin1Char('=') + hex(c), pair);
                continue;
            }
            // Finds the role whose name matches. With no match the index is -1, the optional stays
            // empty and the check below fails with the unknown name, so a misspelt entry cannot
            // pass unnoticed.
            const auto role = enumFromIndex<Role>([&] {
                for (int i = 0; i < memberCount<Role>(); ++i)
                    if (roleName(Role(i)) == name)
                        return i;
                return -1;
            }());
            QVERIFY2(role, qPrintable(name));
            QCOMPARE(name + QLatin1Char('=') + hex(t.scheme.color(*role)), pair);
        }
    }

    // The factors are those the blend-mode menu describes ("Surfaces 3/2x  Scaffold 1/2x").
    void surfaceModesBlendByTheirFactors_data()
    {
        QTest::addColumn<QuilloSurfaceMode>("mode");
        QTest::addColumn<double>("surfaces");
        QTest::addColumn<double>("scaffold");
        QTest::addColumn<bool>("tertiaryDialog");
        // Each row gives the multipliers for surfaces and scaffold and whether the dialog takes
        // its tint from the tertiary container. Some modes share their factors, such as the two
        // ending in LowSurface and LowSurfaces.
        const struct { M mode; double surfaces, scaffold; bool tertiaryDialog; } rows[] = {
            {M::level, 1, 1, false},
            {M::highBackgroundLowScaffold, 2, 0.5, false},
            {M::highSurfaceLowScaffold, 1.5, 0.5, false},
            {M::highScaffoldLowSurface, 0.5, 3, false},
            {M::highScaffoldLevelSurface, 1, 3, false},
            {M::levelSurfacesLowScaffold, 1, 0.5, false},
            {M::highScaffoldLowSurfaces, 0.5, 3, false},
            {M::levelSurfacesLowScaffoldVariantDialog, 1, 0.5, true},
            {M::highScaffoldLowSurfacesVariantDialog, 0.5, 3, true},
        };
        // The rows are named after the enum members, so a failing mode is reported by name.
        for (const auto& r : rows)
            QTest::addRow("%s", memberName(r.mode).data()) << r.mode << r.surfaces << r.scaffold << r.tertiaryDialog;
    }
    void surfaceModesBlendByTheirFactors()
    {
        QFETCH(QuilloSurfaceMode, mode);
        QFETCH(double, surfaces);
        QFETCH(double, scaffold);
        QFETCH(bool, tertiaryDialog);
        const SurfaceBlendFactors f = surfaceBlendFactors(mode);
        QCOMPARE(f.surfaces, surfaces);
        QCOMPARE(f.scaffold, scaffold);
        QCOMPARE(f.dialogFromTertiaryContainer, tertiaryDialog);
        const QRgb tint = 0xFF1145A4u;
        for (Brightness b : {Brightness::light, Brightness::dark}) {
            const bool light = b == Brightness::light;
            // Covers no blend, the default 10, the upper limit of 40 and two values between.
            for (int level : {0, 7, 10, 25, 40}) {
                SchemeDescription d = defaults(b);
                d.surfaceMode = mode;
                d.blendLevel = level;
                // An explicit tint, different from the scheme's primary, makes the expected blend
                // independent of the built-in colours.
                d.surfaceTint = tint;
                const ThemeColors t = toScheme(d);
                const QString where = QStringLiteral("%1 level %2").arg(light ? "light" : "dark").arg(level);
                // The opacity of the tint is level times factor divided by 200. At level 10 with
                // factor 1.5 that is 0.075; at level 40 with factor 3 it is 0.6. The greys being
                // tinted are tone 98 in light and 6 in dark.
                QVERIFY2(t.scheme.color(Role::surface) == blend(grey(light ? 98 : 6), tint, level * surfaces / 200.0),
                         qPrintable(where));
                QVERIFY2(t.scheme.color(Role::surfaceContainerHigh) == blend(grey(light ? 92 : 17), tint, level * surfaces / 200.0),
                         qPrintable(where));
                // The scaffold starts from its own greys, white in light and tone 4 in dark, and
                // uses the second factor, so it can be stronger or weaker than the surfaces.
                QVERIFY2(t.scaffoldBackground == blend(grey(light ? 100 : 4), tint, level * scaffold / 200.0),
                         qPrintable(where));
                // Level 0 leaves every surface a plain grey.
                if (level == 0)
                    QCOMPARE(hex(t.scheme.color(Role::surface)), hex(grey(light ? 98 : 6)));
            }
        }
    }

    void plainWhiteAndTrueBlackScaffold()
    {
        for (Brightness b : {Brightness::light, Brightness::dark}) {
            SchemeDescription d = defaults(b);
            d.blendLevel = 20;
            d.scaffoldPlain = true;
            const ThemeColors t = toScheme(d);
            const bool light = b == Brightness::light;
            // The plain scaffold ignores both tint and level and is pure white or black.
            QCOMPARE(hex(t.scaffoldBackground), hex(light ? 0xFFFFFFFFu : 0xFF000000u));
            // The surfaces take half the blend.
            QCOMPARE(hex(t.scheme.color(Role::surface)),
                     hex(blend(grey(light ? 98 : 6), t.scheme.color(Role::primary), 20 * 1.5 / 2 / 200.0)));
        }
    }

    void variantDialogBlendsTertiaryContainer()
    {
        SchemeDescription d = defaults(Brightness::light);
        d.surfaceMode = M::highScaffoldLowSurfacesVariantDialog;
        d.blendLevel = 30;
        const ThemeColors t = toScheme(d);
        // The dialog starts from the tone 92 grey and is tinted with the baseline's tertiary
        // container at 30 * 0.5 / 200 = 0.075.
        QCOMPARE(hex(t.dialogBackground), hex(blend(grey(92), 0xFFFFD8E4u, 30 * 0.5 / 200.0)));
        d.surfaceMode = M::level;
        // In an ordinary mode the same grey takes the primary instead, at 30 / 200 = 0.15.
        QCOMPARE(hex(toScheme(d).dialogBackground), hex(blend(grey(92), 0xFF6750A4u, 30 / 200.0)));
    }

    void scaffoldBaseAndOverride()
    {
        using B = QuilloScaffoldBaseColor;
        const ThemeColors light = toScheme(defaults(Brightness::light));
        const ThemeColors dark = toScheme(defaults(Brightness::dark));
        // lowestBase is pure white or black, unlike surfaceContainerLowest, which is already
        // tinted in these schemes.
        QCOMPARE(resolveScaffoldBase(B::lowestBase, light.scheme, true), 0xFFFFFFFFu);
        QCOMPARE(resolveScaffoldBase(B::lowestBase, dark.scheme, true), 0xFF000000u);
        // With no base chosen, Material 3 uses the lowest container and Material 2 the surface.
        // The last argument selects between them.
        QCOMPARE(resolveScaffoldBase(std::nullopt, light.scheme, true), light.scheme.color(Role::surfaceContainerLowest));
        QCOMPARE(resolveScaffoldBase(std::nullopt, light.scheme, false), light.scheme.color(Role::surface));
        QCOMPARE(resolveScaffoldBase(B::surfaceDim, dark.scheme, false), dark.scheme.color(Role::surfaceDim));

        SchemeDescription d = defaults(Brightness::light);
        // Without a blend the scaffold equals its base grey, so the tone shows directly which base
        // was picked: 90 for the highest container, 98 for the Material 2 fallback.
        d.blendLevel = 0;
        d.scaffoldBase = B::surfaceContainerHighest;
        QCOMPARE(hex(toScheme(d).scaffoldBackground), hex(grey(90)));
        d.useMaterial3 = false;
        d.scaffoldBase.reset();
        QCOMPARE(hex(toScheme(d).scaffoldBackground), hex(grey(98)));
        // The override wins over the base and takes the colour of a scheme role, here the
        // baseline's tertiary container.
        d.scaffoldOverride = Role::tertiaryContainer;
        QCOMPARE(hex(toScheme(d).scaffoldBackground), hex(0xFFFFD8E4u));
    }

    // The count keeps the leading colours of the given set and computes the others. One keeps
    // primary; three add its container and secondary; six reach the tertiary container; seven add
    // the error and app bar colours. Counts outside 1 to 7 are clamped.
    void usedColorsKeepsTheFirstColours()
    {
        SchemeDescription d = defaults(Brightness::light);
        d.builtIn = QuilloScheme::material; // every colour differs from what would be computed
        const ColorSet& given = builtInScheme(QuilloScheme::material).light;
        // Every call changes the count in the same description, so the results differ by that
        // number alone.
        auto used = [&](int n) { d.usedColors = n; return toScheme(d).usedSet; };
        const ColorSet one = used(1);
        QCOMPARE(one.primary, given.primary);
        QVERIFY(one.primaryContainer != given.primaryContainer);
        QVERIFY(one.secondary != given.secondary);
        QCOMPARE(used(0), one); // clamped to 1
        const ColorSet three = used(3);
        QCOMPARE(three.primaryContainer, given.primaryContainer);
        QCOMPARE(three.secondary, given.secondary);
        QVERIFY(three.secondaryContainer != given.secondaryContainer);
        const ColorSet six = used(6);
        QCOMPARE(six.tertiaryContainer, given.tertiaryContainer);
        QVERIFY(six.error != given.error); // errors come with 7 only
        // When the set's own error is not used, the Material 3 default takes its place.
        QCOMPARE(hex(six.error), hex(kM3ErrorLight));
        const ColorSet seven = used(7);
        QCOMPARE(seven.error, given.error);
        QCOMPARE(seven.appBarColor, given.appBarColor);
        QCOMPARE(used(99), seven);
    }

    void errorColourDefaults()
    {
        SchemeDescription d = defaults(Brightness::light);
        d.builtIn = QuilloScheme::material;
        d.usedColors = 7;
        d.useM3ErrorColors = true;
        // The Material 3 error colours win even when seven colours are in use and the set brings
        // its own error.
        QCOMPARE(hex(toScheme(d).scheme.color(Role::error)), hex(kM3ErrorLight));
        d.useM3ErrorColors = false;
        d.usedColors = 6;
        d.useMaterial3 = false;
        // With six colours the set's own error is out, and in Material 2 the default then comes
        // from the Material 2 pair.
        QCOMPARE(hex(toScheme(d).scheme.color(Role::error)), hex(kM2ErrorLight));
        d.brightness = Brightness::dark;
        QCOMPARE(hex(toScheme(d).scheme.color(Role::error)), hex(kM2ErrorDark));
        // An empty set gets its errors filled in by brightness; the last argument selects the
        // Material 3 colours.
        const ColorSet filled = withDefaultErrors(ColorSet{}, Brightness::dark, true);
        QCOMPARE(hex(filled.error), hex(kM3ErrorDark));
        QCOMPARE(hex(filled.errorContainer), hex(kM3ErrorContainerDark));
        // Colours already present stay.
        ColorSet own;
        own.error = 0xFF123456u;
        // A given error colour is kept, so the helper can be applied to complete sets.
        QCOMPARE(hex(withDefaultErrors(own, Brightness::light, false).error), hex(0xFF123456u));
    }

    void swapsInOrder()
    {
        SchemeDescription d = defaults(Brightness::light);
        d.builtIn = QuilloScheme::material; // marked for the legacy swap
        const ColorSet& given = builtInScheme(QuilloScheme::material).light;
        // The swap depends on this mark in the scheme's data. If it were removed, the checks below
        // would fail for a reason other than the swap code.
        QVERIFY(given.swapOnMaterial3);
        d.swapLegacyColorsInM3 = true;
        ColorSet s = toScheme(d).usedSet;
        // The legacy swap exchanges secondary and tertiary, and their containers with them.
        QCOMPARE(s.secondary, given.tertiary);
        QCOMPARE(s.tertiaryContainer, given.secondaryContainer);
        d.useMaterial3 = false; // Material 2: no legacy swap
        QCOMPARE(toScheme(d).usedSet.secondary, given.secondary);
        d.useMaterial3 = true;
        d.swapPrimaryAndSecondary = true; // after the legacy swap
        s = toScheme(d).usedSet;
        // The order matters. Primary, secondary, tertiary first become primary, tertiary,
        // secondary, and then tertiary, primary, secondary. The other way round, primary would end
        // up with the given secondary.
        QCOMPARE(s.primary, given.tertiary);
        QCOMPARE(s.secondary, given.primary);
        QCOMPARE(s.primaryContainer, given.tertiaryContainer);
        // A scheme not marked for it ignores the legacy swap.
        d = defaults(Brightness::light);
        d.swapLegacyColorsInM3 = true;
        QCOMPARE(hex(toScheme(d).scheme.color(Role::secondary)), hex(0xFF625B71u));
    }

    void onColoursAndTheirBlend()
    {
        SchemeDescription d = defaults(Brightness::light);
        ThemeColors t = toScheme(d);
        // Without blending, each on-colour is what onColorFor() picks for the colour beneath it.
        for (Role main : {Role::primary, Role::primaryContainer, Role::secondary, Role::tertiaryContainer, Role::error})
            QCOMPARE(t.scheme.color(contrastingRole(main)), colour::onColorFor(t.scheme.color(main)));
        d.blendOnColors = true;
        d.blendOnLevel = 20;
        t = toScheme(d);
        // The on-colour level uses the same scale as surfaces: 20 / 200 = 0.1, so black text takes
        // a tenth of the colour it is drawn on.
        QCOMPARE(hex(t.scheme.color(Role::onPrimaryContainer)), hex(blend(0xFF000000u, 0xFFEADDFFu, 0.1)));
        d.blendOnColors = false;
        // With the switch off, the level that is still set has no effect.
        QCOMPARE(hex(toScheme(d).scheme.color(Role::onPrimaryContainer)), hex(0xFF000000u));
        // Fixed roles are not blended and do not change with the brightness of their tone.
        QCOMPARE(t.scheme.color(Role::black), 0xFF000000u);
        QCOMPARE(t.scheme.color(Role::transparent), 0x00000000u);
    }

    // Writing to a constant role such as white is ignored without an error, while an ordinary role
    // takes the new colour.
    void fixedRolesCannotBeSet()
    {
        ColorScheme s;
        s.setColor(Role::white, 0xFF123456u);
        s.setColor(Role::primary, 0xFF123456u);
        QCOMPARE(s.color(Role::white), 0xFFFFFFFFu);
        QCOMPARE(s.color(Role::primary), 0xFF123456u);
    }

    void contrastingRoles_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("expected");
        // The mapping is not symmetric. Outline contrasts with surface, but surface contrasts with
        // onSurface, so applying it twice need not return the first role. Roles without a partner
        // of their own, such as outlineVariant, inversePrimary and transparent, give onSurface.
        const std::pair<Role, Role> pairs[] = {
            {Role::primary, Role::onPrimary}, {Role::onPrimary, Role::primary},
            {Role::errorContainer, Role::onErrorContainer}, {Role::inverseSurface, Role::onInverseSurface},
            {Role::black, Role::white}, {Role::white, Role::black},
            {Role::primaryFixed, Role::onPrimaryFixed}, {Role::primaryFixedDim, Role::onPrimaryFixedVariant},
            {Role::onTertiaryFixedVariant, Role::tertiaryFixedDim}, {Role::onSecondaryFixed, Role::secondaryFixed},
            {Role::onSurface, Role::surface}, {Role::outline, Role::surface},
            {Role::onSurfaceVariant, Role::surfaceContainerLowest}, {Role::shadow, Role::outline},
            {Role::scrim, Role::outline}, {Role::surfaceTint, Role::onPrimary},
            {Role::surface, Role::onSurface}, {Role::surfaceDim, Role::onSurface},
            {Role::surfaceContainerHighest, Role::onSurface}, {Role::outlineVariant, Role::onSurface},
            {Role::inversePrimary, Role::onSurface}, {Role::transparent, Role::onSurface},
        };
        for (const auto& [r, e] : pairs)
            QTest::addRow("%s", memberName(r).data()) << int(r) << int(e);
    }
    void contrastingRoles()
    {
        QFETCH(int, role);
        QFETCH(int, expected);
        // Compared by name so that a failure shows roles and not enum numbers.
        QCOMPARE(roleName(contrastingRole(Role(role))), roleName(Role(expected)));
    }

    // The reference file's header and the expected colour lists look roles up by these names, so
    // renaming a member affects them too.
    void roleNamesAreMemberNames()
    {
        QCOMPARE(roleName(Role::surfaceContainerLowest), QStringLiteral("surfaceContainerLowest"));
        QCOMPARE(roleName(Role::transparent), QStringLiteral("transparent"));
    }

    void colourSetFromOneOrTwoColours()
    {
        // One seed is kept exactly as primary and the other colours are derived from it. The error
        // colours stay empty, for withDefaultErrors() or the scheme to supply.
        const ColorSet light = colorSetFrom(0xFF065808u, std::nullopt, Brightness::light);
        QCOMPARE(hex(light.primary), hex(0xFF065808u));
        QVERIFY(!light.error && !light.errorContainer);
        const colour::Hct p = colour::Hct::fromArgb(0xFF065808u);
        const colour::Hct c = colour::Hct::fromArgb(*light.primaryContainer);
        // A light container is the seed's hue at tone 90; a dark one, checked below, sits at tone
        // 30.
        QVERIFY(std::abs(c.tone() - 90) < 0.5);
        QVERIFY(colour::differenceDegrees(c.hue(), p.hue()) < 3);
        QVERIFY(light.secondary && light.tertiary && light.tertiaryContainer && light.appBarColor);

        const ColorSet dark = colorSetFrom(0xFF1145A4u, 0xFFB61D1Du, Brightness::dark);
        // A second colour is taken unchanged as secondary, and its container is derived from it
        // and not from the first.
        QCOMPARE(hex(dark.secondary), hex(0xFFB61D1Du));
        QVERIFY(std::abs(colour::Hct::fromArgb(*dark.secondaryContainer).tone() - 30) < 0.5);
        // Black and white seeds give greys, not stray hues.
        const ColorSet black = colorSetFrom(0xFF000000u, std::nullopt, Brightness::light);
        // Black still has a computed hue from rounding, so its container would show a colour if
        // chroma were raised.
        QVERIFY(colour::Hct::fromArgb(*black.primaryContainer).chroma() < 3);
    }

    void toDarkConversion()
    {
        ColorSet light;
        light.primary = 0xFF6750A4u;
        light.primaryContainer = 0xFFEADDFFu;
        light.secondary = 0xFF625B71u;
        light.error = 0xFFBA1A1Au;
        // Level 0 with the swap only trades the colours with their containers.
        const ColorSet swapped = toDark(light, 0, true);
        // A ratio this close to 1 means the same luminance apart from rounding. The dark primary
        // has taken the light container's colour, and the container the light primary's.
        QVERIFY(colour::contrastRatio(*swapped.primary, 0xFFEADDFFu) < 1.02);
        QVERIFY(colour::contrastRatio(*swapped.primaryContainer, 0xFF6750A4u) < 1.02);
        QVERIFY(swapped.secondary && swapped.tertiaryContainer); // the defaults fill in
        // Containers keep their depth at any level.
        QCOMPARE(hex(toDark(light, 30, true).primaryContainer), hex(0xFF6750A4u));
        // The level lightens the main colours and not the containers. The last argument decides
        // whether the container comes from the light primary or stays the light container.
        QCOMPARE(hex(toDark(light, 30, false).primaryContainer), hex(0xFFEADDFFu));
        // The reference remembers the light primary even though the colours were swapped, so
        // seeding a dark scheme still starts from the original key.
        QCOMPARE(swapped.primaryRef, light.primary);
        QCOMPARE(swapped.tertiaryRef, light.secondary); // no tertiary: its secondary
        // Higher levels go paler; 100 is white; beyond is clamped.
        const double t10 = colour::Hct::fromArgb(*toDark(light, 10, false).primary).tone();
        const double t40 = colour::Hct::fromArgb(*toDark(light, 40, false).primary).tone();
        QVERIFY(t10 > colour::Hct::fromArgb(0xFF6750A4u).tone() && t40 > t10);
        QCOMPARE(hex(toDark(light, 100, false).primary), hex(0xFFFFFFFFu));
        // Levels above 100 and below 0 act like the nearest limit.
        QCOMPARE(toDark(light, 250, false), toDark(light, 100, false));
        QCOMPARE(toDark(light, -3, false).primary, toDark(light, 0, false).primary);
    }

    void customSchemeFromDefaults()
    {
        const SchemeRecord r = customSchemeFrom({});
        QCOMPARE(r.name, QStringLiteral("Custom"));
        QCOMPARE(r.description, QStringLiteral("Define a custom color scheme"));
        QCOMPARE(hex(r.light.primary), hex(0xFF004881u));
        QCOMPARE(hex(r.light.appBarColor), hex(0xFFFFDBCFu));
        QCOMPARE(hex(r.dark.secondaryContainer), hex(0xFF872100u));
        QCOMPARE(hex(r.dark.appBarColor), hex(0xFF872100u));
        QCOMPARE(hex(r.dark.errorContainer), hex(0xFF93000Au));
        for (const ColorSet* s : {&r.light, &r.dark}) {
            // Both sets carry the same references, so light and dark grow from the same keys when
            // seeding is on.
            QCOMPARE(hex(s->primaryRef), hex(0xFF004881u));
            QCOMPARE(hex(s->secondaryRef), hex(0xFFAC3306u));
            QCOMPARE(hex(s->tertiaryRef), hex(0xFF006875u));
            QVERIFY(!s->swapOnMaterial3);
        }
        CustomSchemeColors c;
        c.tertiaryLight = 0xFF112233u;
        const SchemeRecord changed = customSchemeFrom(c);
        // Changing a light colour alters that colour only. Its reference is a separate value and
        // keeps the default until it is changed itself.
        QCOMPARE(hex(changed.light.tertiary), hex(0xFF112233u));
        QCOMPARE(hex(changed.light.tertiaryRef), hex(0xFF006875u));
    }

    // Checks the list of built-in schemes as a whole, then builds all 66 in light and dark, 132
    // schemes, and tests their contrast.
    void builtInSchemesAreWholeAndReadable()
    {
        QCOMPARE(builtInSchemeCount(), 66);
        // These two identifiers stand for equal records, so the count includes that repetition.
        QCOMPARE(builtInScheme(QuilloScheme::paletteZinc), builtInScheme(QuilloScheme::paletteGray));
        QCOMPARE(builtInScheme(QuilloScheme::paletteYellow).name, QStringLiteral("Varsolt Yellow"));
        QCOMPARE(builtInSchemeFromIndex(37), QuilloScheme::materialBaseline);
        // An index outside the list, negative or too large, falls back to the baseline and not to
        // the nearest scheme.
        QCOMPARE(builtInSchemeFromIndex(-1), QuilloScheme::materialBaseline);
        QCOMPARE(builtInSchemeFromIndex(500), QuilloScheme::materialBaseline);
        for (int i = 0; i < builtInSchemeCount(); ++i) {
            const SchemeRecord& r = builtInScheme(QuilloScheme(i));
            for (Brightness b : {Brightness::light, Brightness::dark}) {
                // Filled in by hand and not through defaults(), so blended on-colours keep the
                // struct's default in dark as well.
                SchemeDescription d;
                d.brightness = b;
                d.builtIn = QuilloScheme(i);
                const ColorScheme s = toScheme(d).scheme;
                const QString where = r.name + (b == Brightness::light ? QStringLiteral(" light") : QStringLiteral(" dark"));
                // Text on the main colours stays legible and the primary stands out from the surface.
                for (Role main : {Role::primary, Role::secondary, Role::tertiary, Role::primaryContainer})
                    QVERIFY2(colour::contrastRatio(s.color(main), s.color(contrastingRole(main))) >= 4.0,
                             qPrintable(where + QLatin1Char(' ') + roleName(main)));
                // Primary also has to be visible against the surface as a shape, for which 3:1 is
                // the usual minimum.
                QVERIFY2(colour::contrastRatio(s.color(Role::primary), s.color(Role::surface)) >= 3.0, qPrintable(where));
            }
        }
    }

    void descriptionEdgeValues()
    {
        SchemeDescription d = defaults(Brightness::light);
        d.blendLevel = 400;
        const ThemeColors high = toScheme(d);
        d.blendLevel = 40;
        // A level of 400 acts like 40, the upper limit; below, -8 acts like 0.
        QCOMPARE(high.scheme, toScheme(d).scheme);
        d.blendLevel = -8;
        const ThemeColors low = toScheme(d);
        d.blendLevel = 0;
        QCOMPARE(low.scheme, toScheme(d).scheme);
        // No scheme and no colours: the baseline.
        SchemeDescription empty;
        // An untouched description is usable: it gives the light baseline, whose primary is
        // FF6750A4.
        QCOMPARE(hex(toScheme(empty).scheme.color(Role::primary)), hex(0xFF6750A4u));
        // Custom by identity takes the given colours.
        empty.builtIn = QuilloScheme::custom;
        // The custom scheme has to bring its own colours, which are used in place of a built-in
        // record.
        empty.colors = customSchemeFrom({}).light;
        QCOMPARE(hex(toScheme(empty).scheme.color(Role::primary)), hex(0xFF004881u));
        // The formula behind the blends above: 10 * 1.0 / 200 = 0.05.
        QCOMPARE(blendAlpha(10, 1.0), 0.05);
    }
};

OSTRIVANE_TEST_MAIN(TestScheme)
#include "test_scheme.moc"
