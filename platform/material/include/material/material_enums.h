#pragma once

// The UI toolkit's enumerations that the settings box stores by index (plus the target
// platform, which is not stored). Member order is part of the stored file format; see
// scheme/scheme_enums.h for the declaration macro and the text-form helpers, which are
// re-exported here so that material::enumName(...) and material::memberCount<E>() work.

#include <scheme/scheme_enums.h>

namespace material {

using scheme::enumFromIndex;
using scheme::enumIndex;
using scheme::enumName;
using scheme::memberCount;
using scheme::memberName;
using scheme::StoredEnum;

#define MATERIAL_ENUM_THEME_MODE(X) X(system) X(light) X(dark)
OSTRIVANE_DECLARE_STORED_ENUM(ThemeMode, MATERIAL_ENUM_THEME_MODE)

#define MATERIAL_ENUM_NAVIGATION_BAR_LABEL_BEHAVIOR(X) X(alwaysShow) X(alwaysHide) X(onlyShowSelected)
OSTRIVANE_DECLARE_STORED_ENUM(NavigationBarLabelBehavior, MATERIAL_ENUM_NAVIGATION_BAR_LABEL_BEHAVIOR)

#define MATERIAL_ENUM_NAVIGATION_RAIL_LABEL_TYPE(X) X(none) X(selected) X(all)
OSTRIVANE_DECLARE_STORED_ENUM(NavigationRailLabelType, MATERIAL_ENUM_NAVIGATION_RAIL_LABEL_TYPE)

// When a slider shows its value indicator.
#define MATERIAL_ENUM_SHOW_VALUE_INDICATOR(X) X(onlyForDiscrete) X(onlyForContinuous) X(always) X(never)
OSTRIVANE_DECLARE_STORED_ENUM(ShowValueIndicator, MATERIAL_ENUM_SHOW_VALUE_INDICATOR)

#define MATERIAL_ENUM_TAB_BAR_INDICATOR_SIZE(X) X(tab) X(label)
OSTRIVANE_DECLARE_STORED_ENUM(TabBarIndicatorSize, MATERIAL_ENUM_TAB_BAR_INDICATOR_SIZE)

#define MATERIAL_ENUM_TAB_ALIGNMENT(X) X(start) X(startOffset) X(fill) X(center)
OSTRIVANE_DECLARE_STORED_ENUM(TabAlignment, MATERIAL_ENUM_TAB_ALIGNMENT)

#define MATERIAL_ENUM_LIST_TILE_STYLE(X) X(list) X(drawer)
OSTRIVANE_DECLARE_STORED_ENUM(ListTileStyle, MATERIAL_ENUM_LIST_TILE_STYLE)

#define MATERIAL_ENUM_LIST_TILE_TITLE_ALIGNMENT(X) X(threeLine) X(titleHeight) X(top) X(center) X(bottom)
OSTRIVANE_DECLARE_STORED_ENUM(ListTileTitleAlignment, MATERIAL_ENUM_LIST_TILE_TITLE_ALIGNMENT)

#define MATERIAL_ENUM_LIST_TILE_CONTROL_AFFINITY(X) X(leading) X(trailing) X(platform)
OSTRIVANE_DECLARE_STORED_ENUM(ListTileControlAffinity, MATERIAL_ENUM_LIST_TILE_CONTROL_AFFINITY)

#define MATERIAL_ENUM_TAP_TARGET_SIZE(X) X(padded) X(shrinkWrap)
OSTRIVANE_DECLARE_STORED_ENUM(TapTargetSize, MATERIAL_ENUM_TAP_TARGET_SIZE)

#define MATERIAL_ENUM_CLIP(X) X(none) X(hardEdge) X(antiAlias) X(antiAliasWithSaveLayer)
OSTRIVANE_DECLARE_STORED_ENUM(Clip, MATERIAL_ENUM_CLIP)

#define MATERIAL_ENUM_TAB_INDICATOR_ANIMATION(X) X(linear) X(elastic)
OSTRIVANE_DECLARE_STORED_ENUM(TabIndicatorAnimation, MATERIAL_ENUM_TAB_INDICATOR_ANIMATION)

// Not stored; the platform-adaptive settings name sets of these. The running platform is the
// one the program was built for.
// moc predefines `linux` as a macro, so it must not see this declaration (nor may a GNU dialect
// compile it).
#ifndef Q_MOC_RUN
#define MATERIAL_ENUM_TARGET_PLATFORM(X) X(android) X(fuchsia) X(iOS) X(linux) X(macOS) X(windows)
OSTRIVANE_DECLARE_STORED_ENUM(TargetPlatform, MATERIAL_ENUM_TARGET_PLATFORM)
#endif

static_assert(memberCount<ThemeMode>() == 3 && enumIndex(ThemeMode::dark) == 2);
static_assert(memberCount<ListTileTitleAlignment>() == 5 && memberCount<Clip>() == 4);

} // namespace material
