/*
 * Turns dates and numbers into text by ICU's rules for one locale. A date goes in two steps: a
 * skeleton becomes a pattern through the locale's generator, and the pattern then formats the date
 * as a GMT instant; calls that bring their own pattern skip the first step. Numbers share one
 * helper that sets the digits and frees the formatter. Failures give an empty string and a warning
 * instead of an exception. LocaleFormats keeps one such object and replaces it whenever the locale
 * switches.
 */
#include "l10n/formats.h"

#include "l10n/localization.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QDebug>
#include <QHash>


namespace l10n {

namespace {

icu::UnicodeString toIcu(const QString& s)
{
    // Both sides hold UTF-16, so the units are copied as they are; the explicit length keeps
    // embedded nulls.
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()));
}

QString fromIcu(const icu::UnicodeString& s)
{
    // getBuffer() need not end in a null, so the length has to be passed.
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

// The wall-clock time Qt sees, as an instant that a GMT formatter shows unchanged: the result
// then never depends on ICU's own idea of the local zone.
UDate wallClock(const QDateTime& dt)
{
    // For 10:00 at UTC+2 the epoch value means 08:00 UTC; adding 7200 * 1000 ms makes a GMT
    // formatter print 10:00.
    return UDate(dt.toMSecsSinceEpoch() + qint64(dt.offsetFromUtc()) * 1000);
}

UDate wallClock(const QDate& date)
{
    // Midnight is taken in UTC, so no local offset can move the date to a neighbouring day.
    return UDate(QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
}

void warn(const char* what, UErrorCode status, const QString& detail)
{
    qWarning().noquote() << "Formats:" << what << "failed for" << detail << "(" << u_errorName(status) << ")";
}

} // namespace

struct Formats::Impl {
    QString name;
    icu::Locale locale;
    std::unique_ptr<icu::DateTimePatternGenerator> generator;
    // Skeleton to pattern, filled by patternForSkeleton() with successful results only.
    mutable QHash<QString, QString> patterns;

    QString format(UDate when, const QString& pattern) const
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::SimpleDateFormat formatter(toIcu(pattern), locale, status);
        if (U_FAILURE(status)) {
            warn("date pattern", status, pattern);
            return {};
        }
        // The formatter takes ownership of the zone. It must be GMT to match wallClock(); with
        // ICU's default zone the offset would be counted twice.
        formatter.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"GMT")));
        icu::UnicodeString out;
        formatter.format(when, out);
        return fromIcu(out);
    }

    // Takes ownership of `formatter`, null included, and expects the status of its creation, so
    // callers can pass both on unchecked.
    QString number(icu::NumberFormat* formatter, UErrorCode status, double value, int fractionDigits,
                   const QString& what) const
    {
        std::unique_ptr<icu::NumberFormat> owned(formatter);
        if (U_FAILURE(status) || !owned) {
            warn("number format", status, what);
            return {};
        }
        // Equal minimum and maximum force the exact count: with 2, 1270 shows two zeros and 0.126
        // is rounded to two decimals.
        owned->setMinimumFractionDigits(fractionDigits);
        owned->setMaximumFractionDigits(fractionDigits);
        owned->setGroupingUsed(true);
        icu::UnicodeString out;
        owned->format(value, out);
        return fromIcu(out);
    }
};

Formats::Formats(const QString& locale) : d(std::make_unique<Impl>())
{
    // The name is kept as given for locale(); only ICU's copy has its hyphens turned into
    // underscores, "en-US" into "en_US".
    d->name = locale;
    QString icuName = locale;
    icuName.replace(QLatin1Char('-'), QLatin1Char('_'));
    d->locale = icu::Locale::createCanonical(icuName.toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    d->generator.reset(icu::DateTimePatternGenerator::createInstance(d->locale, status));
    if (U_FAILURE(status)) {
        warn("pattern generator", status, locale);
        // Without a generator only skeletons give empty text; explicit patterns and numbers still
        // work.
        d->generator.reset();
    }
}

// Defaulted here, where Impl is complete, as unique_ptr needs that to delete it. A moved-from
// object has no Impl and may only be assigned to or destroyed.
Formats::~Formats() = default;
Formats::Formats(Formats&&) noexcept = default;
Formats& Formats::operator=(Formats&&) noexcept = default;

QString Formats::locale() const
{
    return d->name;
}

QString Formats::patternForSkeleton(const QString& skeleton) const
{
    // This const method writes to the cache, so threads sharing one object need their own locking.
    if (const auto it = d->patterns.constFind(skeleton); it != d->patterns.cend())
        return *it;
    if (!d->generator)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = d->generator->getBestPattern(toIcu(skeleton), status);
    if (U_FAILURE(status)) {
        warn("skeleton", status, skeleton);
        return {};
    }
    const QString result = fromIcu(pattern);
    d->patterns.insert(skeleton, result);
    return result;
}

QString Formats::formatSkeleton(const QDate& date, const QString& skeleton) const
{
    const QString pattern = patternForSkeleton(skeleton);
    return pattern.isEmpty() || !date.isValid() ? QString() : d->format(wallClock(date), pattern);
}

QString Formats::formatSkeleton(const QDateTime& dateTime, const QString& skeleton) const
{
    const QString pattern = patternForSkeleton(skeleton);
    return pattern.isEmpty() || !dateTime.isValid() ? QString() : d->format(wallClock(dateTime), pattern);
}

QString Formats::formatPattern(const QDate& date, const QString& pattern) const
{
    return date.isValid() ? d->format(wallClock(date), pattern) : QString();
}

QString Formats::formatPattern(const QDateTime& dateTime, const QString& pattern) const
{
    return dateTime.isValid() ? d->format(wallClock(dateTime), pattern) : QString();
}

QString Formats::formatDecimal(double value, int fractionDigits) const
{
    UErrorCode status = U_ZERO_ERROR;
    icu::NumberFormat* f = icu::NumberFormat::createInstance(d->locale, status);
    return d->number(f, status, value, fractionDigits, QStringLiteral("decimal"));
}

QString Formats::formatCurrency(double value, const QString& symbol, int fractionDigits) const
{
    UErrorCode status = U_ZERO_ERROR;
    icu::NumberFormat* f = icu::NumberFormat::createCurrencyInstance(d->locale, status);
    if (U_SUCCESS(status) && f) {
        // The symbols are changed on a copy and set back, because the getter gives read-only
        // access. A formatter of another class keeps the locale's own sign.
        if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(f)) {
            icu::DecimalFormatSymbols symbols(*decimal->getDecimalFormatSymbols());
            symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, toIcu(symbol));
            decimal->setDecimalFormatSymbols(symbols);
        }
    }
    QString out = d->number(f, status, value, fractionDigits, QStringLiteral("currency"));
    // An empty sign can leave the space that separated it.
    return symbol.isEmpty() ? out.trimmed() : out;
}

QString Formats::formatPercent(double fraction, int fractionDigits) const
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU's percent style multiplies by 100 itself, so callers pass the fraction: 0.256 gives 26
    // with no decimals and 25.6 with one.
    icu::NumberFormat* f = icu::NumberFormat::createPercentInstance(d->locale, status);
    return d->number(f, status, fraction, fractionDigits, QStringLiteral("percent"));
}

// Reads the locale once here and then relies on localeChanged. Localization::init() emits no
// signal, so create this object after it.
LocaleFormats::LocaleFormats(Localization& localization, QObject* parent)
    : QObject(parent), m_formats(std::make_unique<Formats>(localization.locale()))
{
    connect(&localization, &Localization::localeChanged, this, [this](const QString& code) {
        // The old object is destroyed here, so a reference from formats() must not be kept across
        // a switch. Code that needs the new formats should listen to changed(), since a
        // localeChanged listener connected earlier runs before this one.
        m_formats = std::make_unique<Formats>(code);
        emit changed();
    });
}

LocaleFormats::~LocaleFormats() = default;

} // namespace l10n
