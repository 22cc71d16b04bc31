#include "l10n/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace l10n {

ToolkitTranslations::ToolkitTranslations() = default;

ToolkitTranslations::~ToolkitTranslations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

bool ToolkitTranslations::install(const QString& localeCode)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
        m_installed.clear();
    }
    auto translator = std::make_unique<QTranslator>();
    // QLocale("zh") expands to zh_Hans_CN, zh_CN, ..., so the catalogue of the language's main
    // region is found from the bare code.
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(localeCode), QStringLiteral("qtbase"), QStringLiteral("_"), dir))
        return false;
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    m_translator = std::move(translator);
    m_installed = localeCode;
    return true;
}

} // namespace l10n
