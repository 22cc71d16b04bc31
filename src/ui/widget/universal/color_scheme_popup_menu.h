#pragma once

// The settings screens' colour swatch (ColorSchemeBox, sized and rounded like the toggle
// buttons) and the picker of a nullable colour role (ColorSchemePopupMenu): a reveal tile with
// the role's swatch; its pop-up list holds the default item and the 49 roles in stored order.
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/popup_list.h>
#include <material/theme.h>

#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

namespace ostrivane::universal {

class ColorSchemeBox : public QWidget {
    Q_OBJECT
public:
    explicit ColorSchemeBox(QWidget* parent = nullptr);
    void setSelected(bool selected);
    void setIconColor(const QColor& colour);
    void setBackgroundColor(const QColor& colour);
    void setBorderColor(const QColor& colour);
    void setTextured(bool textured);
    bool isSelected() const { return m_selected; }
    bool isTextured() const { return m_textured; }
    QColor backgroundColor() const { return m_background; }
    double borderWidth() const { return m_selected ? 2 : 1; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The box's size and painting under `theme`, for rows that are not widgets (pop-up items).
    static QSize boxSize(const material::Theme& theme);
    static void paintBox(QPainter* p, const QRectF& area, const material::Theme& theme, const QColor& fill,
                         const QColor& border, bool selected, bool textured, const QColor& iconColour);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_selected = false;
    bool m_textured = false;
    QColor m_icon, m_background, m_border;
    QColor m_shownBackground;
    QVariantAnimation m_fade;
};

struct ColorSchemeDefaults {
    QString defaultLabel;
    std::optional<QString> defaultLabelM2;
    std::optional<QString> defaultDisabledLabel;
    std::optional<QString> defaultDisabledLabelM2;
};

// The default name D for the enabled state and look.
QString colorSchemeDefaultName(const ColorSchemeDefaults& d, bool enabled, bool useMaterial3);

class ColorSchemePopupMenu : public ListTileReveal {
    Q_OBJECT
public:
    explicit ColorSchemePopupMenu(const QString& title, QWidget* parent = nullptr);
    void setValue(std::optional<material::Role> value);
    void setOnChanged(std::function<void(std::optional<material::Role>)> onChanged) { m_onChanged = std::move(onChanged); }
    void setLabels(const QString& prefix, const QString& suffix);
    void setDefaults(const ColorSchemeDefaults& defaults);

    QString subtitleText() const;
    QString defaultItemLabel() const;
    int initialItem() const;
    void openMenu();
    material::PopupList* menu() const { return m_menu; }
    ColorSchemeBox* swatch() const { return m_swatch; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    std::optional<material::Role> m_value;
    std::function<void(std::optional<material::Role>)> m_onChanged;
    QString m_prefix, m_suffix;
    ColorSchemeDefaults m_defaults;
    ColorSchemeBox* m_swatch;
    QPointer<material::PopupList> m_menu;
};

} // namespace ostrivane::universal
