#pragma once

// A Material icon button: standard, filled, filled tonal or outlined, optionally a toggle that
// shows a selected icon and a selected look while checked. It reads Theme::iconButton
// (IconButtonTheme); a fixed look is a derived copy from setStyleOverride(). Without an
// accessible name of its own it takes its tooltip text as its name.

#include <material/theme.h>

#include <QAbstractButton>

#include <functional>
#include <optional>

namespace material {

class InteractionTracker;

class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Variant { standard, filled, filledTonal, outlined };

    explicit IconButton(const QString& iconName = {}, Variant variant = Variant::standard, QWidget* parent = nullptr);

    Variant variant() const { return m_variant; }
    void setVariant(Variant variant);

    QString iconName() const { return m_iconName; }
    void setIconName(const QString& name);
    // The icon shown while the toggle is checked; empty keeps the plain icon.
    QString selectedIconName() const { return m_selectedIconName; }
    void setSelectedIconName(const QString& name);

    // A toggle is checkable and shows its selected look while checked.
    void setToggle(bool toggle) { setCheckable(toggle); }
    bool isToggle() const { return isCheckable(); }
    // Shown selected: a checked toggle.
    bool isSelected() const { return isCheckable() && isChecked(); }

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<IconButtonTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setIconButtonTheme(std::optional<IconButtonTheme> style);
    IconButtonTheme iconButtonTheme() const;

    // The fill and the icon colour for the current variant and state.
    QColor containerColour() const;
    QColor contentColour() const;
    QRectF containerRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Variant m_variant;
    QString m_iconName;
    QString m_selectedIconName;
    StyleOverride m_override;
    InteractionTracker* m_tracker;
    QString m_tipName;  // the accessible name last taken from the tooltip
};

} // namespace material
