#pragma once

// Progress indicators painted from ProgressIndicatorTheme (Theme::progressIndicator):
// CircularProgressIndicator, an arc on an optional ring, and LinearProgressIndicator, a bar
// on a track. Each shows a fraction done (0..1) or, without one, runs the indeterminate
// animation for as long as it is shown (it stops when hidden and when a value is set; with
// animations off it stands still). Both are progress bars to screen readers.

#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace material {

class Theme;
struct ProgressIndicatorTheme;

class ProgressIndicatorBase : public QWidget {
    Q_OBJECT
public:
    using StyleOverride = std::function<ProgressIndicatorTheme(const Theme&)>;

    // The fraction done, or none while indeterminate.
    std::optional<double> value() const { return m_value; }
    void setValue(std::optional<double> value);
    void setIndeterminate() { setValue(std::nullopt); }

    void setStyleOverride(StyleOverride style);
    ProgressIndicatorTheme style() const;

    bool isAnimating() const;
    // 0..1 through one cycle of the indeterminate animation.
    double phase() const { return m_phase; }

protected:
    ProgressIndicatorBase(int cycleMs, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    StyleOverride m_override;

private:
    void updateAnimation();

    QVariantAnimation* m_animation = nullptr;
    std::optional<double> m_value;
    double m_phase = 0;
};

class CircularProgressIndicator : public ProgressIndicatorBase {
    Q_OBJECT
public:
    explicit CircularProgressIndicator(QWidget* parent = nullptr);

    // The stroke width in force (from the style).
    double strokeWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class LinearProgressIndicator : public ProgressIndicatorBase {
    Q_OBJECT
public:
    explicit LinearProgressIndicator(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace material
