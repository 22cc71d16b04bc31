/*
 * Registers the shipped font files with Qt, at most once per group, and remembers each outcome in
 * one process-wide State. The interface set loads as a whole through loadInterfaceFonts(), while
 * script fonts go through ensureScriptFont(), reached directly, by locale or by scanning a text.
 * Between deferLoading() and loadDeferred() a locale request is only stored; the other load calls
 * still act at once. A group that failed is not tried again, even after setFontDirectory() names
 * another folder.
 */
#include "core/app_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QDebug>


#include <array>
#include <utility>
#include <span>

namespace ostrivane::fonts {
namespace {

constexpr std::array kInterfaceFiles{
    "NotoSans-Regular.ttf",   "NotoSans-Medium.ttf",       "NotoSans-SemiBold.ttf",
    "NotoSans-Bold.ttf",      "MaterialIcons-Regular.ttf", "fontawesome-webfont.ttf",
};

struct ScriptFiles {
    Script script;
    std::array<const char*, 2> files; // nullptr where a script has one file only
    const char* family;               // the face used for this script
};

constexpr std::array kScriptFiles{
    ScriptFiles{Script::Arabic, {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Medium.ttf"}, "Noto Sans Arabic"},
    ScriptFiles{Script::Devanagari, {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Medium.ttf"}, "Noto Sans Devanagari"},
    ScriptFiles{Script::Bengali, {"NotoSansBengali-Regular.ttf", "NotoSansBengali-Medium.ttf"}, "Noto Sans Bengali"},
    ScriptFiles{Script::Cjk, {"NotoSansCJK-Regular.ttc", nullptr}, "Noto Sans CJK SC"},
};

struct State {
    // Empty means the default, the fonts folder beside the executable.
    QString directory;
    bool interfaceTried = false;
    bool interfaceOk = false;
    // Indexed by position in kScriptFiles, not by the value of Script.
    std::array<int, kScriptFiles.size()> script{}; // 0 not tried, 1 loaded, -1 failed
    QStringList families;
    bool waiting = false;      // deferred until the start's first frame
    // Holds one locale only: a later request made while waiting replaces the earlier one.
    QString pendingLocale;     // asked for while waiting
};

State& state()
{
    static State s;
    return s;
}

bool loadFile(const char* name)
{
    const QString path = QDir(fontDirectory()).filePath(QString::fromLatin1(name));
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        qWarning().noquote() << "Ostrivane: cannot load the font" << QDir::toNativeSeparators(path);
        return false;
    }
    // A collection file can hold several families, and the weights of one family come in separate
    // files, so each name is added only once.
    for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
        if (!state().families.contains(family))
            state().families.append(family);
    }
    return true;
}

bool loadFiles(std::span<const char* const> names)
{
    bool ok = true;
    for (const char* name : names) {
        // Null slots are skipped without counting as failures. loadFile stands on the left of &&
        // so that the remaining files are still loaded after one has failed.
        if (name)
            ok = loadFile(name) && ok;
    }
    return ok;
}

// Unicode blocks by script; enough to decide which font a text needs.
bool needs(Script script, char32_t c)
{
    // Range ends are inclusive and no code point belongs to two scripts: U+0939 counts as
    // Devanagari, U+0985 as Bengali.
    switch (script) {
    case Script::Arabic:
        return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF)
            || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
    case Script::Devanagari:
        return (c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF);
    case Script::Bengali:
        return c >= 0x0980 && c <= 0x09FF;
    case Script::Cjk:
        return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x31FF)
            || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF)
            || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3134F);
    }
    return false;
}

} // namespace

void deferLoading() { state().waiting = true; }

void loadDeferred()
{
    auto& s = state();
    if (!s.waiting)
        return;
    // Must be cleared before the locale call below, which would otherwise store the locale again
    // instead of loading its fonts.
    s.waiting = false;
    loadInterfaceFonts();
    if (!s.pendingLocale.isEmpty())
        ensureFontsForLocale(std::exchange(s.pendingLocale, QString()));
}

bool isDeferred() { return state().waiting; }

QString fontDirectory()
{
    if (!state().directory.isEmpty())
        return state().directory;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts"));
}

void setFontDirectory(const QString& path) { state().directory = path; }

bool loadInterfaceFonts()
{
    auto& s = state();
    // The attempt is recorded apart from its result, so a failed load is neither repeated nor
    // warned about again.
    if (!s.interfaceTried) {
        s.interfaceTried = true;
        s.interfaceOk = loadFiles(kInterfaceFiles);
    }
    return s.interfaceOk;
}

bool ensureScriptFont(Script script)
{
    for (std::size_t i = 0; i < kScriptFiles.size(); ++i) {
        if (kScriptFiles[i].script != script)
            continue;
        // A reference into the shared state, so the outcome written here is kept for later calls.
        // One failed file is enough for -1, and later calls then return false without reading the
        // files again.
        int& done = state().script[i];
        if (done == 0) {
            done = loadFiles(kScriptFiles[i].files) ? 1 : -1;
            // The interface family lacks these scripts; name the script's face as its first
            // fallback so that shaping does not depend on what the system happens to have
            // (and Chinese gets the Simplified face of the CJK collection).
            if (done == 1)
                QFont::insertSubstitution(QStringLiteral("Noto Sans"), QString::fromLatin1(kScriptFiles[i].family));
        }
        return done == 1;
    }
    return false;
}

bool isScriptFontLoaded(Script script)
{
    for (std::size_t i = 0; i < kScriptFiles.size(); ++i) {
        if (kScriptFiles[i].script == script)
            return state().script[i] == 1;
    }
    return false;
}

void ensureFontsForLocale(const QString& localeCode)
{
    if (state().waiting) {
        state().pendingLocale = localeCode;
        return;
    }
    // Only the part before the first "_" or "-" counts, in lower case: "zh_CN" and "zh-Hans" both
    // become "zh". A language not listed below loads nothing.
    const QString language = localeCode.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
    if (language == QLatin1String("ar") || language == QLatin1String("fa") || language == QLatin1String("ur"))
        ensureScriptFont(Script::Arabic);
    else if (language == QLatin1String("hi") || language == QLatin1String("mr") || language == QLatin1String("ne"))
        ensureScriptFont(Script::Devanagari);
    else if (language == QLatin1String("bn"))
        ensureScriptFont(Script::Bengali);
    else if (language == QLatin1String("zh") || language == QLatin1String("ja") || language == QLatin1String("ko"))
        ensureScriptFont(Script::Cjk);
}

void ensureFontsForText(QStringView text)
{
    constexpr Script all[] = {Script::Arabic, Script::Devanagari, Script::Bengali, Script::Cjk};
    // Scripts are collected over the whole text first, so ensureScriptFont runs at most once per
    // script in a call.
    bool wanted[std::size(all)] = {};
    // toUcs4 joins surrogate pairs; without that, the ideographs from U+20000 up could not match
    // their range.
    for (char32_t c : text.toUcs4()) {
        // The lowest range in needs() starts at U+0600, so basic Latin, Greek and Cyrillic
        // characters skip the per-script checks.
        if (c < 0x0600)
            continue;
        for (std::size_t i = 0; i < std::size(all); ++i)
            wanted[i] = wanted[i] || needs(all[i], c);
    }
    for (std::size_t i = 0; i < std::size(all); ++i) {
        if (wanted[i])
            ensureScriptFont(all[i]);
    }
}

QStringList loadedFamilies() { return state().families; }

QString fontLicencePath() { return QDir(fontDirectory()).filePath(QStringLiteral("OFL.txt")); }

QString fontLicenceText()
{
    QFile file(fontLicencePath());
    // A file that cannot be opened gives a null string and no warning.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace ostrivane::fonts
