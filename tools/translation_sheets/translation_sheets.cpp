// Renders every entry of one translation table into one PNG page, key beside text, with the
// fonts the program ships and loads the way the program does. Characters that none of those
// fonts can draw are listed on stderr and make the exit status 2, so a missing glyph is found
// without looking; the page itself is for what only the eye judges (direction, shaping).
#include "core/app_fonts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRawFont>
#include <QTextOption>

#include <cstdio>

namespace {

using Entries = QList<QPair<QString, QString>>;

// Joins nested names with dots, so {"a": {"b": "x"}} yields the key "a.b" with the text "x".
// Results are appended to out, which lets the recursion share one list.
void flatten(const QJsonObject& object, const QString& prefix, Entries& out)
{
    // A value that is neither an object nor a string, such as a number, becomes an entry with
    // empty text.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = prefix.isEmpty() ? it.key() : prefix + u'.' + it.key();
        if (it->isObject())
            flatten(it->toObject(), key, out);
        else
            out.append({key, it->toString()});
    }
}

// The interface family first, then the script families the shipped files registered; for the
// CJK collection only its Simplified Chinese face.
QStringList sheetFamilies()
{
    // The order matters twice: it is the fallback order of the text font and the order in which
    // families are named in the page header.
    QStringList families{QString::fromLatin1(ostrivane::fonts::kInterfaceFamily)};
    for (const QString& family : ostrivane::fonts::loadedFamilies()) {
        // Script names are matched as a part of the family name, the CJK face by its full name,
        // which keeps the collection's other regional faces out.
        const bool script = family.contains(u"Arabic") || family.contains(u"Devanagari")
            || family.contains(u"Bengali") || family == u"Noto Sans CJK SC";
        if (script && !families.contains(family))
            families.append(family);
    }
    return families;
}

// Spaces, control and format characters have nothing to draw. Without this test a line break or a
// right-to-left mark would be reported as missing.
bool needsGlyph(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return !QChar::isSpace(c) && category != QChar::Other_Control && category != QChar::Other_Format;
}

// Characters of the text that no shipped family covers.
QList<char32_t> missingGlyphs(const QString& text, const QList<QRawFont>& fonts)
{
    // Lists a character once per text however often it occurs; main adds up the lists, so the same
    // character in two entries counts twice.
    QList<char32_t> missing;
    // UTF-32 joins surrogate pairs, so a character above U+FFFF is tested as one and not as two
    // halves.
    for (char32_t c : text.toUcs4()) {
        if (!needsGlyph(c) || missing.contains(c))
            continue;
        bool covered = false;
        for (const QRawFont& font : fonts)
            covered = covered || font.supportsCharacter(c);
        if (!covered)
            missing.append(c);
    }
    return missing;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to happen before the application object is created, which reads it. The tool then runs
    // without a display, while a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders one translation table into a PNG page."));
    parser.addHelpOption();
    const QCommandLineOption localeOption(QStringLiteral("locale"), QStringLiteral("Locale code (ar, es, ...)."), QStringLiteral("code"));
    const QCommandLineOption tableOption(QStringLiteral("table"), QStringLiteral("Table file (default: the committed one)."), QStringLiteral("file"));
    const QCommandLineOption fontsOption(QStringLiteral("fonts"), QStringLiteral("Folder of the shipped fonts."), QStringLiteral("dir"),
                                         QStringLiteral(REPO_DIR "/build/out/fonts"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("PNG to write."), QStringLiteral("file"));
    const QCommandLineOption keysOption(QStringLiteral("keys"), QStringLiteral("Only keys starting with this."), QStringLiteral("prefix"));
    const QCommandLineOption widthOption(QStringLiteral("width"), QStringLiteral("Page width in pixels."), QStringLiteral("px"),
                                         QStringLiteral("1400"));
    parser.addOptions({localeOption, tableOption, fontsOption, outOption, keysOption, widthOption});
    // Prints the help or an error for an unknown option and ends the program itself in those
    // cases.
    parser.process(app);

    const QString locale = parser.value(localeOption);
    // The locale is required even when --table names the file, because it also decides the fonts
    // and the text direction.
    if (locale.isEmpty() || !parser.isSet(outOption)) {
        std::fprintf(stderr, "--locale and --out are required\n");
        return 1;
    }
    const QString tablePath = parser.isSet(tableOption)
        ? parser.value(tableOption)
        : QStringLiteral(REPO_DIR "/assets/translations/%1.json").arg(locale);
    QFile file(tablePath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(tablePath));
        return 1;
    }
    Entries entries;
    // A file that is not valid JSON yields an empty object, so it ends in the "no entries" message
    // below.
    flatten(QJsonDocument::fromJson(file.readAll()).object(), QString(), entries);
    const QString prefix = parser.value(keysOption);
    // Without --keys the prefix is empty, which every key starts with, so nothing is removed.
    entries.removeIf([&](const auto& entry) { return !entry.first.startsWith(prefix); });
    if (entries.isEmpty()) {
        std::fprintf(stderr, "%s has no entries%s\n", qPrintable(tablePath), prefix.isEmpty() ? "" : " with that prefix");
        return 1;
    }

    // The order counts from here on: the folder is set before anything loads from it, then come
    // the interface, locale and text fonts, and only then are the loaded families collected.
    ostrivane::fonts::setFontDirectory(parser.value(fontsOption));
    if (!ostrivane::fonts::loadInterfaceFonts())
        return 1;
    ostrivane::fonts::ensureFontsForLocale(locale);
    // Looks at the texts themselves, since an entry may hold characters from a script other than
    // the locale's own.
    for (const auto& entry : entries)
        ostrivane::fonts::ensureFontsForText(entry.second);
    const QStringList families = sheetFamilies();

    // Raw fonts answer for a single face. A normal QFont could fall back to a system font and hide
    // a gap in the shipped ones.
    QList<QRawFont> rawFonts;
    for (const QString& family : families) {
        QFont face(family);
        face.setPixelSize(20);
        rawFonts.append(QRawFont::fromFont(face));
    }
    // Counting does not stop the run: the page is still painted and saved, and the count decides
    // the exit status at the end.
    int missingCount = 0;
    for (const auto& entry : entries) {
        for (char32_t c : missingGlyphs(entry.second, rawFonts)) {
            std::fprintf(stderr, "%s: no shipped glyph for U+%04X\n", qPrintable(entry.first), unsigned(c));
            ++missingCount;
        }
    }

    QFont keyFont(QString::fromLatin1(ostrivane::fonts::kInterfaceFamily));
    keyFont.setPixelSize(13);
    QFont textFont;
    textFont.setFamilies(families);
    textFont.setPixelSize(20);
    const QFontMetricsF keyMetrics(keyFont);
    const QFontMetricsF textMetrics(textFont);

    // Only the exact code "ar" switches the direction; any other locale is laid out from left to
    // right.
    const bool rightToLeft = locale == u"ar";
    const qreal width = parser.value(widthOption).toInt();
    const qreal margin = 24;
    const qreal keyWidth = 380;
    const qreal gap = 20;
    // At the default width this leaves 1400 - 48 - 380 - 20 = 952 pixels for the text.
    const qreal textWidth = width - 2 * margin - keyWidth - gap;
    const qreal headerHeight = 64;
    const int flags = Qt::TextWordWrap | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);

    // A line break in a text is a line separator to the layout.
    auto shown = [](QString text) { return text.replace(u'\n', QChar::LineSeparator); };

    // A first pass measures all rows, because the image needs its full height before painting
    // starts. The painting below must use the same fonts, widths and wrapping, or texts would no
    // longer fit their rows.
    QList<qreal> rowHeights;
    qreal height = headerHeight + margin;
    for (const auto& entry : entries) {
        // Dotted keys offer few places to break, so they may wrap at any character. The height of
        // 1e6 stands for no limit.
        const qreal keyHeight = keyMetrics.boundingRect(QRectF(0, 0, keyWidth, 1e6), Qt::TextWrapAnywhere, entry.first).height();
        const qreal textHeight = textMetrics.boundingRect(QRectF(0, 0, textWidth, 1e6), flags, shown(entry.second)).height();
        // The taller column sets the row height. The added 10 is split by the 5 pixel offset used
        // when painting: a key of 18 beside a text of 54 gives a row of 64.
        rowHeights.append(qMax(keyHeight, textHeight) + 10);
        height += rowHeights.last();
    }

    QImage page(QSize(int(width), int(height)), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(keyFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(margin, 12, width - 2 * margin, headerHeight - 12), Qt::TextWordWrap,
                     QStringLiteral("%1 - %2 entries - %3").arg(locale).arg(entries.size()).arg(families.join(QStringLiteral(", "))));

    // Absolute: under a right-to-left direction a plain AlignRight would be mirrored to the left.
    QTextOption textOption(rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft);
    textOption.setWrapMode(QTextOption::WordWrap);
    textOption.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QTextOption keyOption;
    keyOption.setWrapMode(QTextOption::WrapAnywhere);

    // Starts 12 below the header. The height sum counted the full margin of 24, so the other 12
    // remain under the last row.
    qreal y = headerHeight + margin / 2;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Shades every second row; the fill comes before the texts, which it would otherwise
        // cover.
        if (i % 2 == 1)
            painter.fillRect(QRectF(0, y, width, rowHeights[i]), QColor(0xF2, 0xF2, 0xF2));
        painter.setPen(QColor(0x66, 0x66, 0x66));
        painter.setFont(keyFont);
        painter.drawText(QRectF(margin, y + 5, keyWidth, rowHeights[i]), entries[i].first, keyOption);
        painter.setPen(Qt::black);
        painter.setFont(textFont);
        painter.drawText(QRectF(margin + keyWidth + gap, y + 5, textWidth, rowHeights[i]), shown(entries[i].second), textOption);
        y += rowHeights[i];
    }
    painter.end();

    const QString out = parser.value(outOption);
    // The format is named, so the output is a PNG whatever the file's extension.
    if (!page.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::fprintf(stderr, "%s: %lld entries, %d missing glyphs -> %s\n", qPrintable(locale), qlonglong(entries.size()),
                 missingCount, qPrintable(QDir::toNativeSeparators(out)));
    // The page exists in both cases; 2 sets missing glyphs apart from the failures that return 1.
    return missingCount == 0 ? 0 : 2;
}
