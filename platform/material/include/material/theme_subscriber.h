#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace material {

// Subscribes one component to theme changes, once: at every change of the current theme
// (or of the ThemeScope above it) it runs the component's cache drop, then updateGeometry()
// and update(). Owned by the widget; attaching twice returns the first subscriber.
class ThemeSubscriber : public QObject {
    Q_OBJECT
public:
    static ThemeSubscriber* attach(QWidget* widget, std::function<void()> dropCaches = {});

    // Runs the refresh now (ThemeScope calls this for its subtree).
    void refresh();

    int refreshCount() const { return m_refreshes; }

private:
    ThemeSubscriber(QWidget* widget, std::function<void()> dropCaches);

    QWidget* m_widget;
    std::function<void()> m_dropCaches;
    int m_refreshes = 0;
};

} // namespace material
