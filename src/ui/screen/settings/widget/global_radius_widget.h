#pragma once

// The global radius and outline settings of the settings page: the global and adaptive radius
// sliders, the adaptive response picker, the platform mocks, and the outline width sliders.
// Every value is re-read from the controller at each theme change.
#include "app/theme/app_theme_enums.h"

#include <QWidget>

class QVBoxLayout;

namespace ostrivane {

class ThemeController;
class ResponsiveTwoWidgets;

namespace universal {
class ListTileReveal;
class SliderListTileReveal;
class TestAdaptiveResponse;
template <class E>
class EnumPopupMenu;
} // namespace universal

class GlobalRadiusWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalRadiusWidget(ThemeController& controller, QWidget* parent = nullptr);
    void refresh();

    universal::SliderListTileReveal* globalRadius() const { return m_global; }
    universal::SliderListTileReveal* adaptiveRadius() const { return m_adaptive; }
    universal::EnumPopupMenu<AdaptiveResponse>* adaptiveResponse() const { return m_response; }
    universal::TestAdaptiveResponse* testAdaptiveResponse() const { return m_test; }
    universal::ListTileReveal* outlineBorders() const { return m_outline; }
    universal::SliderListTileReveal* standardWidth() const { return m_thin; }
    universal::SliderListTileReveal* thickerWidth() const { return m_thick; }
    // Filled by the colour blends panel.
    QVBoxLayout* colorBlendsPanelSlot() const { return m_blendsSlot; }

private:
    ThemeController& m_controller;
    universal::SliderListTileReveal* m_global;
    universal::SliderListTileReveal* m_adaptive;
    universal::EnumPopupMenu<AdaptiveResponse>* m_response;
    universal::TestAdaptiveResponse* m_test;
    universal::ListTileReveal* m_outline;
    universal::SliderListTileReveal* m_thin;
    universal::SliderListTileReveal* m_thick;
    ResponsiveTwoWidgets* m_widthRow;
    QVBoxLayout* m_blendsSlot;
};

} // namespace ostrivane
