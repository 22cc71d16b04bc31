#pragma once

// The "App Bar" card of the settings page: a live preview of four app bars, the app bars' style,
// opacity, colours and elevations of the mode on screen, and, in the same card, the button and
// pop-up menu settings. It holds no setting: every control is re-read from the controller at
// each theme change and writes the light or dark key by the brightness of the theme on screen.
#include <scheme/scheme_enums.h>

#include <QWidget>

#include <optional>

namespace material {
class Card;
class Theme;
} // namespace material

namespace ostrivane {

class ButtonsPanel;
class HeaderCard;
class PopupMenuButtonPanel;
class ThemeController;

namespace universal {
class AppBarStyleRow;
class ColorSchemePopupMenu;
class ListTileReveal;
class SliderListTileReveal;
} // namespace universal

// The role name the app bar's title and icons fall back to for a style, in the light or dark
// mode, under Material 3 or 2, on a dark or light app bar.
QString appBarTitleDefault(std::optional<scheme::QuilloAppBarStyle> style, bool isLight, bool useMaterial3, bool darkAppBar);
// The same for the action icons.
QString appBarActionsDefault(std::optional<scheme::QuilloAppBarStyle> style, bool isLight, bool useMaterial3, bool darkAppBar);
// Whether the theme's app bar (its background, else the scheme's surface) counts as dark.
bool isDarkAppBar(const material::Theme& theme);

class AppBarPanel : public QWidget {
    Q_OBJECT
public:
    explicit AppBarPanel(ThemeController& controller, QWidget* parent = nullptr);
    void refresh();

    HeaderCard* card() const { return m_card; }
    material::Card* previewCard() const { return m_preview; }
    universal::AppBarStyleRow* styleRow() const { return m_styleRow; }
    universal::ListTileReveal* colorHeading() const { return m_colorHeading; }
    universal::ColorSchemePopupMenu* background() const { return m_background; }
    universal::ColorSchemePopupMenu* title() const { return m_title; }
    universal::ColorSchemePopupMenu* icon() const { return m_icon; }
    universal::ColorSchemePopupMenu* actionsIcon() const { return m_actionsIcon; }
    universal::SliderListTileReveal* elevation() const { return m_elevation; }
    universal::SliderListTileReveal* scrollUnder() const { return m_scrollUnder; }
    ButtonsPanel* buttons() const { return m_buttons; }
    PopupMenuButtonPanel* popupMenu() const { return m_popupMenu; }

private:
    bool isDark() const;
    ThemeController& m_controller;
    HeaderCard* m_card;
    material::Card* m_preview;
    universal::AppBarStyleRow* m_styleRow;
    universal::ListTileReveal* m_colorHeading;
    universal::ColorSchemePopupMenu* m_background;
    universal::ColorSchemePopupMenu* m_title;
    universal::ColorSchemePopupMenu* m_icon;
    universal::ColorSchemePopupMenu* m_actionsIcon;
    universal::SliderListTileReveal* m_elevation;
    universal::SliderListTileReveal* m_scrollUnder;
    ButtonsPanel* m_buttons;
    PopupMenuButtonPanel* m_popupMenu;
};

} // namespace ostrivane
