#pragma once

// OverlayHost: in-window overlays (dialogs, sheets, pickers) over one container widget, the
// whole window or a shell's content area. It is not a top-level window: overlays are child
// widgets of the container, raised over its content. A modal overlay gets a barrier under it
// that dims the container (the scrim of the overlay's options), eats all pointer input and
// closes the overlay on a tap when the options allow; keyboard focus stays inside the top
// modal overlay (Tab cycles through it) and returns to where it was when the overlay closes.
// Escape closes the top modal overlay, or a non-modal one that holds the focus.
//
// An overlay opened for a page closes with that page: when the page (the child of a page stack
// that holds the options' owner) is hidden or deleted.
//
//     auto* host = material::OverlayHost::mount(contentArea);       // once, by the shell
//     material::OverlayHost::of(button)->open(dialog, {.owner = button});
//
// of() finds the host mounted on the nearest container above a widget, else the application's
// whole-window host. With no host at all, request() refuses with one warning line.

#include <QColor>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <vector>

class QWidget;

namespace material {

enum class OverlayPlacement {
    centre,   // centred, at its size hint, kept `inset` away from the container's edges
    bottom,   // on the bottom edge, at most maxWidth wide; its "m3overlayOffset" moves it down
    fill,     // the container's whole area
};

struct OverlayOptions {
    bool modal = true;                 // barrier, focus kept inside, Escape closes
    bool barrierDismissible = true;    // a tap on the barrier closes the overlay
    bool escapeCloses = true;          // Escape closes the overlay
    QColor barrierColour;              // the scrim; invalid: the theme's dialog scrim
    OverlayPlacement placement = OverlayPlacement::centre;
    double maxWidth = 0;               // 0: no limit
    QMargins inset{40, 24, 40, 24};    // free space around a centred overlay
    QWidget* owner = nullptr;          // the widget that opened it: it closes with that page
    std::function<void(const QVariant&)> onClosed; // the result, once, after it closed
};

class OverlayHost : public QObject {
    Q_OBJECT
public:
    // Mounts a host on `container` (or returns the one already there). `wholeWindow` makes it
    // the fallback of of() for widgets with no host above them.
    static OverlayHost* mount(QWidget* container, bool wholeWindow = false);
    // The host mounted on `container` itself, or null.
    static OverlayHost* on(const QWidget* container);
    // The host of the nearest container at or above `widget`, else the whole-window host.
    static OverlayHost* of(const QWidget* widget);
    // As of(), but with no host it writes one warning line naming `what` and returns null.
    static OverlayHost* request(const QWidget* widget, const char* what);
    static OverlayHost* wholeWindowHost();

    // Closes the open overlay that holds `inside` (at any depth). False when there is none.
    static bool closeOverlayOf(QWidget* inside, const QVariant& result = {});

    ~OverlayHost() override;

    QWidget* container() const { return m_container; }

    // Shows `overlay` (the host takes it over; it is deleted after it closes).
    void open(QWidget* overlay, OverlayOptions options = {});
    // Closes `overlay` with `result`. False when it is not open here.
    bool close(QWidget* overlay, const QVariant& result = {});
    void closeAll();

    bool isOpen(const QWidget* overlay) const;
    QList<QWidget*> overlays() const;
    QWidget* topModal() const;
    // The barrier under `overlay`, or null (non-modal overlays have none).
    QWidget* barrierOf(const QWidget* overlay) const;

    // Widgets that stay above every overlay (the toast layer).
    void keepOnTop(QWidget* widget);
    // Puts overlays back above the container's content, in their order (after a sibling was
    // raised).
    void restack();
    // Places every overlay again (after an overlay's size or offset changed).
    void relayout();

signals:
    void opened(QWidget* overlay);
    void closed(QWidget* overlay, const QVariant& result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit OverlayHost(QWidget* container);

    struct Entry {
        QPointer<QWidget> overlay;
        QPointer<QWidget> barrier;
        QPointer<QWidget> previousFocus;
        QPointer<QWidget> page;
        OverlayOptions options;
    };
    Entry* find(const QWidget* overlay);
    const Entry* find(const QWidget* overlay) const;
    void place(const Entry& entry);
    void updateAppFilter();
    void focusInto(QWidget* overlay);
    bool cycleFocus(bool forward);
    void onFocusChanged(QWidget* old, QWidget* now);

    QWidget* m_container;
    std::vector<Entry> m_entries;
    QList<QPointer<QWidget>> m_onTop;
    bool m_appFilter = false;
};

} // namespace material
