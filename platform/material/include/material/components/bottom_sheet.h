#pragma once

// BottomSheet: a surface that rises from the bottom edge. Three kinds:
// - standard: placed inline in a page like any widget (never dragged);
// - persistent: in the shell's one persistent-sheet slot over the content area, without a
//   barrier (the page stays usable); dragging it down (or Escape while it has the focus)
//   closes it;
// - modal: over a barrier on the nearest overlay host; a tap on the barrier, a drag down or
//   Escape closes it.
// The whole sheet is its drag area (it carries the drag opt-out marker); it slides up when
// shown and follows the pointer down (lengths from motion::duration). Reads BottomSheetTheme
// (modal sheets its modal colour and elevation); a fixed look is a derived copy of it.
//
// BottomSheetHandle: the pill shown at the top of a sheet's content (a 32-high tap area with a
// 100 x 8 pill in the primary colour at alpha 150). By default it is inert and takes no focus;
// setClosesSheet(true) makes it close the sheet that holds it by pointer or keyboard.

#include <material/theme.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;
class QVBoxLayout;

namespace material {

enum class BottomSheetKind { standard, persistent, modal };

class BottomSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int slideMs = 250;
    // A drag down past this share of the sheet's height closes it on release.
    static constexpr double closeFraction = 0.35;

    explicit BottomSheet(BottomSheetKind kind, QWidget* content = nullptr, QWidget* parent = nullptr);

    // Opens a modal sheet with `content` on the overlay host above `anchor` (its page closes
    // it too). Null (with a warning) when there is no host.
    static BottomSheet* showModal(QWidget* anchor, QWidget* content, std::function<void()> onClosed = {});
    // Puts `content` in the persistent-sheet slot of the host above `anchor`, replacing the
    // sheet that was there. It belongs to the shell, not to the page.
    static BottomSheet* showPersistent(QWidget* anchor, QWidget* content, std::function<void()> onClosed = {});

    BottomSheetKind kind() const { return m_kind; }
    QWidget* content() const { return m_content; }
    void setContent(QWidget* content);
    bool isDraggable() const { return m_draggable; }
    // An inline copy of a persistent or modal sheet keeps its look but is never dragged.
    void setDraggable(bool draggable);

    // Slides the sheet down, then closes it.
    void dismiss();
    // How far the sheet is moved down from its resting place, in pixels.
    double offset() const { return m_offset; }

    // A fixed look: a copy of the theme's struct with a few changes, made at every paint.
    using StyleOverride = std::function<BottomSheetTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    BottomSheetTheme effectiveStyle() const;
    QColor surfaceColour() const;
    double elevation() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void dismissed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    int shadowMargin() const;
    void setOffset(double offset);
    void animateTo(double offset, bool thenClose);
    void restyle();

    BottomSheetKind m_kind;
    QPointer<QWidget> m_content;
    QVBoxLayout* m_layout;
    QVariantAnimation* m_slide;
    double m_offset = 0;
    bool m_closeAfterSlide = false;
    bool m_draggable = false;
    bool m_keyboardFocus = false;
    bool m_dragging = false;
    double m_pressY = 0;
    double m_pressOffset = 0;
    qint64 m_lastMoveMs = 0;
    double m_velocity = 0;     // pixels per ms, downwards positive
    double m_lastY = 0;
    StyleOverride m_override;
};

class BottomSheetHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr int tapHeight = 32;
    static constexpr int pillWidth = 100;
    static constexpr int pillHeight = 8;
    static constexpr int pillAlpha = 150;

    explicit BottomSheetHandle(QWidget* parent = nullptr);

    void setClosesSheet(bool closes);
    bool closesSheet() const { return m_closes; }

    QSize sizeHint() const override { return QSize(pillWidth + 16, tapHeight); }

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    void activate();
    bool m_closes = false;
    bool m_keyboardFocus = false;
};

} // namespace material
