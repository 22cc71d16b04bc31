#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The fonts that ship beside the program (in <program folder>/fonts, copied there from
// Debian's font packages by the build). Nothing is fetched from the network. The interface
// fonts load once at start; the script fonts (Arabic, Devanagari, Bengali, CJK) load when text
// or a locale first needs them, since the CJK file alone is about 19 MB.
namespace ostrivane::fonts {

enum class Script { Arabic, Devanagari, Bengali, Cjk };

// The families the interface uses, by the names the font files give them.
inline constexpr const char* kInterfaceFamily = "Noto Sans";
inline constexpr const char* kMaterialIconsFamily = "Material Icons";
inline constexpr const char* kFontAwesomeFamily = "FontAwesome";

// <program folder>/fonts, or the folder set by setFontDirectory.
QString fontDirectory();
void setFontDirectory(const QString& path);

// Loads Noto Sans (regular, medium, semibold, bold), Material Icons and Font Awesome.
// Called once by the start-up code; later calls do nothing. Returns false when a file was
// missing or unreadable (each such file is named in one warning line).
bool loadInterfaceFonts();

// Loads one script's fonts if they are not loaded yet; true when they are available.
bool ensureScriptFont(Script script);

// Loads the script fonts a locale ("ar", "hi", "bn", "zh", "zh_CN"...) writes in. While the
// start waits for its first frame, the locale is remembered and its fonts load then.
void ensureFontsForLocale(const QString& localeCode);

// Start-up: registering a font makes the platform read its whole font configuration, which
// the first frame (a busy indicator, no text) does not need. After deferLoading(), locales
// asked for are remembered; loadDeferred() then loads the interface fonts and theirs.
void deferLoading();
void loadDeferred();
bool isDeferred();

// Loads the script fonts that the characters of `text` need.
void ensureFontsForText(QStringView text);

bool isScriptFontLoaded(Script script);

// The families loaded so far, in load order.
QStringList loadedFamilies();

// The licence of the shipped fonts (OFL.txt beside them), or an empty string if missing.
QString fontLicencePath();
QString fontLicenceText();

} // namespace ostrivane::fonts
