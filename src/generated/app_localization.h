#pragma once

// The application's access to the localization layer: the supported locales, the lookup that
// every page uses, and the instance behind it.
//
//     label->setText(translate("menu.dashboards"));            // "Dashboards" in English
//     translate("ecommerce.totalSpent", {"5"});                 // fills the "{}"
//
// Pages look their texts up while building and again on QEvent::LanguageChange.

#include <l10n/formats.h>
#include <l10n/localization.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace ostrivane {

// "en", "ar", "es", "hi", "zh", "bn", in this order.
QStringList supportedLocales();
// "de": no table, so every looked-up text shows its key.
QString fallbackLocale();

// The options of the application's localization: compiled-in tables, and the saved locale
// under "locale" through the host's preferences plug-in.
l10n::LocalizationOptions appLocalizationOptions();

// The installed localization; when none is installed (page tests), an English one that saves
// nothing.
l10n::Localization& appLocalization();

QString translate(const QString& key, const QStringList& args = {});

// Date and number formats in the chosen language (of appLocalization()), made anew after a
// language change; pages read them while building and again on QEvent::LanguageChange.
//     appFormats().formatSkeleton(QDate::currentDate(), "yMEd");   // "Sat, 12/19/2026"
const l10n::Formats& appFormats();

} // namespace ostrivane
