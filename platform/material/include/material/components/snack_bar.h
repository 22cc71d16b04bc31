#pragma once

// SnackBar: a short message at the bottom of a page, shown through the page's PageMessenger,
// which queues them and shows one at a time for its duration. Fixed bars span the container's
// width with square corners; floating ones stand 16 in from the sides with the theme's radius.
// An optional action ("Undo") and close icon both hide the bar. Reads SnackBarTheme; a fixed
// look is a derived copy of it (setStyleOverride).

#include <material/theme.h>

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;

namespace material {

enum class SnackBarBehavior { fixed, floating };

// Why a snack bar went away.
enum class SnackBarClosedReason { timeout, action, dismiss, hide, remove };

class SnackBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultDurationMs = 4000;
    static constexpr double floatingInset = 16;  // side and bottom distance of a floating bar

    explicit SnackBar(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    void setBehavior(SnackBarBehavior behavior);
    SnackBarBehavior behavior() const { return m_behavior; }
    // The action's label and what it does; the bar hides itself after it ran.
    void setAction(const QString& label, std::function<void()> onPressed = {});
    void setShowCloseIcon(bool show);
    void setDurationMs(int ms) { m_durationMs = ms; }
    int durationMs() const { return m_durationMs; }

    // A fixed look: a copy of the theme's struct with a few changes, made at every paint.
    using StyleOverride = std::function<SnackBarTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    SnackBarTheme effectiveStyle() const;

    QAbstractButton* actionButton() const { return m_action; }
    QAbstractButton* closeButton() const { return m_close; }

    // The room around the container that the shadow needs (the bar's widget is this much
    // larger than what it paints as the bar).
    int shadowMargin() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    // Asks the messenger to hide this bar.
    void dismissRequested(SnackBarClosedReason reason);

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    QRectF containerRect() const;

    QLabel* m_label;
    QAbstractButton* m_action = nullptr;
    QAbstractButton* m_close = nullptr;
    std::function<void()> m_onAction;
    SnackBarBehavior m_behavior = SnackBarBehavior::fixed;
    int m_durationMs = defaultDurationMs;
    StyleOverride m_override;
};

} // namespace material
