#pragma once

// A picker for a nullable colour-role setting: a reveal tile naming the role (or the default
// with its name) with a swatch of the role's colour at its end; a tap opens a 300-wide pop-up
// list of the default and the 49 roles in their stored order.
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/popup_list.h>
#include <scheme/color_scheme.h>

#include <QPointer>

#include <functional>
#include <optional>

namespace ostrivane {
class ColorSchemeBox;
}

namespace ostrivane::universal {

class GlyphIcon;

// The default's names by look and enabled state; the shown name is the first present one.
struct ColorSchemeLabels {
    QString defaultLabel;
    std::optional<QString> defaultLabelM2;
    std::optional<QString> defaultDisabledLabel;
    std::optional<QString> defaultDisabledLabelM2;

    QString defaultName(bool enabled, bool useMaterial3) const;
};

class ColorSchemePopupMenu : public ListTileReveal {
    Q_OBJECT
public:
    explicit ColorSchemePopupMenu(const QString& title, QWidget* parent = nullptr);

    void setValue(std::optional<scheme::Role> value);
    std::optional<scheme::Role> value() const { return m_value; }
    void setLabels(const ColorSchemeLabels& labels);
    void setLabelPrefix(const QString& prefix);
    void setOnChanged(std::function<void(std::optional<scheme::Role>)> onChanged) { m_onChanged = std::move(onChanged); }

    // "default (name)" for the current look and state.
    QString defaultItemLabel() const;
    QString subtitleText() const;
    int initialItem() const;
    void openMenu();
    material::PopupList* menu() const { return m_menu; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    std::optional<scheme::Role> m_value;
    ColorSchemeLabels m_labels;
    QString m_prefix;
    std::function<void(std::optional<scheme::Role>)> m_onChanged;
    ColorSchemeBox* m_swatch;
    GlyphIcon* m_icon;
    QPointer<material::PopupList> m_menu;
};

} // namespace ostrivane::universal
