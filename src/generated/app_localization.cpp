/*
 * Sets up the localization layer and gives pages their texts and formats. translate() and
 * appFormats() both go through appLocalization(), so they follow the same instance, whether
 * installed or the English one made here.
 */
#include "generated/app_localization.h"

#include "core/host_access.h"
#include "generated/codegen_loader.h"

namespace ostrivane {

namespace {

const QString kLocaleKey = QStringLiteral("locale");

} // namespace

QStringList supportedLocales()
{
    return {QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("es"),
            QStringLiteral("hi"), QStringLiteral("zh"), QStringLiteral("bn")};
}

QString fallbackLocale()
{
    return QStringLiteral("de");
}

l10n::LocalizationOptions appLocalizationOptions()
{
    l10n::LocalizationOptions options;
    options.supportedLocales = supportedLocales();
    options.fallbackLocale = fallbackLocale();
    options.translationsPath = QStringLiteral("assets/translations");
    options.loader = std::make_shared<CodegenLoader>();
    options.saveLocale = true;
    // Without a preferences plug-in there is simply no saved locale.
    options.readSaved = []() -> std::optional<QString> {
        auto* prefs = hostPlugin<host::Preferences>();
        return prefs ? prefs->value(kLocaleKey) : std::nullopt;
    };
    // An empty string reports success; otherwise the text is the error.
    options.writeSaved = [](const QString& code) -> QString {
        auto* prefs = hostPlugin<host::Preferences>();
        if (!prefs)
            return QStringLiteral("no preferences store");
        const auto status = prefs->setValue(kLocaleKey, code);
        return status.ok ? QString() : status.error;
    };
    return options;
}

l10n::Localization& appLocalization()
{
    if (l10n::Localization* current = l10n::Localization::current())
        return *current;
    // Built on the first call that finds nothing installed and never deleted, so references to it
    // stay valid until the process ends.
    static l10n::Localization* english = [] {
        l10n::LocalizationOptions options = appLocalizationOptions();
        // The shared options are kept except for the saved locale, which is neither read nor
        // written, so the user's choice cannot affect this instance.
        options.saveLocale = false;
        options.readSaved = nullptr;
        auto* loc = new l10n::Localization(std::move(options));
        loc->init(QStringLiteral("en"));
        return loc;
    }();
    return *english;
}

QString translate(const QString& key, const QStringList& args)
{
    return appLocalization().translate(key, args);
}

const l10n::Formats& appFormats()
{
    // Checked at each call rather than on the signal: tests install and remove localizations.
    static std::unique_ptr<l10n::Formats> formats;
    const QString locale = appLocalization().locale();
    // A changed locale destroys the previous object, so callers must not keep the returned
    // reference across a language change.
    if (!formats || formats->locale() != locale)
        formats = std::make_unique<l10n::Formats>(locale);
    return *formats;
}

} // namespace ostrivane
