// Renders the light and dark main roles of all 70 schemes into one PNG, or with --seeded the
// seeded schemes of every tone preset (the nine variants and the twelve tone maps) for three
// key colours, light and dark.
// Usage: scheme_swatches <out.png> [--to-dark | --seeded [key 0-2]]

#include "core/app_color.h"

#include <scheme/custom_scheme.h>
#include <scheme/scheme_description.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace scheme;

namespace {

// Step from one swatch to the next on both sheets, and the row height of the main sheet.
constexpr int kCell = 26;
constexpr int kNameWidth = 190;
constexpr Role kRoles[] = {Role::primary, Role::primaryContainer, Role::secondary, Role::secondaryContainer,
                           Role::tertiary, Role::tertiaryContainer, Role::error, Role::surface,
                           Role::surfaceContainerHighest};
constexpr int kRoleCount = int(std::size(kRoles));
// Nine swatches at 26 pixels plus one spare cell make 260; paintSet starts the swatches half a
// cell in, so the background stays visible on both sides.
constexpr int kSetWidth = kRoleCount * kCell + kCell; // swatches plus the scaffold strip
// 190 for the name, two strips of 260 and 24 of spacing give 734. main puts 8 of that spacing
// between the light and dark strips, and the other 16 separates the columns.
constexpr int kColumnWidth = kNameWidth + 2 * kSetWidth + 24;
// main lays out two columns, so 35 rows hold 70 schemes. Index 70 would start a third column
// beyond the image width, so a longer list needs more rows or a wider image.
constexpr int kRows = 35;

// Leaves the painter without a pen and with the last dot's brush, so a caller has to set a pen
// again before it draws text.
void paintSet(QPainter& p, int x, int y, const ThemeColors& t)
{
    p.fillRect(x, y, kSetWidth, kCell, QColor::fromRgba(t.scaffoldBackground));
    for (int i = 0; i < kRoleCount; ++i) {
        const QRect r(x + kCell / 2 + i * kCell, y + 3, kCell - 4, kCell - 6);
        p.fillRect(r, QColor::fromRgba(t.scheme.color(kRoles[i])));
        // The on-colour as a dot, so a bad pairing shows.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(t.scheme.color(contrastingRole(kRoles[i]))));
        p.drawEllipse(r.center(), 3, 3);
    }
}

// The index is the value written to tonePreset, so the order must follow the preset numbers: 0 to
// 8 are the variants, 9 to 20 the tone maps.
constexpr const char* kPresetNames[] = {
    "tonal spot", "fidelity", "monochrome", "neutral", "vibrant", "expressive", "content",
    "rainbow", "fruit salad", "Material-3 tones", "legacy Material-3", "soft", "vivid",
    "vivid surfaces", "high contrast", "ultra contrast", "jolly", "vivid background", "one hue",
    "candy pop", "chroma",
};
// The key count of 3 in seededSheet and the clamp to 0-2 in main both depend on this array's
// length.
constexpr QRgb kKeys[] = {0xFF6750A4u, 0xFF2E7D32u, 0xFFE0A000u};
constexpr Role kSeededRoles[] = {Role::primary, Role::primaryContainer, Role::secondary, Role::secondaryContainer,
                                 Role::tertiary, Role::tertiaryContainer, Role::error, Role::primaryFixed,
                                 Role::surface, Role::surfaceContainer, Role::surfaceContainerHighest,
                                 Role::outline, Role::inverseSurface};

// One scheme: the surface as the background of its row, each role a swatch with its
// on-colour as a bar, so a weak pairing shows.
void paintSeeded(QPainter& p, int x, int y, const ColorScheme& s)
{
    const int count = int(std::size(kSeededRoles));
    // The width equals setWidth in seededSheet, and the height of 30 leaves 2 grey pixels between
    // rows of 32.
    p.fillRect(x, y, count * kCell + 8, kCell + 4, QColor::fromRgba(s.color(Role::surface)));
    for (int i = 0; i < count; ++i) {
        const QRect r(x + 4 + i * kCell, y + 3, kCell - 3, kCell - 2);
        p.fillRect(r, QColor::fromRgba(s.color(kSeededRoles[i])));
        // Outline and inverse surface get their partner here: an outline is judged against the
        // surface it lies on, an inverse surface against its own text colour. The other roles use
        // the same pairing as the main sheet.
        const Role on = kSeededRoles[i] == Role::outline ? Role::surface
            : kSeededRoles[i] == Role::inverseSurface   ? Role::onInverseSurface
                                                        : contrastingRole(kSeededRoles[i]);
        p.fillRect(QRect(r.left() + 5, r.center().y() - 1, r.width() - 10, 3), QColor::fromRgba(s.color(on)));
    }
}

// Returns the exit status for main. A negative onlyKey draws all the keys; otherwise it must be a
// valid index into kKeys, because it is not checked here.
int seededSheet(const QString& out, int onlyKey)
{
    const int firstKey = onlyKey >= 0 ? onlyKey : 0;
    const int keyCount = onlyKey >= 0 ? 1 : 3;
    const int presets = int(std::size(kPresetNames));
    const int setWidth = int(std::size(kSeededRoles)) * kCell + 8;
    const int rowHeight = kCell + 6;
    // With three keys the width is 190 + 6 * 352 + 8 = 2310, with one key 902. The extra row in
    // the height holds the column headings.
    QImage image(kNameWidth + 2 * keyCount * (setWidth + 6) + 8, (presets + 1) * rowHeight + 8, QImage::Format_ARGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&image);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int k = firstKey; k < firstKey + keyCount; ++k) {
        for (int b = 0; b < 2; ++b) {
            // Counting from firstKey keeps a single key at the left edge: key 2 alone has its
            // light set at x = 190 and its dark set at 542.
            const int x = kNameWidth + ((k - firstKey) * 2 + b) * (setWidth + 6);
            p.drawText(QRect(x, 4, setWidth, kCell), Qt::AlignCenter,
                       QStringLiteral("%1 %2").arg(colour::hex8(kKeys[k]), b == 0 ? "light" : "dark"));
        }
    }
    for (int preset = 0; preset < presets; ++preset) {
        const int y = (preset + 1) * rowHeight + 4;
        p.setPen(Qt::black);
        p.drawText(QRect(4, y, kNameWidth - 6, kCell), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("%1 %2").arg(preset).arg(QLatin1String(kPresetNames[preset])));
        for (int k = firstKey; k < firstKey + keyCount; ++k) {
            for (Brightness b : {Brightness::light, Brightness::dark}) {
                // A fresh description for each cell, so nothing carries over. Cells differ only in
                // brightness, key and preset, which makes differences along a row or column
                // comparable.
                SchemeDescription d;
                d.brightness = b;
                ColorSet set;
                set.primary = kKeys[k];
                set.primaryRef = kKeys[k];
                d.colors = set;
                d.blendLevel = 0;
                d.seed.useKeyColors = true;
                d.seed.tonePreset = preset;
                const int x = kNameWidth + ((k - firstKey) * 2 + (b == Brightness::light ? 0 : 1)) * (setWidth + 6);
                paintSeeded(p, x, y, toScheme(d).scheme);
            }
        }
    }
    p.end();
    // No format is passed, so Qt picks it from the file name's extension; an unknown extension
    // ends here as a failed write.
    if (!image.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts can be used, even when painting only into an
    // image.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.png> [--to-dark | --seeded]\n", argv[0]);
        return 2;
    }
    // Without a third argument all keys are drawn. A number out of range is clamped, so 7 becomes
    // 2, and text that is not a number becomes 0.
    if (argc > 2 && QByteArray(argv[2]) == "--seeded")
        return seededSheet(QString::fromLocal8Bit(argv[1]), argc > 3 ? std::clamp(std::atoi(argv[3]), 0, 2) : -1);
    ostrivane::SchemeSelection selection;
    selection.customScheme = customSchemeFrom({});
    selection.useToDarkMethod = argc > 2 && QByteArray(argv[2]) == "--to-dark";

    const int count = int(ostrivane::AppColor::schemes().size());
    QImage image(2 * kColumnWidth, kRows * kCell + 8, QImage::Format_ARGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&image);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    for (int i = 0; i < count; ++i) {
        // Fills the first column downwards before the second: index 36 gives column 1, row 1, so x
        // = 738 and y = 30.
        const int x = (i / kRows) * kColumnWidth + 4;
        const int y = (i % kRows) * kCell + 4;
        const SchemeRecord record = ostrivane::AppColor::schemeAtIndex(i, selection);
        // Needed on every pass, since paintSet has switched the pen off for its dots.
        p.setPen(Qt::black);
        p.drawText(QRect(x, y, kNameWidth - 6, kCell), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("%1 %2").arg(i).arg(record.name));
        for (Brightness b : {Brightness::light, Brightness::dark}) {
            SchemeDescription d;
            d.brightness = b;
            d.colors = b == Brightness::light ? record.light : record.dark;
            d.blendOnColors = b == Brightness::dark;
            paintSet(p, x + kNameWidth + (b == Brightness::light ? 0 : kSetWidth + 8), y, toScheme(d));
        }
    }
    p.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
