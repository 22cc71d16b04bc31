#pragma once

// The loader of the translation tables compiled into the application: one JSON table per
// locale under ":/translations/<code>.json". Nothing is read from disk; the path is ignored.

#include <l10n/localization.h>

namespace ostrivane {

class CodegenLoader : public l10n::TranslationLoader {
public:
    // The table of a bare language code ("en", "ar", ...); nothing for a code with a region or
    // script, or for a language without a table (the fallback "de").
    std::optional<l10n::Table> load(const QString& path, const QString& localeCode) override;

    // The codes that have a compiled-in table, sorted.
    static QStringList availableLocales();
};

} // namespace ostrivane
