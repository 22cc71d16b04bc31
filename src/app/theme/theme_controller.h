#pragma once

// ThemeController: the one observable holder of every theme setting.
//
//     ThemeController theme(store);        // store: an initialised ThemeService
//     theme.loadAll();                     // every setting from the box, then one changed()
//     connect(&theme, &ThemeController::changed, root, &DashboardApp::rebuild);
//     theme.schemeIndex();                 // read-only accessors, named like the settings
//     theme.setBlendLevelLight(20);        // assign, changed() at once, then the write starts
//     theme.setAppBarStyleLight(std::nullopt, false);   // null is a value; no notification
//     theme.resetAllToDefaults();          // writes only what differs, one changed() at the end
//
// Accessors and setters are generated from theme_settings.def. Setters come in kinds:
// - full setters (the settings that controls change) take the value and `notify`;
//   nullable settings take std::optional and store null like any value; eleven never-null
//   settings take std::optional and ignore null; eight take the plain value;
// - reset forms (no arguments) put the default back without notifying;
// - setCustomPrimaryDarkRef/SecondaryDarkRef/TertiaryDarkRef, silent, for the custom-colour
//   flag's reset; the other custom colours only ever come from the box.

#include "app/theme/theme_settings.h"
#include "service/theme_service.h"

#include <QColor>
#include <QList>
#include <QObject>

#include <optional>

namespace ostrivane {

#define OSTRIVANE_THEME_SETTER_DECL_user(Name, Type, n)                                        \
    void set##Name(std::optional<Type> value, bool notify = true);
#define OSTRIVANE_THEME_SETTER_DECL_userIgnoreNull(Name, Type, n)                              \
    void set##Name(std::optional<Type> value, bool notify = true);
#define OSTRIVANE_THEME_SETTER_DECL_userValue(Name, Type, n) void set##Name(Type value, bool notify = true);
#define OSTRIVANE_THEME_SETTER_DECL_reset(Name, Type, n) void set##Name();
#define OSTRIVANE_THEME_SETTER_DECL_darkRef(Name, Type, n) void set##Name(Type value);
#define OSTRIVANE_THEME_SETTER_DECL_loadOnly(Name, Type, n)

class ThemeController : public QObject {
    Q_OBJECT

public:
    explicit ThemeController(ThemeService& store, QObject* parent = nullptr);
    ~ThemeController() override;

    // Restores every setting from the store in load order, clears both overrides and
    // notifies once. Stored nulls of nullable settings stay null.
    void loadAll();

    // ---- accessors: the field's value, unchanged ----
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    themesettings::FieldType<Type, themesettings::n> name() const { return _##name; }
#include "app/theme/theme_settings.def"
#undef THEME_SETTING

    // ---- setters ----
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    OSTRIVANE_THEME_SETTER_DECL_##policy(Name, Type, n)
#include "app/theme/theme_settings.def"
#undef THEME_SETTING

    // The platform and web-build overrides; never stored. Null means the real platform (the
    // one this program was built for) and the real kind of build (not web).
    std::optional<TargetPlatform> platform() const { return _platform; }
    std::optional<bool> fakeIsWeb() const { return _fakeIsWeb; }
    void setPlatform(std::optional<TargetPlatform> value, bool notify = true);
    void setFakeIsWeb(std::optional<bool> value, bool notify = true);
    // Clears both overrides silently, then notifies once, always.
    void resetFakePlatform();

    // The colour picker's recent colours: replaced as a whole, never stored or announced.
    const QList<QColor>& recentColors() const { return _recentColors; }
    void setRecentColors(const QList<QColor>& colours);

    // The locale itself lives in the localization layer; this only makes listeners rebuild.
    void setLanguage();

    // Puts groups 1 to 29 and the custom-colour flag back to their defaults (only changed
    // settings are written), clears both overrides and notifies once.
    void resetAllToDefaults();
    // The text-field group alone, silently.
    void setTextFieldToDefaults();

    // Generic views, for diagnostics and tests: a setting's value and its default as the
    // store encodes them.
    StoredValue storedValue(ThemeSetting setting) const;
    static StoredValue defaultStoredValue(ThemeSetting setting);

signals:
    void changed();

private:
    template <class F>
    void applyFull(F& field, const F& value, const QString& key, bool notify);
    template <class F>
    void applyReset(F& field, const F& defaultValue, const QString& key);
    template <class F>
    F loadSetting(const QString& key, const F& defaultValue);

    // The same step the full reset takes for one setting.
    void resetSetting(ThemeSetting setting);
    void resetCustomUsesDarkColorsForSeed();

    ThemeService& _store;

#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    themesettings::FieldType<Type, themesettings::n> _##name = themesettings::FieldType<Type, themesettings::n>(def);
#include "app/theme/theme_settings.def"
#undef THEME_SETTING

    std::optional<TargetPlatform> _platform;
    std::optional<bool> _fakeIsWeb;
    QList<QColor> _recentColors;
};

} // namespace ostrivane
