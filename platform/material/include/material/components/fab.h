#pragma once

// A Material floating action button: small, regular or large with one icon, or extended with
// an icon and a label. An extended button collapses to its icon alone and expands again with an
// animated width (motion::duration). It reads Theme::fab (FabTheme); a fixed look is a derived
// copy from setStyleOverride().

#include <material/theme.h>

#include <QAbstractButton>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace material {

class InteractionTracker;

class FloatingActionButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Size { small, regular, large };

    explicit FloatingActionButton(const QString& iconName = {}, Size size = Size::regular, QWidget* parent = nullptr);
    // An extended button with `label` (shown while extended).
    static FloatingActionButton* extended(const QString& iconName, const QString& label, QWidget* parent = nullptr);

    Size fabSize() const { return m_size; }
    void setFabSize(Size size);
    QString iconName() const { return m_iconName; }
    void setIconName(const QString& name);

    // Whether the label shows; an extended button without it is icon-only. Animated.
    bool isExtended() const { return m_extended; }
    void setExtended(bool extended);
    // 0 collapsed .. 1 extended, the animated value the width follows.
    double extension() const { return m_extension; }

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<FabTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setFabTheme(std::optional<FabTheme> style);
    FabTheme fabTheme() const;

    QRectF containerRect() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    double edge(const FabTheme& t) const;
    double extendedWidth(const FabTheme& t) const;
    double margin(const FabTheme& t) const;

    Size m_size;
    QString m_iconName;
    bool m_extended = false;
    double m_extension = 0;
    StyleOverride m_override;
    InteractionTracker* m_tracker;
    QVariantAnimation* m_animation;
    QString m_tipName;
};

} // namespace material
