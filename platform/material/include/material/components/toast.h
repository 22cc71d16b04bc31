#pragma once

// Toast and ToastLayer: short notices over everything in a window. The layer keeps one column
// of toasts, ToastTheme::width wide, centred ToastTheme::bottomInset above the container's
// bottom edge; successive toasts stack upwards in it. Each toast closes by itself after
// Toast::lifetimeMs (a plain timer, shown by the bar running down along its bottom) or at once
// by its close button. Four kinds (the colour and icon) and five styles; a blurred toast paints
// a blurred copy of what lies behind it under its container. Reads ToastTheme.
//
//     auto* layer = material::ToastLayer::mount(window);
//     layer->showToast("Saved", material::ToastKind::success, material::ToastLook::flat);

#include <material/theme.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QTimer;

namespace material {

enum class ToastKind { success, info, warning, error };
// fillColored: filled with the kind's colour; flatColored: a light tint of it with a border in
// it; flat: the surface with a border; minimal: the surface with a bar of the kind's colour at
// the start; simple: the surface with the title only.
enum class ToastLook { fillColored, flatColored, flat, minimal, simple };

class Toast : public QWidget {
    Q_OBJECT
public:
    static constexpr int lifetimeMs = 5000;

    Toast(const QString& title, ToastKind kind, ToastLook look, bool blurBehind, QWidget* parent = nullptr);

    QString title() const { return m_title; }
    ToastKind kind() const { return m_kind; }
    ToastLook look() const { return m_look; }
    bool blursBehind() const { return m_blur; }
    QAbstractButton* closeButton() const { return m_close; }
    // Time left before it closes by itself, 0..1 (what its bar shows).
    double remaining() const;

    // Starts the lifetime (the layer does, when it shows the toast).
    void start();
    void setBackdrop(const QImage& blurred) { m_backdrop = blurred; update(); }

    // A fixed look: a copy of the theme's struct with a few changes, made at every paint.
    using StyleOverride = std::function<ToastTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    ToastTheme effectiveStyle() const;
    // The kind's colour under the effective style.
    QColor kindColour() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    static QString iconName(ToastKind kind);

signals:
    // Its lifetime ran out or its close button was pressed.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    int shadowMargin() const;
    QRectF containerRect() const;
    void restyle();

    QString m_title;
    ToastKind m_kind;
    ToastLook m_look;
    bool m_blur;
    QAbstractButton* m_close;
    QTimer* m_life;
    QTimer* m_tick;
    QImage m_backdrop;
    StyleOverride m_override;
};

class ToastLayer : public QWidget {
    Q_OBJECT
public:
    // The layer on `container` (made on first use), kept above the container's overlays.
    static ToastLayer* mount(QWidget* container);
    static ToastLayer* on(const QWidget* container);

    Toast* showToast(const QString& title, ToastKind kind = ToastKind::success,
                     ToastLook look = ToastLook::fillColored, bool blurBehind = false);
    QList<Toast*> toasts() const;
    void closeToast(Toast* toast);

    // True while it grabs what lies behind a blurred toast (the toasts paint nothing then).
    bool grabbing() const { return m_grabbing; }

signals:
    void toastShown(material::Toast* toast);
    void toastClosed(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ToastLayer(QWidget* container);
    void relayout();
    void refreshBackdrops();

    QWidget* m_container;
    QList<QPointer<Toast>> m_toasts;   // oldest first; the newest stands at the bottom
    bool m_grabbing = false;
    bool m_backdropQueued = false;
};

} // namespace material
