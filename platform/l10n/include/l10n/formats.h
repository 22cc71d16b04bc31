#pragma once

// Date and number formats of one locale, from the locale data of ICU.
//
//     l10n::Formats en("en");
//     en.formatSkeleton(QDate(2021, 7, 25), "yMEd");     // "Sun, 7/25/2021"
//     en.formatPattern(QDate(2025, 6, 1), "MMM yyyy");    // "Jun 2025"
//     en.formatDecimal(1270, 2);                          // "1,270.00"
//     en.formatCurrency(999, "$");                        // "$999.00"
//
// A skeleton names the fields a date shows ("yMEd": year, month, day and weekday); the locale
// decides their order, separators and widths. A pattern fixes them (its letters translated:
// month names in the locale's language).
//
// The formats of the chosen language follow it:
//
//     l10n::LocaleFormats formats(localization);          // re-read on localeChanged
//     formats.formats().formatSkeleton(today, "yMEd");

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

namespace l10n {

class Localization;

class Formats {
public:
    // `locale`: a language code or a locale name ("en", "ar", "zh_CN", "en-US").
    explicit Formats(const QString& locale = QStringLiteral("en"));
    ~Formats();
    Formats(Formats&&) noexcept;
    Formats& operator=(Formats&&) noexcept;
    Formats(const Formats&) = delete;
    Formats& operator=(const Formats&) = delete;

    QString locale() const;

    // The locale's best pattern for `skeleton` ("yMEd" gives "EEE, M/d/y" in English); empty
    // (with a warning) when ICU cannot make one.
    QString patternForSkeleton(const QString& skeleton) const;
    QString formatSkeleton(const QDate& date, const QString& skeleton) const;
    QString formatSkeleton(const QDateTime& dateTime, const QString& skeleton) const;
    // `pattern` in ICU's date-pattern letters ("dd MMM yyyy", "HH:mm").
    QString formatPattern(const QDate& date, const QString& pattern) const;
    QString formatPattern(const QDateTime& dateTime, const QString& pattern) const;

    // Grouped digits with exactly `fractionDigits` decimals, in the locale's digits.
    QString formatDecimal(double value, int fractionDigits = 0) const;
    // The locale's currency layout with `symbol` in place of the currency sign (may be empty).
    QString formatCurrency(double value, const QString& symbol, int fractionDigits = 2) const;
    // 0.25 gives "25%" in English.
    QString formatPercent(double fraction, int fractionDigits = 0) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The formats of a Localization's current locale, made anew when the locale changes.
class LocaleFormats : public QObject {
    Q_OBJECT
public:
    explicit LocaleFormats(Localization& localization, QObject* parent = nullptr);
    ~LocaleFormats() override;

    const Formats& formats() const { return *m_formats; }

signals:
    // After the formats of the new locale are in place.
    void changed();

private:
    std::unique_ptr<Formats> m_formats;
};

} // namespace l10n
