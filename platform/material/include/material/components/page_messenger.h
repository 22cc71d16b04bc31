#pragma once

// PageMessenger: the snack-bar and banner host of one container (a page area or the whole
// window). Snack bars queue at the bottom and banners at the top; each queue shows one message
// at a time, sliding it in and out (motion::duration). A snack bar stays for its duration (a
// plain timer that starts once it is in), or until its action or close icon; a banner stays
// until hideCurrentBanner(). Messages shown for a page go when that page leaves the screen.
//
//     material::PageMessenger::of(button)->showSnackBar(new material::SnackBar("Saved"), button);
//
// of() finds the messenger mounted on the nearest container above a widget, else the
// whole-window one; request() refuses with one warning line when there is none.

#include <material/components/banner.h>
#include <material/components/snack_bar.h>

#include <QObject>
#include <QPointer>

#include <deque>

class QTimer;
class QVariantAnimation;

namespace material {


class PageMessenger : public QObject {
    Q_OBJECT
public:
    static constexpr int slideMs = 250;

    static PageMessenger* mount(QWidget* container, bool wholeWindow = false);
    static PageMessenger* on(const QWidget* container);
    static PageMessenger* of(const QWidget* widget);
    static PageMessenger* request(const QWidget* widget, const char* what);

    QWidget* container() const { return m_container; }

    // Queues `bar` (the messenger owns it). `owner` ties it to the owner's page.
    void showSnackBar(SnackBar* bar, QWidget* owner = nullptr);
    // Slides the current bar out; the next one follows.
    void hideCurrentSnackBar(SnackBarClosedReason reason = SnackBarClosedReason::hide);
    // Drops the current bar at once.
    void removeCurrentSnackBar();
    void clearSnackBars();
    SnackBar* currentSnackBar() const { return m_bar.widget; }
    int queuedSnackBars() const { return int(m_barQueue.size()); }

    void showBanner(MaterialBanner* banner, QWidget* owner = nullptr);
    void hideCurrentBanner();
    void removeCurrentBanner();
    void clearBanners();
    MaterialBanner* currentBanner() const { return m_banner.widget; }
    int queuedBanners() const { return int(m_bannerQueue.size()); }

signals:
    void snackBarShown(material::SnackBar* bar);
    void snackBarClosed(const QString& text, material::SnackBarClosedReason reason);
    void bannerShown(material::MaterialBanner* banner);
    void bannerClosed(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PageMessenger(QWidget* container);

    template <class W>
    struct Slot {
        QPointer<W> widget;
        const QObject* page = nullptr;  // compared only, never used: it may be gone
        double shown = 0;      // 0 out of view, 1 fully in
        bool leaving = false;
    };
    template <class W>
    struct Pending {
        QPointer<W> widget;
        const QObject* page = nullptr;
    };

    void nextBar();
    void nextBanner();
    void placeBar();
    void placeBanner();
    void slide(bool bar, double to);
    void finishBar(SnackBarClosedReason reason);
    void finishBanner();
    void watchPage(QWidget* page);
    void dropPage(const QObject* page);
    void restackHost();

    QWidget* m_container;
    Slot<SnackBar> m_bar;
    Slot<MaterialBanner> m_banner;
    std::deque<Pending<SnackBar>> m_barQueue;
    std::deque<Pending<MaterialBanner>> m_bannerQueue;
    SnackBarClosedReason m_leavingReason = SnackBarClosedReason::hide;
    QTimer* m_barTimer;
    QVariantAnimation* m_barSlide;
    QVariantAnimation* m_bannerSlide;
    QList<const QObject*> m_watched;   // pages whose messages go with them
};

} // namespace material
