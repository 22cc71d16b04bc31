#pragma once

// Shows one of two children by the window width: `desktop` from 1100, `mobile` below. Used by
// the error pages, which follow the window rather than their own width.

#include <QPointer>
#include <QWidget>

namespace ostrivane {

class AppResponsive : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDesktopWidth = 1100;

    // Takes ownership of both children.
    AppResponsive(QWidget* mobile, QWidget* desktop, QWidget* parent = nullptr);

    // Whether the window of `context` is at least 1100 wide.
    static bool isDesktop(const QWidget* context);
    static bool isDesktopWidth(int windowWidth) { return windowWidth >= kDesktopWidth; }

    QWidget* mobile() const { return mobile_; }
    QWidget* desktop() const { return desktop_; }
    // The child on show now.
    QWidget* current() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showWantedChild();
    void watchWindow();

    QWidget* mobile_;
    QWidget* desktop_;
    QPointer<QWidget> watchedWindow_;
};

} // namespace ostrivane
