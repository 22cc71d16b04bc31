#pragma once

// The toolkit's own texts (standard dialog buttons, date pickers) in the chosen language,
// from the qtbase catalogues that the system ships. Languages without a catalogue stay English.

#include <QString>

#include <memory>

class QTranslator;

namespace l10n {

class ToolkitTranslations {
public:
    ToolkitTranslations();
    ~ToolkitTranslations();

    // Installs the catalogue of `localeCode` in place of the previous one. Returns false (and
    // leaves the toolkit in English) when the system has none for that language.
    bool install(const QString& localeCode);
    // The code whose catalogue is installed, empty when none is.
    QString installedLocale() const { return m_installed; }

private:
    std::unique_ptr<QTranslator> m_translator;
    QString m_installed;
};

} // namespace l10n
