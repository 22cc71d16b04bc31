#pragma once

// The test group of the adaptive settings: mocks of the target platform and of the web flag
// for the running application (the controller's two overrides, never stored), so the user can
// see the adaptive responses of other platforms on this desktop.
#include "app/theme/adaptive_response.h"
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/popup_list.h>

#include <functional>
#include <optional>

namespace material {
class Button;
class PopupList;
class ToggleButtons;
} // namespace material

namespace ostrivane {
class ThemeController;
}

namespace ostrivane::universal {

// Display name of a platform ("Google Android" ... "Microsoft Windows").
QString platformDisplayName(TargetPlatform platform);
// "Actual platform (Linux)" on this build.
QString actualPlatformLabel();

// A platform's icon, 40 px in the primary colour (or another size and role).
class PlatformIcon : public QWidget {
public:
    explicit PlatformIcon(QWidget* parent = nullptr);
    // Null: the actual platform's devices icon.
    void setPlatform(std::optional<TargetPlatform> platform, bool actualIcon = false);
    void setIconSize(int size);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<TargetPlatform> m_platform;
    bool m_actualIcon = false;
    int m_size = 40;
};

class PlatformPopupMenu : public ListTileReveal {
    Q_OBJECT
public:
    explicit PlatformPopupMenu(QWidget* parent = nullptr);
    void setValue(std::optional<TargetPlatform> value);
    std::optional<TargetPlatform> value() const { return m_value; }
    void setOnChanged(std::function<void(std::optional<TargetPlatform>)> onChanged) { m_onChanged = std::move(onChanged); }
    // Opens the menu under the tile.
    void openMenu();
    material::PopupList* menu() const { return m_menu; }

private:
    std::optional<TargetPlatform> m_value;
    std::function<void(std::optional<TargetPlatform>)> m_onChanged;
    PlatformIcon* m_icon;
    QPointer<material::PopupList> m_menu;
};

// "Web", "Actual", "Not Web": true, null, false.
class IsWebToggleButtons : public QWidget {
    Q_OBJECT
public:
    explicit IsWebToggleButtons(QWidget* parent = nullptr);
    void setIsWeb(std::optional<bool> isWeb);
    void setOnChanged(std::function<void(std::optional<bool>)> onChanged) { m_onChanged = std::move(onChanged); }
    // Index of the selected button.
    int selectedIndex() const;
    material::ToggleButtons* buttons() const { return m_buttons; }

private:
    material::ToggleButtons* m_buttons;
    std::function<void(std::optional<bool>)> m_onChanged;
    bool m_refreshing = false;
};

class IsWebListTile : public ListTileReveal {
    Q_OBJECT
public:
    explicit IsWebListTile(ThemeController& controller, QWidget* parent = nullptr);
    void refresh();
    IsWebToggleButtons* toggles() const { return m_toggles; }

private:
    ThemeController& m_controller;
    IsWebToggleButtons* m_toggles;
};

class BackToActualPlatform : public QWidget {
    Q_OBJECT
public:
    explicit BackToActualPlatform(ThemeController& controller, QWidget* parent = nullptr);
    material::Button* button() const { return m_button; }
    material::ListTile* tile() const { return m_tile; }

private:
    material::ListTile* m_tile;
    material::Button* m_button;
};

// "Test the adaptive response": an expanding tile holding the three mocks. Re-reads the
// controller at every theme change.
class TestAdaptiveResponse : public ListTileExpand {
    Q_OBJECT
public:
    explicit TestAdaptiveResponse(ThemeController& controller, QWidget* parent = nullptr);
    void refresh();
    PlatformPopupMenu* platformMenu() const { return m_platform; }
    IsWebListTile* isWebTile() const { return m_isWeb; }
    BackToActualPlatform* backToActual() const { return m_back; }

private:
    ThemeController& m_controller;
    PlatformPopupMenu* m_platform;
    IsWebListTile* m_isWeb;
    BackToActualPlatform* m_back;
};

} // namespace ostrivane::universal
