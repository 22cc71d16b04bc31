#pragma once

// The "Components Shape" card of the settings page: six container shapes at the effective
// radius, then the global radius and outline settings and the text field and drawer panels.
#include <QWidget>

class QVariantAnimation;
class QVBoxLayout;

namespace ostrivane {

class GlobalRadiusWidget;
class HeaderCard;
class ThemeController;

// One 200 x 90 preview: a shape filled with the primary container colour and its two-line name.
// Radius changes animate over 200 ms.
class ShapePreview : public QWidget {
    Q_OBJECT
public:
    enum class Kind { circular, squircle, continuous, stadium, squircleStadium, beveled };
    ShapePreview(Kind kind, const QString& label, QWidget* parent = nullptr);
    void setRadius(double radius);
    double targetRadius() const { return m_target; }
    double shownRadius() const { return m_shown; }
    Kind kind() const { return m_kind; }
    QString label() const { return m_label; }
    QSize sizeHint() const override { return {200, 90}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind m_kind;
    QString m_label;
    double m_target = -1;
    double m_shown = 0;
    QVariantAnimation* m_anim;
};

// The preview radius: the effective radius, else 12 with component themes or Material 3, else 4.
double previewRadius(const ThemeController& controller, bool useMaterial3);

class ComponeentsShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ComponeentsShapeWidget(ThemeController& controller, QWidget* parent = nullptr);
    void refresh();

    QList<ShapePreview*> previews() const { return m_previews; }
    GlobalRadiusWidget* globalRadius() const { return m_global; }
    HeaderCard* card() const { return m_card; }
    // Filled by the text field and the navigation drawer panels.
    QVBoxLayout* textFieldPanelSlot() const { return m_textFieldSlot; }
    QVBoxLayout* drawerPanelSlot() const { return m_drawerSlot; }

private:
    ThemeController& m_controller;
    HeaderCard* m_card;
    QWidget* m_wrapBox;
    QList<ShapePreview*> m_previews;
    GlobalRadiusWidget* m_global;
    QVBoxLayout* m_textFieldSlot;
    QVBoxLayout* m_drawerSlot;
};

} // namespace ostrivane
