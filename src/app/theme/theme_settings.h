/*
 * Expands one table twice, first into the ThemeSetting enumerators and then into the kSettings
 * rows, so an enumerator's number is also the index of its row. The rest leans on that:
 * descriptor() indexes by it, while findByName(), findByKey() and makeResetOrder() cast a loop
 * index back to a setting. The counting helpers run while compiling and feed the assertions at the
 * end. A row that is added, dropped or given another type therefore stops the build until the
 * expected numbers are changed with it.
 */
#pragma once

// The theme settings as compile-time data: value types, one descriptor per setting in load
// order, and the orders in which the resets walk them. The rows themselves live in
// theme_settings.def; this header checks the table's shape when it is compiled.

#include "app/theme/app_theme_enums.h"
#include "service/theme_service.h"

#include <QColor>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace ostrivane {

// A colour as its 32-bit ARGB value (alpha in the top byte). Settings compare colours by this
// value; widgets convert to QColor where they paint.
struct Argb {
    std::uint32_t value = 0;

    // For 0xFF910CAD the four readers give 0xFF, 0x91, 0x0C and 0xAD. Alpha needs no mask, because
    // shifting an unsigned 32-bit value right by 24 leaves just the top byte.
    constexpr std::uint32_t alpha() const { return value >> 24; }
    constexpr std::uint32_t red() const { return (value >> 16) & 0xFF; }
    constexpr std::uint32_t green() const { return (value >> 8) & 0xFF; }
    constexpr std::uint32_t blue() const { return value & 0xFF; }

    // fromRgba() keeps the alpha byte; QColor's plain QRgb constructor would ignore it and paint
    // translucent colours opaque.
    QColor toQColor() const { return QColor::fromRgba(QRgb(value)); }
    static Argb fromQColor(const QColor& c) { return Argb{std::uint32_t(c.rgba())}; }

    friend constexpr bool operator==(Argb, Argb) = default;
};

// Stored through the colour adapter, like QColor.
template <>
struct StoredCodec<Argb> {
    static StoredKind kind() { return {StoredKind::Type::Adapter, kColorAdapterTypeId, false}; }
    // The widening starts from an unsigned number, so the stored integer is never negative: opaque
    // black, 0xFF000000, is written as 4278190080.
    static StoredValue encode(Argb v) { return boxstore::AdapterValue{kColorAdapterTypeId, std::int64_t(v.value)}; }
    static Argb decode(const StoredValue& v)
    {
        // The mask keeps the low 32 bits, so a sign-extended number decodes to the same colour:
        // -16777216 also gives 0xFF000000. std::get throws if the stored value holds something
        // other than an adapter value.
        return Argb{std::uint32_t(std::get<boxstore::AdapterValue>(v).raw & 0xFFFFFFFFll)};
    }
};

// The value types that the table names.
using scheme::QuilloAppBarStyle;
using scheme::QuilloFixedColorStyle;
using scheme::QuilloInputBorderType;
using scheme::QuilloScaffoldBaseColor;
using scheme::QuilloScheme;
using scheme::QuilloSchemeColor;
using scheme::QuilloSliderIndicatorType;
using scheme::QuilloSurfaceMode;
using scheme::QuilloSystemNavBarStyle;
using scheme::QuilloTabBarStyle;
using material::Clip;
using material::ListTileControlAffinity;
using material::ListTileStyle;
using material::ListTileTitleAlignment;
using material::NavigationBarLabelBehavior;
using material::NavigationRailLabelType;
using material::ShowValueIndicator;
using material::TabAlignment;
using material::TabBarIndicatorSize;
using material::TabIndicatorAnimation;
using material::TapTargetSize;
using material::TargetPlatform;
using material::ThemeMode;

// isNullDefault() recognises this constant by its type, so a row that has it as default is marked
// nullDefault.
inline constexpr std::nullopt_t kNull = std::nullopt;

namespace themesettings {

enum class Kind { Bool, Int, Real, Colour, Role, Enum };

// How a setting is written after loading.
enum class Policy {
    user,           // full setter; null is a value
    userIgnoreNull, // full setter of a never-null setting that ignores null
    userValue,      // full setter of a never-null setting that cannot be given null
    reset,          // reset form only
    darkRef,        // silent colour setter, called by the custom-colour flag's reset
    loadOnly,       // only loading writes it
};

// Types are matched exactly, without conversions, so a float or a long does not pass for Real or
// Int. QuilloSchemeColor has to be tested before the final branch, which would otherwise report it
// as a plain Enum.
template <class T>
constexpr Kind kindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return Kind::Bool;
    else if constexpr (std::is_same_v<T, int>)
        return Kind::Int;
    else if constexpr (std::is_same_v<T, double>)
        return Kind::Real;
    else if constexpr (std::is_same_v<T, Argb>)
        return Kind::Colour;
    else if constexpr (std::is_same_v<T, QuilloSchemeColor>)
        return Kind::Role;
    else {
        // The condition depends on T, so it is checked just for types that no earlier branch took;
        // a type without a box adapter fails here when its row is compiled.
        static_assert(std::is_enum_v<T> && HasBrisvelAdapter<T>, "every setting type is stored by the box");
        return Kind::Enum;
    }
}

inline constexpr bool opt = true;
inline constexpr bool req = false;

// A never-null setting gets the bare T, so the type system itself rules out storing null in it.
template <class T, bool Nullable>
using FieldType = std::conditional_t<Nullable, std::optional<T>, T>;

// One row of the table without its default value, of which just the null-or-not fact is kept. The
// texts are views of string literals, so copies of a row stay valid for the whole run.
struct Descriptor {
    int group;
    std::string_view name;
    std::string_view key;
    Kind kind;
    bool nullable;
    bool nullDefault;
    Policy policy;
};

// Looks at the type and not at the value: std::nullopt counts as null, whereas an empty
// std::optional<double> would not.
template <class F>
constexpr bool isNullDefault(const F& value)
{
    if constexpr (std::is_same_v<F, std::nullopt_t>)
        return true;
    else
        return false;
}

} // namespace themesettings

// One enumerator per setting, in load order.
enum class ThemeSetting : int {
// Takes only the name column, so the enumerators count up from 0 in table order. Moving a row
// renumbers all settings between its old and new place.
#define THEME_SETTING(group, name, Name, key, Type, nullability, def, policy) name,
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
};

namespace themesettings {

// The array's size is deduced from the rows. The # operator turns name and key into text, so both
// stand unquoted in the table, and the kind comes from the Type column, so the two cannot
// disagree.
inline constexpr std::array kSettings = {
#define THEME_SETTING(group, name, Name, key, Type, nullability, def, policy)                  \
    Descriptor{group, #name, #key, kindOf<Type>(), nullability, isNullDefault(def), Policy::policy},
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
};

inline constexpr std::size_t kCount = kSettings.size();
inline constexpr int kGroupCount = 30;

// The index is not checked at run time, so a ThemeSetting made from an integer must lie in
// 0..kCount - 1.
constexpr const Descriptor& descriptor(ThemeSetting s) { return kSettings[std::size_t(s)]; }

// Used in constant expressions, so the predicate must be one that can be evaluated while
// compiling.
constexpr int countIf(auto pred)
{
    int n = 0;
    for (const Descriptor& d : kSettings)
        if (pred(d))
            ++n;
    return n;
}

constexpr int groupSize(int group)
{
    return countIf([group](const Descriptor& d) { return d.group == group; });
}

constexpr int kindCount(Kind k, bool nullable)
{
    return countIf([k, nullable](const Descriptor& d) { return d.kind == k && d.nullable == nullable; });
}

constexpr int policyCount(Policy p)
{
    return countIf([p](const Descriptor& d) { return d.policy == p; });
}

// True for the three policies that have a full setter. The reset form, the silent dark reference
// setter and loading do not count.
constexpr bool isUserSettable(Policy p)
{
    return p == Policy::user || p == Policy::userIgnoreNull || p == Policy::userValue;
}

// Compares each pair once, 370 * 369 / 2 = 68265 pairs, for names and for keys. This is what makes
// the first match in findByName() and findByKey() the only one.
constexpr bool keysUnique()
{
    for (std::size_t i = 0; i < kCount; ++i)
        for (std::size_t j = i + 1; j < kCount; ++j)
            if (kSettings[i].key == kSettings[j].key || kSettings[i].name == kSettings[j].name)
                return false;
    return true;
}

// Neighbours may share a group, but the number must never fall, so each group is one unbroken run
// of rows.
constexpr bool groupsInOrder()
{
    for (std::size_t i = 1; i < kCount; ++i)
        if (kSettings[i].group < kSettings[i - 1].group)
            return false;
    return true;
}

// Ties the setter form to the field type: a setter that takes null as a value needs a nullable
// setting, and the two never-null forms need the opposite. Rows with the other three policies may
// be either, but no never-null row may default to null.
constexpr bool policiesFitNullability()
{
    for (const Descriptor& d : kSettings) {
        if (d.policy == Policy::user && !d.nullable)
            return false;
        if ((d.policy == Policy::userIgnoreNull || d.policy == Policy::userValue) && d.nullable)
            return false;
        if (!d.nullable && d.nullDefault)
            return false;
    }
    return true;
}

// Exact, case-sensitive search from the first row; an unknown name gives nullopt.
constexpr std::optional<ThemeSetting> findByName(std::string_view name)
{
    for (std::size_t i = 0; i < kCount; ++i)
        if (kSettings[i].name == name)
            return ThemeSetting(i);
    return std::nullopt;
}

// Keys and names are separate vocabularies: "adaptiveRadius" finds adaptiveResponseRadius here but
// gives nullopt in findByName().
constexpr std::optional<ThemeSetting> findByKey(std::string_view key)
{
    for (std::size_t i = 0; i < kCount; ++i)
        if (kSettings[i].key == key)
            return ThemeSetting(i);
    return std::nullopt;
}

// The text-field group in the order its own reset takes it: 25 full setters, then 8 reset forms.
inline constexpr std::array<ThemeSetting, 33> kTextFieldResetOrder = {
    ThemeSetting::inputDecoratorIsFilled,
    ThemeSetting::inputDecoratorSchemeColorLight,
    ThemeSetting::inputDecoratorSchemeColorDark,
    ThemeSetting::inputDecoratorBackgroundAlphaLight,
    ThemeSetting::inputDecoratorBackgroundAlphaDark,
    ThemeSetting::inputDecoratorBorderType,
    ThemeSetting::adaptiveResponseInputDecoratorRadius,
    ThemeSetting::inputDecoratorBorderRadius,
    ThemeSetting::inputDecoratorBorderRadiusAdaptive,
    ThemeSetting::inputDecoratorBorderSchemeColorLight,
    ThemeSetting::inputDecoratorBorderSchemeColorDark,
    ThemeSetting::inputDecoratorUnfocusedBorderIsColored,
    ThemeSetting::inputDecoratorUnfocusedHasBorder,
    ThemeSetting::inputDecoratorBorderWidth,
    ThemeSetting::inputDecoratorFocusedHasBorder,
    ThemeSetting::inputDecoratorFocusedBorderWidth,
    ThemeSetting::inputDecoratorPrefixIconLightSchemeColor,
    ThemeSetting::inputDecoratorPrefixIconDarkSchemeColor,
    ThemeSetting::inputDecoratorSuffixIconLightSchemeColor,
    ThemeSetting::inputDecoratorSuffixIconDarkSchemeColor,
    ThemeSetting::inputDecoratorIsDense,
    ThemeSetting::inputDecoratorPaddingStart,
    ThemeSetting::inputDecoratorPaddingEnd,
    ThemeSetting::inputDecoratorPaddingTop,
    ThemeSetting::inputDecoratorPaddingBottom,
    ThemeSetting::inputCursorLightSchemeColor,
    ThemeSetting::inputCursorDarkSchemeColor,
    ThemeSetting::inputSelectionHandleLightSchemeColor,
    ThemeSetting::inputSelectionHandleDarkSchemeColor,
    ThemeSetting::inputSelectionLightSchemeColor,
    ThemeSetting::inputSelectionDarkSchemeColor,
    ThemeSetting::inputSelectionLightOpacity,
    ThemeSetting::inputSelectionDarkOpacity,
};

// Must be the group whose rows kTextFieldResetOrder lists, because makeResetOrder() puts that list
// in place of the group.
constexpr int kTextFieldGroup = 7;
constexpr int kCustomColourGroup = 30;

// Everything the full reset touches, in its order: groups 1 to 29 in load order, except that
// the custom-colour flag follows usedScheme, the text-field group is taken in its own order at
// its place, and chipBorderRadius comes before chipBlendColors. The flag's reset may also
// write the three dark reference colours; they are not entries of their own.
inline constexpr int kResetCount = 1 + countIf([](const Descriptor& d) { return d.group < kCustomColourGroup; });

// Fills exactly kResetCount places. One entry too many would index past the array and fail to
// compile; one too few would leave the last place at enumerator 0, which the assertion on the
// final entry rejects.
constexpr std::array<ThemeSetting, kResetCount> makeResetOrder()
{
    std::array<ThemeSetting, kResetCount> order{};
    std::size_t n = 0;
    bool textFieldDone = false;
    for (std::size_t i = 0; i < kCount; ++i) {
        const ThemeSetting s = ThemeSetting(i);
        const Descriptor& d = kSettings[i];
        // Drops the whole group, including the custom-colour flag, which is put back after
        // usedScheme below.
        if (d.group == kCustomColourGroup)
            continue;
        if (d.group == kTextFieldGroup) {
            // The first row of the group writes all 33 entries and the remaining 32 rows write
            // nothing, so the group appears once, at its usual place.
            if (!textFieldDone)
                for (ThemeSetting t : kTextFieldResetOrder)
                    order[n++] = t;
            textFieldDone = true;
            continue;
        }
        // Both chip settings are written at this row, radius first, to get the order opposite to
        // load order.
        if (s == ThemeSetting::chipBlendColors) {
            order[n++] = ThemeSetting::chipBorderRadius;
            order[n++] = ThemeSetting::chipBlendColors;
            continue;
        }
        // Already written together with chipBlendColors; falling through would enter it twice.
        if (s == ThemeSetting::chipBorderRadius)
            continue;
        order[n++] = s;
        // This is the one extra entry that the leading 1 in kResetCount pays for.
        if (s == ThemeSetting::usedScheme)
            order[n++] = ThemeSetting::customUsesDarkColorsForSeed;
    }
    return order;
}

inline constexpr std::array<ThemeSetting, kResetCount> kResetOrder = makeResetOrder();

// ---- Facts about the table, checked when it compiles ----

static_assert(kCount == 370);
static_assert(groupsInOrder());
static_assert(keysUnique(), "keys and names are unique");
static_assert(policiesFitNullability());

// The thirty sizes add up to 370, the full row count, so no row can carry a group number outside
// 1..30.
static_assert(groupSize(1) == 6 && groupSize(2) == 8 && groupSize(3) == 2 && groupSize(4) == 12
              && groupSize(5) == 22 && groupSize(6) == 35);
static_assert(groupSize(7) == 33 && groupSize(8) == 14 && groupSize(9) == 18 && groupSize(10) == 5
              && groupSize(11) == 15 && groupSize(12) == 10 && groupSize(13) == 6 && groupSize(14) == 3
              && groupSize(15) == 12);
static_assert(groupSize(16) == 17 && groupSize(17) == 6 && groupSize(18) == 18 && groupSize(19) == 19
              && groupSize(20) == 26);
static_assert(groupSize(21) == 13 && groupSize(22) == 5 && groupSize(23) == 12 && groupSize(24) == 4
              && groupSize(25) == 5 && groupSize(26) == 1 && groupSize(27) == 13 && groupSize(28) == 5
              && groupSize(29) == 2 && groupSize(30) == 23);

// The twelve counts also add up to 370, which covers every pairing of kind and nullability.
static_assert(kindCount(Kind::Bool, false) == 72 && kindCount(Kind::Bool, true) == 4);
static_assert(kindCount(Kind::Int, false) == 8 && kindCount(Kind::Int, true) == 4);
static_assert(kindCount(Kind::Real, false) == 2 && kindCount(Kind::Real, true) == 114);
static_assert(kindCount(Kind::Colour, false) == 16 && kindCount(Kind::Colour, true) == 10);
static_assert(kindCount(Kind::Role, false) == 0 && kindCount(Kind::Role, true) == 100);
static_assert(kindCount(Kind::Enum, false) == 8 && kindCount(Kind::Enum, true) == 32);

// Nullable settings that still start with a value; for these, null and the default are two
// different states.
static_assert(countIf([](const Descriptor& d) { return d.nullable && !d.nullDefault; }) == 9);

// The sum of the three setter policies checked next: 72 + 11 + 8 = 91. With 257, 3 and 19 for the
// others, the total is again 370.
static_assert(countIf([](const Descriptor& d) { return isUserSettable(d.policy); }) == 91);
static_assert(policyCount(Policy::user) == 72 && policyCount(Policy::userIgnoreNull) == 11
              && policyCount(Policy::userValue) == 8);
static_assert(policyCount(Policy::reset) == 257 && policyCount(Policy::darkRef) == 3
              && policyCount(Policy::loadOnly) == 19);

// Exactly five settings are stored under a key other than their name.
static_assert(countIf([](const Descriptor& d) { return d.name != d.key; }) == 5);
static_assert(descriptor(ThemeSetting::adaptiveResponseRadius).key == "adaptiveRadius");
static_assert(descriptor(ThemeSetting::adaptiveResponseSplash).key == "adaptiveSplash");
static_assert(descriptor(ThemeSetting::inputDecoratorPrefixIconLightSchemeColor).key
              == "inputDecoratorPrefixIconSchemeColor");
static_assert(descriptor(ThemeSetting::inputDecoratorSuffixIconLightSchemeColor).key
              == "inputDecoratorSuffixIconSchemeColor");
static_assert(descriptor(ThemeSetting::snackBarActionSchemeColor).key == "snackBarBackgroundSchemeColor");

// 370 rows less the 23 of group 30, plus the flag, make 348.
static_assert(kResetCount == 348 && kResetOrder[0] == ThemeSetting::themeMode);
static_assert(kResetOrder[kResetCount - 1] == ThemeSetting::surfaceTintDark);

} // namespace themesettings

} // namespace ostrivane
