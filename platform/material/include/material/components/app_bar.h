#pragma once

// AppBar: the top bar of a page or preview: a leading widget (usually a menu icon button), a
// title, action widgets at the end and an optional bottom widget (a TabBar). Reads AppBarTheme
// (Theme::appBar): background (the theme's effective app-bar colour, opacity applied),
// foreground and icon colours, resting elevation, the elevation and surface tint it takes while
// content scrolls under it, centred title, toolbar height. Container, shadow and tint come from
// ElevationPainter. A fixed look is a derived copy of the struct (setStyleOverride).
//
// Sizes: `regular` has the theme's toolbar height; `small`, `medium` and `large` are the
// scrolling forms with toolbars of 56, 64 and 64, the last two with an expanded headline area
// (112 and 152 high in all) that collapses as the page scrolls (ScrollingAppBar).
//
// ScrollingAppBar: a scroll view whose only content is such a bar, sized to the bar; scrolling it
// (wheel, keys, or a mouse drag through the application's drag-to-scroll) collapses a pinned
// medium or large bar to its toolbar, or moves a small one out of view.

#include <material/theme.h>

#include <QAbstractScrollArea>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <functional>
#include <optional>

namespace material {

namespace detail {
class AnimatedValue;
}

class AppBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    enum class Size { regular, small, medium, large };

    explicit AppBar(QWidget* parent = nullptr);
    explicit AppBar(const QString& title, QWidget* parent = nullptr);
    ~AppBar() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // The bar takes ownership of these widgets and places them.
    void setLeading(QWidget* leading);
    QWidget* leading() const { return m_leading; }
    void addActionWidget(QWidget* action);
    QList<QWidget*> actionWidgets() const;
    void setBottom(QWidget* bottom);
    QWidget* bottom() const { return m_bottom; }

    void setSize(Size size);
    Size barSize() const { return m_size; }
    // The toolbar's height: the theme's for a regular bar, 56 for small, 64 for medium and large.
    double toolbarHeight() const;
    // How much taller than the toolbar the expanded form is (0, 0, 48, 88).
    double expandedExtent() const;
    // Collapses the expanded area by `px` (0 .. expandedExtent()).
    void setCollapsedBy(double px);
    double collapsedBy() const { return m_collapsed; }

    // Content scrolls under the bar: it rises to the scrolled-under elevation and takes the tint.
    void setScrolledUnder(bool scrolledUnder);
    bool isScrolledUnder() const { return m_scrolledUnder; }
    // Follows `area`: scrolled under while it is scrolled away from the top.
    void followScrollArea(QAbstractScrollArea* area);

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<AppBarTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setAppBarTheme(std::optional<AppBarTheme> style);
    AppBarTheme appBarTheme() const;

    // The elevation and container colour painted now (the tint included).
    double currentElevation() const;
    QColor currentBackground() const;
    // Where the toolbar title is drawn.
    QRectF titleRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void relayout();
    void restyleIcons();
    double leadingSlot() const;
    double actionsWidth() const;

    QString m_title;
    QPointer<QWidget> m_leading;
    QList<QPointer<QWidget>> m_actions;
    QPointer<QWidget> m_bottom;
    QPointer<QAbstractScrollArea> m_followed;
    Size m_size = Size::regular;
    double m_collapsed = 0;
    bool m_scrolledUnder = false;
    std::unique_ptr<detail::AnimatedValue> m_lift;  // 0 resting .. 1 scrolled under
    StyleOverride m_fixed;
};

class ScrollingAppBar : public QAbstractScrollArea {
    Q_OBJECT
public:
    // `size` is small, medium or large; medium and large are pinned.
    explicit ScrollingAppBar(AppBar::Size size, const QString& title = {}, QWidget* parent = nullptr);

    AppBar* bar() const { return m_bar; }
    bool isPinned() const { return m_pinned; }
    void setPinned(bool pinned);
    // The height of the fully expanded bar (and of this view at rest).
    double expandedHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void updateRange();
    void layoutBar();

    AppBar* m_bar;
    bool m_pinned;
};

} // namespace material
