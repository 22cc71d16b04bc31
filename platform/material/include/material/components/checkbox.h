#pragma once

// Checkbox: a check box painted from CheckboxTheme (Theme::checkbox): an 18 px box with a
// check mark, or a dash while indeterminate, in a 40 px reaction circle. A three-state box
// steps unchecked -> checked -> indeterminate -> unchecked. Space or Enter toggles it.
// isChecked() is true when checked or indeterminate; checkState() tells them apart.

#include <QAbstractButton>

#include <functional>

namespace material {

class InteractionTracker;
class Theme;
struct CheckboxTheme;

class Checkbox : public QAbstractButton {
    Q_OBJECT
public:
    using StyleOverride = std::function<CheckboxTheme(const Theme&)>;

    explicit Checkbox(QWidget* parent = nullptr);

    void setTristate(bool tristate);
    bool isTristate() const { return m_tristate; }

    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);

    void setStyleOverride(StyleOverride style);
    CheckboxTheme style() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // Every change of the state, indeterminate included (toggled() misses checked <-> mixed).
    void checkStateChanged(Qt::CheckState state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    InteractionTracker* m_tracker = nullptr;
    StyleOverride m_override;
    bool m_tristate = false;
    bool m_partial = false;
    Qt::CheckState m_reported = Qt::Unchecked;
};

} // namespace material
