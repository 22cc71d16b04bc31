#pragma once

// A Material push button of one of the five kinds (elevated, filled, filled tonal, outlined,
// text), with an optional leading icon. It reads the ButtonTheme of its kind from the theme
// that applies to it (Theme::elevatedButton, filledButton, tonalButton, outlinedButton,
// textButton); a fixed look is a derived copy of that struct from setStyleOverride().

#include <material/theme.h>

#include <QAbstractButton>

#include <functional>
#include <optional>

namespace material {

class InteractionTracker;

class Button : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { elevated, filled, tonal, outlined, text };

    explicit Button(Kind kind, const QString& text = {}, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

    // A Material icon by name ("add"), painted before the label in the content colour.
    void setIconName(const QString& name);
    QString iconName() const { return m_iconName; }

    // A derived style for this button only; nullopt returns to the theme's struct for the kind.
    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<ButtonTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setButtonTheme(std::optional<ButtonTheme> style);
    // The style the button paints with now.
    ButtonTheme buttonTheme() const;

    // The container's rectangle inside the widget (the rest is tap target and focus-ring room).
    QRectF containerRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Kind m_kind;
    QString m_iconName;
    StyleOverride m_override;
    InteractionTracker* m_tracker;
};

// The ButtonTheme of `kind` in `theme`.
const ButtonTheme& buttonThemeFor(const Theme& theme, Button::Kind kind);

} // namespace material
