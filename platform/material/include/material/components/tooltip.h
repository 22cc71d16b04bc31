#pragma once

// Tooltip: a small label that appears near a widget when the pointer rests on it, painted
// from the theme's TooltipTheme (Theme::tooltip): fill, corner radius, text style, padding,
// minimum height, and its wait and show times. Unlike QToolTip (one global tip, which
// MaterialStyle paints for stock widgets), each tooltip has its own wait and its own distance
// below the widget, and its text may have several lines. It shows after the pointer has rested
// on the widget for the wait time (or when keyboard focus arrives), stays while the pointer is
// on it, goes the show time after the pointer leaves, and goes at once on any press; a press
// on the widget keeps it away until the pointer leaves and comes back. It is shown as a
// Qt::ToolTip window below the widget, or above it when there is no room below.
//     auto* tip = material::Tooltip::attach(button, QStringLiteral("This is an\nIconButton"));
//     tip->setWaitMs(500);

#include "material/theme.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>
#include <functional>
#include <optional>

class QWidget;

namespace material {

class TooltipWindow;

class Tooltip : public QObject {
    Q_OBJECT
public:
    static constexpr double defaultVerticalOffset = 24;

    // The tooltip of `target`, made on first use and owned by the target; a given text
    // replaces the current one.
    static Tooltip* attach(QWidget* target, const QString& text = QString());
    // The tooltip of `target`, or null.
    static Tooltip* of(const QWidget* target);
    ~Tooltip() override;

    QWidget* target() const { return m_target; }
    QString text() const { return m_text; }
    // Lines are separated by '\n'. An empty text shows nothing.
    void setText(const QString& text);

    // The wait before showing: the widget's own when set (>= 0), else the theme's.
    int waitMs() const;
    void setWaitMs(int ms);
    // Distance from the widget's centre to the near edge of the tooltip.
    double verticalOffset() const { return m_verticalOffset; }
    void setVerticalOffset(double offset);

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<TooltipTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setStyle(std::optional<TooltipTheme> style);
    // The style in effect now.
    TooltipTheme style() const;

    bool isShowing() const;
    // Shows or hides at once, without the timers.
    void showNow();
    void hideNow();
    // The tooltip's window once it has been shown; null before.
    QWidget* window() const;

signals:
    void showingChanged(bool showing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TooltipWindow;
    explicit Tooltip(QWidget* target);
    void place();
    void watchPresses(bool on);

    QPointer<QWidget> m_target;
    QString m_text;
    QString m_describedAs;  // the accessible description we set on the target
    QString m_namedAs;      // the accessible name we gave an icon-only button
    int m_waitMs = -1;
    double m_verticalOffset = defaultVerticalOffset;
    StyleOverride m_style;
    QTimer m_waitTimer;
    QTimer m_hideTimer;
    bool m_suppressed = false;  // pressed: no tooltip until the pointer leaves
    bool m_watching = false;
    std::unique_ptr<TooltipWindow> m_window;
};

} // namespace material
