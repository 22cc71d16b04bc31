#pragma once

// The colour-scheme toolkit's enumerations that the settings box stores by index.
//
// The member order of each enumeration is part of the stored file format: an index in a box
// file means the member at that position. Append nothing in the middle, reorder nothing.
//
// Every stored enumeration (here, in material/material_enums.h and in the application's own
// header) is declared through OSTRIVANE_DECLARE_STORED_ENUM, which also gives it its text form
// "Enumeration.member". The helpers below are found by argument-dependent lookup:
//
//     scheme::enumName(scheme::QuilloSchemeColor::surfaceTint)   // "QuilloSchemeColor.surfaceTint"
//     scheme::memberCount<scheme::QuilloSchemeColor>()           // 49
//     scheme::enumFromIndex<scheme::QuilloSchemeColor>(45)       // surfaceTint; nullopt if out of range

#include <QString>

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#define OSTRIVANE_STORED_ENUM_MEMBER(m) m,
#define OSTRIVANE_STORED_ENUM_TEXT(m) std::string_view(#m),

// Declares `enum class Name` with the members of LIST (an X-macro taking X(member)), and the
// two functions that the generic helpers use: enumTypeName(Name) and enumMemberNames(Name).
#define OSTRIVANE_DECLARE_STORED_ENUM(Name, LIST)                                              \
    enum class Name { LIST(OSTRIVANE_STORED_ENUM_MEMBER) };                                    \
    inline constexpr std::string_view Name##MemberNames_[] = { LIST(OSTRIVANE_STORED_ENUM_TEXT) }; \
    constexpr std::string_view enumTypeName(Name) { return #Name; }                            \
    constexpr std::span<const std::string_view> enumMemberNames(Name) { return Name##MemberNames_; }

namespace scheme {

template <class E>
concept StoredEnum = std::is_enum_v<E> && requires(E e) {
    { enumTypeName(e) } -> std::convertible_to<std::string_view>;
    { enumMemberNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

template <StoredEnum E>
constexpr int memberCount()
{
    return static_cast<int>(enumMemberNames(E{}).size());
}

template <StoredEnum E>
constexpr int enumIndex(E value)
{
    return static_cast<int>(value);
}

// The member at a stored index, or nullopt when the index names no member.
template <StoredEnum E>
constexpr std::optional<E> enumFromIndex(std::int64_t index)
{
    if (index < 0 || index >= memberCount<E>())
        return std::nullopt;
    return static_cast<E>(index);
}

template <StoredEnum E>
constexpr std::string_view memberName(E value)
{
    const auto names = enumMemberNames(value);
    const auto i = static_cast<std::size_t>(enumIndex(value));
    return i < names.size() ? names[i] : std::string_view("?");
}

// "Enumeration.member", the form the settings store prints in its error lines.
template <StoredEnum E>
QString enumName(E value)
{
    const std::string_view type = enumTypeName(value);
    const std::string_view member = memberName(value);
    return QString::fromLatin1(type.data(), qsizetype(type.size())) + QLatin1Char('.')
        + QString::fromLatin1(member.data(), qsizetype(member.size()));
}

// Built-in colour schemes, custom last.
#define SCHEME_ENUM_QUILLO_SCHEME(X)                                                           \
    X(material) X(materialHc) X(blue) X(indigo) X(hippieBlue) X(aquaBlue) X(brandBlue)          \
    X(deepBlue) X(sakura) X(mandyRed) X(red) X(redWine) X(purpleBrown) X(green) X(money)        \
    X(jungle) X(greyLaw) X(wasabi) X(gold) X(mango) X(amber) X(vesuviusBurn) X(deepPurple)     \
    X(ebonyClay) X(barossa) X(shark) X(bigStone) X(damask) X(bahamaBlue) X(mallardGreen)        \
    X(espresso) X(outerSpace) X(blueWhale) X(sanJuanBlue) X(rosewood) X(blumineBlue)           \
    X(mascotBlue) X(materialBaseline) X(verdunHemlock) X(dellGenoa)                            \
    X(redM3) X(pinkM3) X(purpleM3) X(indigoM3) X(blueM3) X(cyanM3) X(tealM3) X(greenM3)         \
    X(limeM3) X(yellowM3) X(orangeM3) X(deepOrangeM3)                                          \
    X(blackWhite) X(greys) X(sepia)                                                            \
    X(paletteBlue) X(paletteGray) X(paletteGreen) X(paletteNeutral) X(paletteOrange)           \
    X(paletteRed) X(paletteRose) X(paletteSlate) X(paletteStone) X(paletteViolet)              \
    X(paletteYellow) X(paletteZinc)                                                            \
    X(custom)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloScheme, SCHEME_ENUM_QUILLO_SCHEME)

// How the primary colour is blended into surfaces and the scaffold.
#define SCHEME_ENUM_SURFACE_MODE(X)                                                            \
    X(level) X(highBackgroundLowScaffold) X(highSurfaceLowScaffold) X(highScaffoldLowSurface)   \
    X(highScaffoldLevelSurface) X(levelSurfacesLowScaffold) X(highScaffoldLowSurfaces)          \
    X(levelSurfacesLowScaffoldVariantDialog) X(highScaffoldLowSurfacesVariantDialog) X(custom)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloSurfaceMode, SCHEME_ENUM_SURFACE_MODE)

#define SCHEME_ENUM_INPUT_BORDER_TYPE(X) X(outline) X(underline)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloInputBorderType, SCHEME_ENUM_INPUT_BORDER_TYPE)

#define SCHEME_ENUM_TAB_BAR_STYLE(X) X(forAppBar) X(forBackground) X(toolkitDefault) X(universal)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloTabBarStyle, SCHEME_ENUM_TAB_BAR_STYLE)

#define SCHEME_ENUM_APP_BAR_STYLE(X)                                                           \
    X(primary) X(material) X(surface) X(background) X(scaffoldBackground) X(custom)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloAppBarStyle, SCHEME_ENUM_APP_BAR_STYLE)

#define SCHEME_ENUM_SYSTEM_NAV_BAR_STYLE(X)                                                    \
    X(system) X(surface) X(background) X(scaffoldBackground) X(transparent) X(navigationBar)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloSystemNavBarStyle, SCHEME_ENUM_SYSTEM_NAV_BAR_STYLE)

// The 49 colour roles of a colour scheme.
#define SCHEME_ENUM_SCHEME_COLOR(X)                                                            \
    X(primary) X(onPrimary) X(primaryContainer) X(onPrimaryContainer)                          \
    X(primaryFixed) X(primaryFixedDim) X(onPrimaryFixed) X(onPrimaryFixedVariant)              \
    X(secondary) X(onSecondary) X(secondaryContainer) X(onSecondaryContainer)                  \
    X(secondaryFixed) X(secondaryFixedDim) X(onSecondaryFixed) X(onSecondaryFixedVariant)      \
    X(tertiary) X(onTertiary) X(tertiaryContainer) X(onTertiaryContainer)                      \
    X(tertiaryFixed) X(tertiaryFixedDim) X(onTertiaryFixed) X(onTertiaryFixedVariant)          \
    X(error) X(onError) X(errorContainer) X(onErrorContainer)                                  \
    X(surface) X(onSurface) X(surfaceDim) X(surfaceBright)                                     \
    X(surfaceContainerLowest) X(surfaceContainerLow) X(surfaceContainer)                       \
    X(surfaceContainerHigh) X(surfaceContainerHighest) X(onSurfaceVariant)                     \
    X(outline) X(outlineVariant) X(shadow) X(scrim) X(inverseSurface) X(onInverseSurface)      \
    X(inversePrimary) X(surfaceTint) X(black) X(white) X(transparent)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloSchemeColor, SCHEME_ENUM_SCHEME_COLOR)

#define SCHEME_ENUM_SLIDER_INDICATOR_TYPE(X) X(rectangular) X(drop)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloSliderIndicatorType, SCHEME_ENUM_SLIDER_INDICATOR_TYPE)

#define SCHEME_ENUM_PALETTE_TYPE(X) X(common) X(extended)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloPaletteType, SCHEME_ENUM_PALETTE_TYPE)

#define SCHEME_ENUM_FIXED_COLOR_STYLE(X) X(computed) X(seeded) X(seededHighContrast)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloFixedColorStyle, SCHEME_ENUM_FIXED_COLOR_STYLE)

// The colour the scaffold blend starts from.
#define SCHEME_ENUM_SCAFFOLD_BASE_COLOR(X)                                                     \
    X(lowestBase) X(surface) X(surfaceDim) X(surfaceBright) X(surfaceContainerLowest)          \
    X(surfaceContainerLow) X(surfaceContainer) X(surfaceContainerHigh) X(surfaceContainerHighest)
OSTRIVANE_DECLARE_STORED_ENUM(QuilloScaffoldBaseColor, SCHEME_ENUM_SCAFFOLD_BASE_COLOR)

static_assert(memberCount<QuilloScheme>() == 68 && enumIndex(QuilloScheme::custom) == 67);
static_assert(enumIndex(QuilloScheme::materialBaseline) == 37);
static_assert(memberCount<QuilloSurfaceMode>() == 10);
static_assert(memberCount<QuilloSchemeColor>() == 49 && enumIndex(QuilloSchemeColor::surfaceTint) == 45);
static_assert(memberCount<QuilloScaffoldBaseColor>() == 9);
static_assert(memberCount<QuilloAppBarStyle>() == 6 && memberCount<QuilloSystemNavBarStyle>() == 6);

} // namespace scheme
