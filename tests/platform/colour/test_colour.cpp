/*
 * Checks the colour library's HCT conversions, solver, blending, contrast and hex output. The
 * conversions are driven by a text file: each usable line becomes a data row of a kind and its
 * fields, and the kind decides which call is made and how the fields are read. Colours compared
 * with the file may differ by one step per channel, while the hand-written cases cover edges such
 * as NaN, out-of-range tones and clamped alpha. Qt Test runs each slot, feeding it the rows from
 * the matching _data slot where there is one.
 */
#include "support/test_main.h"

#include <colour/colour_math.h>
#include <colour/colour_ops.h>
#include <colour/hct.h>
#include <colour/tonal_palette.h>

#include <QFile>
#include <QTest>

#include <cmath>

using namespace colour;

namespace {

struct Vector {
    QString kind;
    QStringList fields;
};

QList<Vector> referenceVectors()
{
    QList<Vector> out;
    // The environment variable wins over the source root fixed at build time, so a moved source
    // tree can still be tested.
    const QString root = qEnvironmentVariable("OSTRIVANE_SOURCE_DIR", QStringLiteral(OSTRIVANE_TEST_SOURCE_ROOT));
    QFile file(root + QStringLiteral("/tools/colour_reference/reference_vectors.txt"));
    // A file that cannot be opened gives an empty list, which the size check in
    // referenceVectorsAgree_data turns into a failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Braced initialisers run left to right, so takeFirst() removes the kind before the rest
        // is copied; fields[0] is therefore the first value after the kind.
        Vector v{parts.takeFirst(), parts};
        out.append(v);
    }
    return out;
}

QRgb argbOf(const QString& text)
{
    // Text that is not hexadecimal gives 0, transparent black, instead of an error.
    return QRgb(text.toUInt(nullptr, 16));
}

// Largest difference of one 8-bit channel between two colours.
int channelDistance(QRgb a, QRgb b)
{
    // For 0xFF102030 and 0xFF112233 the differences are 1, 2, 3 and 0, so the result is 3.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

} // namespace

class TestColour : public QObject {
    Q_OBJECT

private slots:
    void referenceVectorsAgree_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        const auto vectors = referenceVectors();
        // On failure this returns before any row is added.
        QVERIFY2(vectors.size() > 900, "reference vector file missing or short");
        int i = 0;
        // The running number keeps row names distinct, since many rows share a kind.
        for (const Vector& v : vectors)
            QTest::addRow("%s #%d", qPrintable(v.kind), i++) << v.kind << v.fields;
    }

    void referenceVectorsAgree()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        if (kind == QLatin1String("argb_to_hct")) {
            const Hct hct = Hct::fromArgb(argbOf(fields[0]));
            const double chroma = fields[2].toDouble();
            if (chroma > 0.5) // hue is meaningless for greys
                QVERIFY2(differenceDegrees(hct.hue(), fields[1].toDouble()) < 0.01, qPrintable(QString::number(hct.hue())));
            QVERIFY(std::abs(hct.chroma() - chroma) < 0.01);
            QVERIFY(std::abs(hct.tone() - fields[3].toDouble()) < 0.01);
            // And back: a colour's own HCT solves to the colour itself.
            QVERIFY(channelDistance(Hct::solveToArgb(hct.hue(), hct.chroma(), hct.tone()), argbOf(fields[0])) <= 1);
        } else if (kind == QLatin1String("hct_to_argb") || kind == QLatin1String("palette_tone")) {
            // Both kinds lay out their fields as hue, chroma, tone and expected colour; only the
            // call under test differs.
            const double hue = fields[0].toDouble(), chroma = fields[1].toDouble(), tone = fields[2].toDouble();
            const QRgb got = kind == QLatin1String("hct_to_argb") ? Hct::from(hue, chroma, tone).toArgb()
                                                                  : TonalPalette(hue, chroma).tone(tone);
            const QRgb want = argbOf(fields[3]);
            QVERIFY2(channelDistance(got, want) <= 1,
                     qPrintable(QStringLiteral("got %1 want %2").arg(hex8(got), hex8(want))));
        } else if (kind == QLatin1String("harmonize")) {
            const QRgb got = harmonize(argbOf(fields[0]), argbOf(fields[1]));
            const QRgb want = argbOf(fields[2]);
            QVERIFY2(channelDistance(got, want) <= 1,
                     qPrintable(QStringLiteral("got %1 want %2").arg(hex8(got), hex8(want))));
        } else {
            // A kind without a branch must fail, or its rows would pass unchecked.
            QFAIL(qPrintable(QStringLiteral("unknown vector kind ") + kind));
        }
    }

    void solverKeepsHueAndToneWhenChromaIsOutOfReach()
    {
        // Chroma 200 exists at no tone; the solver gives the most colourful colour of that
        // hue and tone instead.
        const Hct hct = Hct::from(282.0, 200.0, 50.0);
        QVERIFY(std::abs(hct.tone() - 50.0) < 0.5);
        QVERIFY(differenceDegrees(hct.hue(), 282.0) < 1.5);
        // The lower bound catches a solver that falls back to near grey, the upper one a chroma
        // passed through unchanged.
        QVERIFY(hct.chroma() > 40.0 && hct.chroma() < 200.0);
    }

    void solverEdgesAndDamagedInput()
    {
        QCOMPARE(Hct::solveToArgb(120, 50, 0), 0xFF000000u);
        QCOMPARE(Hct::solveToArgb(120, 50, 100), 0xFFFFFFFFu);
        // Hues wrap round the circle: -240 + 360 = 120.
        QCOMPARE(Hct::solveToArgb(-240, 40, 60), Hct::solveToArgb(120, 40, 60));
        QCOMPARE(Hct::solveToArgb(std::nan(""), 40, 60), Hct::solveToArgb(0, 40, 60));
        // A NaN chroma counts as none, leaving the plain grey of that tone, while a NaN hue counts
        // as 0.
        QCOMPARE(Hct::solveToArgb(120, std::nan(""), 60), argbFromLstar(60));
        // A tone above 100 ends at white, just as 100 does.
        QCOMPARE(Hct::solveToArgb(120, 40, 150), 0xFFFFFFFFu);
    }

    void blendMixesOverTheBase_data()
    {
        QTest::addColumn<QRgb>("base");
        QTest::addColumn<QRgb>("overlay");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("none") << 0xFFFFFFFFu << 0xFF000000u << 0.0 << 0xFFFFFFFFu;
        // 255 * 0.5 = 127.5, which must round up to 128, or 0x80.
        QTest::newRow("half") << 0xFFFFFFFFu << 0xFF000000u << 0.5 << 0xFF808080u;
        QTest::newRow("all") << 0xFFFFFFFFu << 0xFF6750A4u << 1.0 << 0xFF6750A4u;
        QTest::newRow("clamped above") << 0xFFFFFFFFu << 0xFF6750A4u << 3.0 << 0xFF6750A4u;
        QTest::newRow("clamped below") << 0xFF6750A4u << 0xFFFFFFFFu << -1.0 << 0xFF6750A4u;
        QTest::newRow("non-finite is none") << 0xFF6750A4u << 0xFFFFFFFFu << double(NAN) << 0xFF6750A4u;
        // Red is 255 * 0.9 + 103 * 0.1 = 239.8, rounded to 240 (F0); green 237.5 gives 238 (EE)
        // and blue 245.9 gives 246 (F6).
        QTest::newRow("10 percent") << 0xFFFFFFFFu << 0xFF6750A4u << 0.1 << 0xFFF0EEF6u;
    }

    void blendMixesOverTheBase()
    {
        QFETCH(QRgb, base);
        QFETCH(QRgb, overlay);
        QFETCH(double, alpha);
        QFETCH(QRgb, expected);
        // Comparing the hex text makes a failure print readable colour codes instead of decimal
        // integers.
        QCOMPARE(hex8(blend(base, overlay, alpha)), hex8(expected));
    }

    void luminanceContrastAndBrightness()
    {
        QCOMPARE(relativeLuminance(0xFF000000u), 0.0);
        QCOMPARE(relativeLuminance(0xFFFFFFFFu), 1.0);
        // (1.0 + 0.05) / (0.0 + 0.05) = 21, the largest contrast ratio there is; the tolerance
        // absorbs floating-point error.
        QVERIFY(std::abs(contrastRatio(0xFF000000u, 0xFFFFFFFFu) - 21.0) < 1e-9);
        QCOMPARE(contrastRatio(0xFF6750A4u, 0xFF6750A4u), 1.0);
        QCOMPARE(contrastRatio(0xFF000000u, 0xFF777777u), contrastRatio(0xFF777777u, 0xFF000000u));
        QCOMPARE(estimateBrightness(0xFFFFFFFFu), Brightness::light);
        QCOMPARE(estimateBrightness(0xFF000000u), Brightness::dark);
        QCOMPARE(estimateBrightness(0xFF6750A4u), Brightness::dark);
        QCOMPARE(estimateBrightness(0xFFEADDFFu), Brightness::light);
        // Mid grey sits just on the light side of the switch, pure red on the dark side.
        QCOMPARE(estimateBrightness(0xFF9E9E9Eu), Brightness::light);
        QCOMPARE(estimateBrightness(0xFFFF0000u), Brightness::dark);
        QCOMPARE(onColorFor(0xFFEADDFFu), 0xFF000000u);
    }

    void hex8IsUpperCaseEightDigits()
    {
        QCOMPARE(hex8(0xFF6750A4u), QStringLiteral("FF6750A4"));
        // Small values must keep their leading zeros, so the code stays eight digits long.
        QCOMPARE(hex8(0x0000000Au), QStringLiteral("0000000A"));
        QCOMPARE(hex8(0xFFabcdefu), QStringLiteral("FFABCDEF"));
    }
};

OSTRIVANE_TEST_CORE_MAIN(TestColour)
#include "test_colour.moc"
