#pragma once

// Drawer: a surface panel that holds a page's navigation, with rounded corners on its open
// (end) edge. Reads DrawerTheme (Theme::drawer): background, elevation, surface tint and shadow
// (ElevationPainter), corner radius, width (Theme::withDrawerWidth sets it when sub-themes are
// off). Put content into contentLayout(). A fixed look is a derived copy (setStyleOverride).
//
// DrawerScaffold: makes a Drawer the modal drawer of a page area. It slides in from the start
// edge (the right edge right to left) over a scrim, opened by open() (a menu button) or by a
// swipe from the start edge, and closed by a tap outside it, by Escape, or by close(). The swipe
// strip carries the drag-ownership marker, so the page's drag-to-scroll leaves it alone.

#include <material/theme.h>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace material {

namespace detail {
class AnimatedValue;
}

class Drawer : public QWidget {
    Q_OBJECT
public:
    explicit Drawer(QWidget* parent = nullptr);
    ~Drawer() override;

    QVBoxLayout* contentLayout() const { return m_layout; }

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<DrawerTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setDrawerTheme(std::optional<DrawerTheme> style);
    DrawerTheme drawerTheme() const;

    // The surface colour as painted (the tint of its elevation included).
    QColor surfaceColour() const;
    // The container's outline: rounded at the end edge.
    QPainterPath shape() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The untinted surface; a navigation drawer takes its own theme's colour.
    virtual QColor baseColour() const;
    virtual double elevation() const;

private:
    QVBoxLayout* m_layout;
    StyleOverride m_fixed;
};

class DrawerScaffold : public QObject {
    Q_OBJECT
public:
    // `host` is the area the drawer covers when open; the scaffold reparents `drawer` into an
    // overlay over it. Both belong to the host's tree.
    DrawerScaffold(QWidget* host, Drawer* drawer);
    ~DrawerScaffold() override;

    Drawer* drawer() const { return m_drawer; }
    bool isOpen() const { return m_open; }
    // 0 closed .. 1 open, as shown now.
    double openness() const;

    void open();
    void close();

    void setEdgeSwipeEnabled(bool enabled);
    bool isEdgeSwipeEnabled() const { return m_swipeEnabled; }

    // The overlay (scrim) and the start-edge swipe strip, for tests and layout.
    QWidget* overlay() const;
    QWidget* edgeSwipeArea() const;
    // The width of the swipe strip.
    static constexpr int edgeSwipeWidth = 20;

signals:
    void openChanged(bool open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DrawerOverlay;
    friend class DrawerEdgeStrip;
    void layout();
    double drawerWidth() const;
    void settle(bool open);
    void focusInside();
    void dragBy(double openness);

    QPointer<QWidget> m_host;
    QPointer<Drawer> m_drawer;
    QWidget* m_overlay = nullptr;
    QWidget* m_strip = nullptr;
    std::unique_ptr<detail::AnimatedValue> m_openness;
    QPointer<QWidget> m_returnFocus;
    bool m_open = false;
    bool m_swipeEnabled = true;
};

} // namespace material
