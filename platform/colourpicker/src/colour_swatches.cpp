/*
 * Builds named colour swatches and converts between colours, names and hex codes. Two constant
 * tables become shared lists on first use, and customSwatch() derives shades in the same layout
 * from one colour, so table and custom swatches can be treated alike. That layout is positional: a
 * shade's index decides its label and which shade main() returns. Alpha plays no part in the name
 * lookups.
 */
#include "colourpicker/colour_swatches.h"

#include <QRegularExpression>

#include <array>
#include <limits>

namespace colourpicker {

namespace {

QColor mix(const QColor& from, const QColor& to, double t)
{
    // Adding 0.5 before truncating rounds to nearest, as channels are not negative. Red 244
    // towards 255 at 0.9 gives 244 + 9.9 + 0.5 = 254.4, stored as 254. Source alpha is dropped.
    auto ch = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
    return QColor(ch(from.red(), to.red()), ch(from.green(), to.green()), ch(from.blue(), to.blue()));
}

// Shades are 0xRRGGBB without an alpha byte, in the order of kPrimaryLabels.
struct PaletteRow {
    const char* name;
    std::array<QRgb, 10> shades;
};
struct AccentRow {
    const char* name;
    std::array<QRgb, 4> shades;
};

// The public Material Design 2 colour tables.
constexpr PaletteRow kPrimaries[] = {
    {"Red", {0xFFEBEE, 0xFFCDD2, 0xEF9A9A, 0xE57373, 0xEF5350, 0xF44336, 0xE53935, 0xD32F2F, 0xC62828, 0xB71C1C}},
    {"Pink", {0xFCE4EC, 0xF8BBD0, 0xF48FB1, 0xF06292, 0xEC407A, 0xE91E63, 0xD81B60, 0xC2185B, 0xAD1457, 0x880E4F}},
    {"Purple", {0xF3E5F5, 0xE1BEE7, 0xCE93D8, 0xBA68C8, 0xAB47BC, 0x9C27B0, 0x8E24AA, 0x7B1FA2, 0x6A1B9A, 0x4A148C}},
    {"Deep purple", {0xEDE7F6, 0xD1C4E9, 0xB39DDB, 0x9575CD, 0x7E57C2, 0x673AB7, 0x5E35B1, 0x512DA8, 0x4527A0, 0x311B92}},
    {"Indigo", {0xE8EAF6, 0xC5CAE9, 0x9FA8DA, 0x7986CB, 0x5C6BC0, 0x3F51B5, 0x3949AB, 0x303F9F, 0x283593, 0x1A237E}},
    {"Blue", {0xE3F2FD, 0xBBDEFB, 0x90CAF9, 0x64B5F6, 0x42A5F5, 0x2196F3, 0x1E88E5, 0x1976D2, 0x1565C0, 0x0D47A1}},
    {"Light blue", {0xE1F5FE, 0xB3E5FC, 0x81D4FA, 0x4FC3F7, 0x29B6F6, 0x03A9F4, 0x039BE5, 0x0288D1, 0x0277BD, 0x01579B}},
    {"Cyan", {0xE0F7FA, 0xB2EBF2, 0x80DEEA, 0x4DD0E1, 0x26C6DA, 0x00BCD4, 0x00ACC1, 0x0097A7, 0x00838F, 0x006064}},
    {"Teal", {0xE0F2F1, 0xB2DFDB, 0x80CBC4, 0x4DB6AC, 0x26A69A, 0x009688, 0x00897B, 0x00796B, 0x00695C, 0x004D40}},
    {"Green", {0xE8F5E9, 0xC8E6C9, 0xA5D6A7, 0x81C784, 0x66BB6A, 0x4CAF50, 0x43A047, 0x388E3C, 0x2E7D32, 0x1B5E20}},
    {"Light green", {0xF1F8E9, 0xDCEDC8, 0xC5E1A5, 0xAED581, 0x9CCC65, 0x8BC34A, 0x7CB342, 0x689F38, 0x558B2F, 0x33691E}},
    {"Lime", {0xF9FBE7, 0xF0F4C3, 0xE6EE9C, 0xDCE775, 0xD4E157, 0xCDDC39, 0xC0CA33, 0xAFB42B, 0x9E9D24, 0x827717}},
    {"Yellow", {0xFFFDE7, 0xFFF9C4, 0xFFF59D, 0xFFF176, 0xFFEE58, 0xFFEB3B, 0xFDD835, 0xFBC02D, 0xF9A825, 0xF57F17}},
    {"Amber", {0xFFF8E1, 0xFFECB3, 0xFFE082, 0xFFD54F, 0xFFCA28, 0xFFC107, 0xFFB300, 0xFFA000, 0xFF8F00, 0xFF6F00}},
    {"Orange", {0xFFF3E0, 0xFFE0B2, 0xFFCC80, 0xFFB74D, 0xFFA726, 0xFF9800, 0xFB8C00, 0xF57C00, 0xEF6C00, 0xE65100}},
    {"Deep orange", {0xFBE9E7, 0xFFCCBC, 0xFFAB91, 0xFF8A65, 0xFF7043, 0xFF5722, 0xF4511E, 0xE64A19, 0xD84315, 0xBF360C}},
    {"Brown", {0xEFEBE9, 0xD7CCC8, 0xBCAAA4, 0xA1887F, 0x8D6E63, 0x795548, 0x6D4C41, 0x5D4037, 0x4E342E, 0x3E2723}},
    {"Grey", {0xFAFAFA, 0xF5F5F5, 0xEEEEEE, 0xE0E0E0, 0xBDBDBD, 0x9E9E9E, 0x757575, 0x616161, 0x424242, 0x212121}},
    {"Blue grey", {0xECEFF1, 0xCFD8DC, 0xB0BEC5, 0x90A4AE, 0x78909C, 0x607D8B, 0x546E7A, 0x455A64, 0x37474F, 0x263238}},
};

constexpr AccentRow kAccents[] = {
    {"Red accent", {0xFF8A80, 0xFF5252, 0xFF1744, 0xD50000}},
    {"Pink accent", {0xFF80AB, 0xFF4081, 0xF50057, 0xC51162}},
    {"Purple accent", {0xEA80FC, 0xE040FB, 0xD500F9, 0xAA00FF}},
    {"Deep purple accent", {0xB388FF, 0x7C4DFF, 0x651FFF, 0x6200EA}},
    {"Indigo accent", {0x8C9EFF, 0x536DFE, 0x3D5AFE, 0x304FFE}},
    {"Blue accent", {0x82B1FF, 0x448AFF, 0x2979FF, 0x2962FF}},
    {"Light blue accent", {0x80D8FF, 0x40C4FF, 0x00B0FF, 0x0091EA}},
    {"Cyan accent", {0x84FFFF, 0x18FFFF, 0x00E5FF, 0x00B8D4}},
    {"Teal accent", {0xA7FFEB, 0x64FFDA, 0x1DE9B6, 0x00BFA5}},
    {"Green accent", {0xB9F6CA, 0x69F0AE, 0x00E676, 0x00C853}},
    {"Light green accent", {0xCCFF90, 0xB2FF59, 0x76FF03, 0x64DD17}},
    {"Lime accent", {0xF4FF81, 0xEEFF41, 0xC6FF00, 0xAEEA00}},
    {"Yellow accent", {0xFFFF8D, 0xFFFF00, 0xFFEA00, 0xFFD600}},
    {"Amber accent", {0xFFE57F, 0xFFD740, 0xFFC400, 0xFFAB00}},
    {"Orange accent", {0xFFD180, 0xFFAB40, 0xFF9100, 0xFF6D00}},
    {"Deep orange accent", {0xFF9E80, 0xFF6E40, 0xFF3D00, 0xDD2C00}},
};

// Paired by index with a swatch's shades. shadeLabel() checks against the literal counts 10 and 4,
// so resizing an array means changing those bounds too.
constexpr const char* kPrimaryLabels[] = {"50", "100", "200", "300", "400", "500", "600", "700", "800", "900"};
constexpr const char* kAccentLabels[] = {"A100", "A200", "A400", "A700"};

QColor opaque(QRgb rgb)
{
    return QColor::fromRgb(0xFF000000u | rgb);
}

} // namespace

// Index 5 (500) stands for a primary and index 1 (A200) for an accent; in swatches from
// customSwatch() these hold the given colour itself. A shorter list falls back to its last shade,
// an empty one to an invalid colour.
QColor Swatch::main() const
{
    if (shades.isEmpty())
        return {};
    return shades.at(accent ? std::min<qsizetype>(1, shades.size() - 1) : std::min<qsizetype>(5, shades.size() - 1));
}

QString Swatch::shadeLabel(int index) const
{
    if (accent)
        return index >= 0 && index < 4 ? QString::fromLatin1(kAccentLabels[index]) : QString();
    return index >= 0 && index < 10 ? QString::fromLatin1(kPrimaryLabels[index]) : QString();
}

// Five mixes with white, the colour itself at index 5, then four mixes with black. Each factor is
// the share of white or black, so 50 is nine tenths white and 900 keeps 60 percent of the colour.
QList<QColor> primaryShades(const QColor& colour)
{
    const QColor c = colour.toRgb();
    const QColor white(Qt::white), black(Qt::black);
    // 50..400 towards white, 600..900 towards black.
    static constexpr double kTowardsWhite[] = {0.9, 0.8, 0.6, 0.4, 0.2};
    static constexpr double kTowardsBlack[] = {0.1, 0.2, 0.3, 0.4};
    QList<QColor> out;
    for (double t : kTowardsWhite)
        out.append(mix(c, white, t));
    out.append(QColor(c.red(), c.green(), c.blue()));
    for (double t : kTowardsBlack)
        out.append(mix(c, black, t));
    return out;
}

// The colour itself comes second, at the index main() uses for accents.
QList<QColor> accentShades(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return {mix(c, Qt::white, 0.4), QColor(c.red(), c.green(), c.blue()), mix(c, Qt::black, 0.1), mix(c, Qt::black, 0.2)};
}

Swatch customSwatch(const QString& name, const QColor& colour, bool accent)
{
    return Swatch{name, accent ? accentShades(colour) : primaryShades(colour), accent};
}

const QList<Swatch>& materialPrimaries()
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // returned reference.
    static const QList<Swatch> list = [] {
        QList<Swatch> l;
        for (const PaletteRow& row : kPrimaries) {
            Swatch s{QString::fromLatin1(row.name), {}, false};
            for (QRgb c : row.shades)
                s.shades.append(opaque(c));
            l.append(s);
        }
        return l;
    }();
    return list;
}

const QList<Swatch>& materialAccents()
{
    static const QList<Swatch> list = [] {
        QList<Swatch> l;
        for (const AccentRow& row : kAccents) {
            Swatch s{QString::fromLatin1(row.name), {}, true};
            for (QRgb c : row.shades)
                s.shades.append(opaque(c));
            l.append(s);
        }
        return l;
    }();
    return list;
}

// Exact match on red, green and blue. Custom swatches are searched first, so their name wins over
// a Material one of the same colour. Without a custom match 0xF44336 gives "Red [500]"; no match
// at all gives an empty string.
QString materialName(const QColor& colour, const QList<Swatch>& custom)
{
    const QRgb want = colour.rgb() & 0xFFFFFFu;
    for (const QList<Swatch>* list : {&custom, &materialPrimaries(), &materialAccents()}) {
        for (const Swatch& s : *list) {
            for (int i = 0; i < s.shades.size(); ++i) {
                if ((s.shades.at(i).rgb() & 0xFFFFFFu) == want)
                    return QStringLiteral("%1 [%2]").arg(s.name, s.shadeLabel(i));
            }
        }
    }
    return {};
}

// Nearest name by squared RGB distance, so a name comes back however far off the colour is. The
// strict comparison keeps the earlier entry on a tie, as with aqua and cyan, which share one
// value.
QString colorName(const QColor& colour)
{
    struct Named {
        QString name;
        QRgb rgb;
    };
    static const QList<Named> names = [] {
        QList<Named> l;
        for (const QString& n : QColor::colorNames()) {
            // Its RGB part is black, and with alpha ignored it would tie with the real black.
            if (n == QLatin1String("transparent"))
                continue;
            QString shown = n;
            shown[0] = shown[0].toUpper();
            l.append({shown, QColor::fromString(n).rgb()});
        }
        return l;
    }();
    const QColor c = colour.toRgb();
    qint64 best = std::numeric_limits<qint64>::max();
    QString bestName;
    for (const Named& n : names) {
        const qint64 dr = c.red() - qRed(n.rgb), dg = c.green() - qGreen(n.rgb), db = c.blue() - qBlue(n.rgb);
        const qint64 d = dr * dr + dg * dg + db * db;
        if (d < best) {
            best = d;
            bestName = n.name;
        }
    }
    return bestName;
}

// Takes six or eight hex digits, with optional #, 0x or 0X and surrounding blanks; other lengths,
// such as the three-digit short form, give nullopt. Eight digits are read as AARRGGBB: 80FF0000 is
// red with alpha 128.
std::optional<QColor> parseColourCode(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("\\A(?:#|0[xX])?([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})\\z"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QString digits = m.captured(1);
    bool ok = false;
    quint32 v = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // Six digits carry no alpha, which would otherwise stay 0 and make the colour fully
    // transparent.
    if (digits.size() == 6)
        v |= 0xFF000000u;
    return QColor::fromRgba(v);
}

} // namespace colourpicker
