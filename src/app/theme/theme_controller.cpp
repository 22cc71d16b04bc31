/*
 * Keeps the theme settings in memory and passes changes on to the store. theme_settings.def is
 * included several times, each time with another THEME_SETTING, to generate the loading, the
 * setters, the resets and the encoded views; the policy column selects the setter and reset macros
 * for a setting. loadAll fills the fields directly, after which setters compare, assign and save.
 * Single resets stay silent so that a full reset can end in one changed(). The platform and web
 * overrides and the recent colours bypass the store.
 */
#include "app/theme/theme_controller.h"

#include <QDebug>

#include <cstdint>
#include <limits>
#include <type_traits>

namespace ostrivane {

namespace {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The store keeps integers as 64 bits; a value that does not fit the setting's int is as
// unusable as one of the wrong kind, and is reported the way the store reports those.
void printIntegerOutOfRange(const QString& key, std::int64_t stored, const QString& defaultText)
{
    qDebug().noquote() << "Brisvel load (get) ERROR";
    qDebug().noquote() << QStringLiteral(" Error message ...... : stored integer %1 is outside the range of int")
                              .arg(stored);
    qDebug().noquote() << QStringLiteral(" Store key .......... : ") + key;
    qDebug().noquote() << QStringLiteral(" defaultValue ....... : ") + defaultText;
}

// Both limits are included: with a 32-bit int, 2147483647 fits and 2147483648 does not. The
// comparison runs in 64 bits, so nothing is cut off before the test.
bool fitsInt(std::int64_t v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

} // namespace

// Only a reference to the store is kept, so the store must outlive the controller. Nothing is read
// here; the fields hold their defaults until loadAll runs.
ThemeController::ThemeController(ThemeService& store, QObject* parent) : QObject(parent), _store(store) {}

ThemeController::~ThemeController() = default;

template <class F>
void ThemeController::applyFull(F& field, const F& value, const QString& key, bool notify)
{
    // An equal value ends the call with neither a signal nor a write.
    if (field == value)
        return;
    // Assigned before the signal, so a slot that runs directly from changed() already reads the
    // new value.
    field = value;
    if (notify)
        emit changed();
    // The field's own type is named explicitly, so a nullable setting is saved as an optional and
    // its null reaches the store as a value.
    _store.save<F>(key, value);
}

// The silent counterpart of applyFull. The dark reference setters use it too, and there
// `defaultValue` is the colour they were given, not the setting's default.
template <class F>
void ThemeController::applyReset(F& field, const F& defaultValue, const QString& key)
{
    if (field == defaultValue)
        return;
    field = defaultValue;
    _store.save<F>(key, defaultValue);
}

// Integers, plain or nullable, are read as 64 bits and narrowed after a range check; other types
// are read as they are. if constexpr compiles only the branch that matches F.
template <class F>
F ThemeController::loadSetting(const QString& key, const F& defaultValue)
{
    if constexpr (std::is_same_v<F, int>) {
        const std::int64_t v = _store.load<std::int64_t>(key, defaultValue);
        // A stored 3000000000 fails this test with a 32-bit int: it is reported and the default is
        // used. The stored number is not overwritten here.
        if (fitsInt(v))
            return int(v);
        printIntegerOutOfRange(key, v, QString::number(defaultValue));
        return defaultValue;
    } else if constexpr (std::is_same_v<F, std::optional<int>>) {
        // The default is widened to the store's integer type, and a null default stays null.
        const std::optional<std::int64_t> def =
            defaultValue ? std::optional<std::int64_t>(*defaultValue) : std::nullopt;
        const std::optional<std::int64_t> v = _store.load<std::optional<std::int64_t>>(key, def);
        // Null is a valid value for these settings, so it is returned as it is and not replaced by
        // the default.
        if (!v)
            return std::nullopt;
        if (fitsInt(*v))
            return int(*v);
        printIntegerOutOfRange(key, *v, defaultValue ? QString::number(*defaultValue) : QStringLiteral("null"));
        // This default may itself be null, so an unusable number can end up as null.
        return defaultValue;
    } else {
        return _store.load<F>(key, defaultValue);
    }
}

void ThemeController::loadAll()
{
// Assigns the fields directly instead of calling the setters, so loading writes nothing back and
// sends no signal per setting. Wrapping the default in FieldType gives nullable settings an
// optional.
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    _##name = loadSetting<themesettings::FieldType<Type, themesettings::n>>(                   \
        QStringLiteral(#key), themesettings::FieldType<Type, themesettings::n>(def));
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
    _platform = std::nullopt;
    _fakeIsWeb = std::nullopt;
    // Sent even when the loaded values equal the old ones.
    emit changed();
}

// ---- generated setters ----

#define OSTRIVANE_THEME_SETTER_DEF_user(name, Name, key, Type, n, def)                         \
    void ThemeController::set##Name(std::optional<Type> value, bool notify)                    \
    {                                                                                          \
        applyFull(_##name, value, QStringLiteral(#key), notify);                               \
    }
// The field behind this setter is not optional, so a null returns before anything is compared,
// announced or saved.
#define OSTRIVANE_THEME_SETTER_DEF_userIgnoreNull(name, Name, key, Type, n, def)               \
    void ThemeController::set##Name(std::optional<Type> value, bool notify)                    \
    {                                                                                          \
        if (!value)                                                                            \
            return;                                                                            \
        applyFull(_##name, *value, QStringLiteral(#key), notify);                              \
    }
#define OSTRIVANE_THEME_SETTER_DEF_userValue(name, Name, key, Type, n, def)                    \
    void ThemeController::set##Name(Type value, bool notify)                                   \
    {                                                                                          \
        applyFull(_##name, value, QStringLiteral(#key), notify);                               \
    }
// The comparison is between two constants and so is settled separately for each generated setter.
// Only customUsesDarkColorsForSeed takes the first branch, since its reset also has to change the
// three dark reference colours.
#define OSTRIVANE_THEME_SETTER_DEF_reset(name, Name, key, Type, n, def)                        \
    void ThemeController::set##Name()                                                          \
    {                                                                                          \
        if (ThemeSetting::name == ThemeSetting::customUsesDarkColorsForSeed)                   \
            resetCustomUsesDarkColorsForSeed();                                                \
        else                                                                                   \
            applyReset(_##name, themesettings::FieldType<Type, themesettings::n>(def), QStringLiteral(#key)); \
    }
// The dark reference colours are nullable, but this setter is only ever handed a colour.
#define OSTRIVANE_THEME_SETTER_DEF_darkRef(name, Name, key, Type, n, def)                      \
    void ThemeController::set##Name(Type value)                                                \
    {                                                                                          \
        applyReset(_##name, themesettings::FieldType<Type, themesettings::n>(value), QStringLiteral(#key)); \
    }
// Expands to nothing: these settings get no setter and receive their values from loadAll.
#define OSTRIVANE_THEME_SETTER_DEF_loadOnly(name, Name, key, Type, n, def)

// The policy is pasted into the macro name, so a policy without a matching setter macro fails to
// compile.
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    OSTRIVANE_THEME_SETTER_DEF_##policy(name, Name, key, Type, n, def)
#include "app/theme/theme_settings.def"
#undef THEME_SETTING

// Switches the flag off and makes the dark reference colours equal to the light ones.
void ThemeController::resetCustomUsesDarkColorsForSeed()
{
    // With the flag already off, the dark references are left as they are, even where they differ
    // from the light colours.
    if (!_customUsesDarkColorsForSeed)
        return;
    _customUsesDarkColorsForSeed = false;
    // These setters compare first, so a reference that already equals its light colour is not
    // written again. None of them notifies; that is left to the caller.
    setCustomPrimaryDarkRef(_customPrimaryLight);
    setCustomSecondaryDarkRef(_customSecondaryLight);
    setCustomTertiaryDarkRef(_customTertiaryLight);
    _store.save<bool>(QStringLiteral("customUsesDarkColorsForSeed"), false);
}

// ---- resets ----

#define OSTRIVANE_THEME_RESET_user(Name, Type, n, def) set##Name(std::optional<Type>(def), false)
// The default is wrapped in an optional that holds a value, so the setter's null check lets it
// through.
#define OSTRIVANE_THEME_RESET_userIgnoreNull(Name, Type, n, def) set##Name(std::optional<Type>(def), false)
#define OSTRIVANE_THEME_RESET_userValue(Name, Type, n, def) set##Name(Type(def), false)
#define OSTRIVANE_THEME_RESET_reset(Name, Type, n, def) set##Name()
// The dark references have no reset of their own; they change along with the custom-colour flag.
// The (void)0 keeps the expansion a valid statement.
#define OSTRIVANE_THEME_RESET_darkRef(Name, Type, n, def) (void)0
// Values that are only loaded survive a full reset.
#define OSTRIVANE_THEME_RESET_loadOnly(Name, Type, n, def) (void)0

// Sends no signal, so a caller that wants listeners to rebuild must emit changed() itself. The
// cases come from the settings list, so a new setting is covered without an edit here.
void ThemeController::resetSetting(ThemeSetting setting)
{
    switch (setting) {
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    case ThemeSetting::name:                                                                   \
        OSTRIVANE_THEME_RESET_##policy(Name, Type, n, def);                                    \
        break;
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
    }
}

// Follows the group's own order, not the order its settings have in kResetOrder.
void ThemeController::setTextFieldToDefaults()
{
    for (ThemeSetting s : themesettings::kTextFieldResetOrder)
        resetSetting(s);
}

void ThemeController::resetAllToDefaults()
{
    // The first text-field entry resets the whole group and later ones are skipped. For an order
    // of a, t1, t2, b, where t1 and t2 are text-field settings, the steps are a, the group, b.
    bool textFieldDone = false;
    for (ThemeSetting s : themesettings::kResetOrder) {
        if (themesettings::descriptor(s).group == themesettings::kTextFieldGroup) {
            if (!textFieldDone)
                setTextFieldToDefaults();
            textFieldDone = true;
            continue;
        }
        resetSetting(s);
    }
    // Passing false keeps the two overrides quiet, leaving the single signal below, which is sent
    // even if nothing differed.
    setPlatform(std::nullopt, false);
    setFakeIsWeb(std::nullopt, false);
    emit changed();
}

// ---- overrides and the rest ----

void ThemeController::setPlatform(std::optional<TargetPlatform> value, bool notify)
{
    // Null equals only null, so going from null to the real platform counts as a change and
    // notifies, although the effective platform stays the same.
    if (_platform == value)
        return;
    _platform = value;
    if (notify)
        emit changed();
}

void ThemeController::setFakeIsWeb(std::optional<bool> value, bool notify)
{
    // Null and an explicit false differ here too, though both stand for a build that is not web.
    if (_fakeIsWeb == value)
        return;
    _fakeIsWeb = value;
    if (notify)
        emit changed();
}

void ThemeController::resetFakePlatform()
{
    setFakeIsWeb(std::nullopt, false);
    setPlatform(std::nullopt, false);
    emit changed();
}

void ThemeController::setRecentColors(const QList<QColor>& colours)
{
    _recentColors = colours;
}

void ThemeController::setLanguage()
{
    emit changed();
}

// ---- generic views ----

StoredValue ThemeController::storedValue(ThemeSetting setting) const
{
    // Encodes the field in memory without asking the store. After an out-of-range load it
    // therefore shows the default in use, not the number in the box.
    switch (setting) {
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    case ThemeSetting::name:                                                                   \
        return StoredCodec<themesettings::FieldType<Type, themesettings::n>>::encode(_##name);
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
    }
    // Reached only for a value that is not one of the listed settings; the result is then an empty
    // StoredValue.
    return {};
}

// Encodes through the same field type as storedValue, so the two results can be compared to see
// whether a setting is at its default. It needs no controller instance.
StoredValue ThemeController::defaultStoredValue(ThemeSetting setting)
{
    switch (setting) {
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    case ThemeSetting::name:                                                                   \
        return StoredCodec<themesettings::FieldType<Type, themesettings::n>>::encode(           \
            themesettings::FieldType<Type, themesettings::n>(def));
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
    }
    return {};
}

} // namespace ostrivane
