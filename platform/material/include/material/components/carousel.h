#pragma once

// Carousel: a horizontal row of items that scrolls by drag, wheel and keyboard. Two layouts:
//
// - weighted: the viewport is split into slots by `flexWeights` (1,7,1: a small, a large and a
//   small slot). Items grow and shrink continuously as they move from one slot to the next. With
//   consume-max-weight on, the first and the last item can reach the largest slot; off, the
//   first item starts in the first slot and the last one ends in the last slot.
// - uncontained: every item is `itemExtent` wide; an item leaving either edge shrinks down to
//   `shrinkExtent` before it moves out.
//
// With snapping on, a released drag, a wheel step or an arrow key settles on a whole item with an
// animation. The carousel owns its drags (the drag opt-out marker), mirrors in right-to-left
// layouts and clips every item to a rounded container painted from the colour scheme
// (surfaceContainer, corner 28). Items are ordinary widgets the carousel owns and places.
//
//     auto* c = new Carousel;
//     c->setFlexWeights({1, 7, 1});
//     c->setItemSnapping(true);
//     c->setController(new CarouselController(1, c));
//     for (...) c->addItem(card);

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace material {

class Carousel;

// Starts a carousel at `initialItem` and moves it from outside.
class CarouselController : public QObject {
    Q_OBJECT
public:
    explicit CarouselController(int initialItem = 0, QObject* parent = nullptr);
    ~CarouselController() override;

    int initialItem() const { return m_initialItem; }
    Carousel* carousel() const { return m_carousel; }
    // Moves the attached carousel so that `index` is its leading item (the large slot when
    // consume-max-weight is on); animated unless `animate` is false.
    void animateToItem(int index, bool animate = true);

private:
    friend class Carousel;
    int m_initialItem;
    QPointer<Carousel> m_carousel;
};

class Carousel : public QWidget {
    Q_OBJECT
public:
    explicit Carousel(QWidget* parent = nullptr);
    ~Carousel() override;

    // Weighted layout; an empty list switches to the uncontained layout.
    void setFlexWeights(const QList<int>& weights);
    QList<int> flexWeights() const { return m_weights; }
    bool isWeighted() const { return !m_weights.isEmpty(); }
    void setConsumeMaxWeight(bool consume);
    bool consumeMaxWeight() const { return m_consumeMaxWeight; }
    // Uncontained layout: the full and the smallest extent of an item.
    void setItemExtent(double extent);
    void setShrinkExtent(double extent);
    double itemExtent() const { return m_itemExtent; }
    double shrinkExtent() const { return m_shrinkExtent; }
    void setItemSnapping(bool snapping);
    bool itemSnapping() const { return m_snapping; }
    // The largest height the carousel asks for (its items fill it).
    void setMaximumExtent(int height);

    // The carousel takes ownership; the controller is not owned.
    void addItem(QWidget* item);
    int count() const { return int(m_items.size()); }
    QWidget* item(int index) const { return m_items.value(index); }
    void setController(CarouselController* controller);
    CarouselController* controller() const { return m_controller; }

    // Scroll position: items (weighted) or pixels (uncontained), 0 at the start.
    double position() const { return m_position; }
    double maximumPosition() const;
    // The whole item at the leading slot (weighted: the large slot with consume-max-weight).
    int currentItem() const;
    // Moves to an item (weighted) or to the item's start (uncontained), clamped.
    void scrollToItem(int index, bool animate = true);
    bool isSettling() const;

    // Where item `index` sits now, in the carousel's coordinates (empty when out of view).
    QRectF itemRect(int index) const;
    // The padding around each item and its corner radius.
    static constexpr double itemPadding = 4;
    static constexpr double itemRadius = 28;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void positionChanged(double position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Logical (left-to-right) geometry of item `index` along the row: start and extent.
    bool logicalSpan(int index, double* start, double* extent) const;
    double slotExtent(int slot) const;
    double knot(double r) const;
    int leadSlot() const;
    // Pixels of drag per unit of position.
    double pixelsPerUnit() const;
    void setPosition(double position);
    void animateTo(double target);
    void settle(double velocity);
    void relayout();
    void applyPendingItem();
    bool rtl() const { return layoutDirection() == Qt::RightToLeft; }
    void beginDrag(const QPointF& globalPos);
    void dragTo(const QPointF& globalPos);
    void endDrag();

    QList<int> m_weights;
    bool m_consumeMaxWeight = true;
    double m_itemExtent = 330;
    double m_shrinkExtent = 0;
    bool m_snapping = false;
    int m_maxExtent = 200;
    QList<QWidget*> m_items;
    QPointer<CarouselController> m_controller;
    double m_position = 0;
    bool m_positionedOnce = false;
    int m_pendingItem = -1;
    QVariantAnimation* m_anim = nullptr;
    // Pointer state (presses on items arrive through the event filter).
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressGlobal;
    double m_pressPosition = 0;
    qint64 m_lastMoveMs = 0;
    double m_lastMoveX = 0;
    double m_velocity = 0; // position units per second
    double m_wheelRemainder = 0;
    bool m_keyboardFocus = false; // the ring shows only for focus that came by keyboard
};

} // namespace material
