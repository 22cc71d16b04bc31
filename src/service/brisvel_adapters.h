#pragma once

// The 27 value adapters of the settings box: one per stored colour or enumeration type, each
// with its one-byte type id (the frame's tag is the id plus 32). Ids and member orders are the
// stored file format and never change. 163 and 164 are unused.

#include "app/theme/app_theme_enums.h"

#include <QColor>

#include <QString>

#include <cstdint>
#include <type_traits>

namespace boxstore {
class BoxStore;
}

namespace ostrivane {

// X(typeId, AdapterName, ValueType, nullWhenOutOfRange), in the order of registration.
// The colour adapter (151) has its own row below and its own read/write.
#define OSTRIVANE_BRISVEL_ENUM_ADAPTERS(X)                                                     \
    X(150, ThemeModeAdapter, material::ThemeMode, false)                                       \
    X(152, QuilloSchemeAdapter, scheme::QuilloScheme, false)                                   \
    X(153, QuilloSurfaceModeAdapter, scheme::QuilloSurfaceMode, false)                         \
    X(154, QuilloInputBorderTypeAdapter, scheme::QuilloInputBorderType, false)                 \
    X(156, QuilloTabBarStyleAdapter, scheme::QuilloTabBarStyle, true)                          \
    X(155, QuilloAppBarStyleAdapter, scheme::QuilloAppBarStyle, false)                         \
    X(157, QuilloSystemNavBarStyleAdapter, scheme::QuilloSystemNavBarStyle, false)             \
    X(158, QuilloSchemeColorAdapter, scheme::QuilloSchemeColor, true)                          \
    X(159, NavigationBarLabelBehaviorAdapter, material::NavigationBarLabelBehavior, false)     \
    X(160, NavigationRailLabelTypeAdapter, material::NavigationRailLabelType, false)           \
    X(161, QuilloSliderIndicatorTypeAdapter, scheme::QuilloSliderIndicatorType, true)          \
    X(162, ShowValueIndicatorAdapter, material::ShowValueIndicator, true)                      \
    X(165, TabBarIndicatorSizeAdapter, material::TabBarIndicatorSize, true)                    \
    X(166, AdaptiveThemeAdapter, ostrivane::AdaptiveResponse, true)                            \
    X(167, QuilloPaletteTypeAdapter, scheme::QuilloPaletteType, true)                          \
    X(168, VisualDensityEnumAdapter, ostrivane::VisualDensityEnum, true)                       \
    X(169, SplashTypeEnumAdapter, ostrivane::SplashTypeEnum, true)                             \
    X(170, TabAlignmentAdapter, material::TabAlignment, true)                                  \
    X(171, QuilloFixedColorStyleAdapter, scheme::QuilloFixedColorStyle, true)                  \
    X(172, ListTileStyleAdapter, material::ListTileStyle, true)                                \
    X(173, ListTileTitleAlignmentAdapter, material::ListTileTitleAlignment, true)              \
    X(174, ListTileControlAffinityAdapter, material::ListTileControlAffinity, true)            \
    X(175, TapTargetSizeAdapter, material::TapTargetSize, true)                                \
    X(176, QuilloScaffoldBaseColorAdapter, scheme::QuilloScaffoldBaseColor, true)              \
    X(177, ClipAdapter, material::Clip, true)                                                  \
    X(178, TabIndicatorAnimationAdapter, material::TabIndicatorAnimation, true)

inline constexpr int kColorAdapterTypeId = 151;
// The colour adapter is registered second, after the theme-mode adapter.
inline constexpr int kColorAdapterRegistrationIndex = 1;

// Compile-time facts about the adapter of a value type; specialised for every stored type.
template <class T>
struct BrisvelAdapterOf;

#define OSTRIVANE_BRISVEL_ADAPTER_TRAITS(id, Name, Type, nullOut)                              \
    template <>                                                                                \
    struct BrisvelAdapterOf<Type> {                                                            \
        static constexpr int typeId = id;                                                      \
        static constexpr bool nullWhenOutOfRange = nullOut;                                    \
        static constexpr const char* adapterName = #Name;                                      \
    };
OSTRIVANE_BRISVEL_ENUM_ADAPTERS(OSTRIVANE_BRISVEL_ADAPTER_TRAITS)
#undef OSTRIVANE_BRISVEL_ADAPTER_TRAITS

template <>
struct BrisvelAdapterOf<QColor> {
    static constexpr int typeId = kColorAdapterTypeId;
    static constexpr bool nullWhenOutOfRange = false;
    static constexpr const char* adapterName = "ColorAdapter";
};

template <class T>
concept HasBrisvelAdapter = requires { BrisvelAdapterOf<T>::typeId; };

// Colours travel as 32-bit ARGB (alpha in the top byte).
inline std::int64_t colorToArgb(const QColor& c) { return std::int64_t(c.rgba()) & 0xFFFFFFFFll; }
inline QColor colorFromArgb(std::int64_t argb) { return QColor::fromRgba(QRgb(quint32(argb & 0xFFFFFFFFll))); }

// Registers the 27 adapters with the box store, in table order (colour second).
void registerBrisvelAdapterSet(boxstore::BoxStore& store);

// Text forms for the store's error lines: "ThemeMode.dark", "Color(0xff004881)".
QString brisvelAdapterValueText(int typeId, std::int64_t raw);
QString brisvelAdapterTypeText(int typeId);

} // namespace ostrivane
