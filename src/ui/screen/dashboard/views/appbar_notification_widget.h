#pragma once

// The app bar's notification bell: an outlined bell with a "4" badge that turns in when the
// bell first shows, opening a list of four demonstration notifications below it (centred).

#include "ui/widget/app_large_dropdown_widget.h"

#include <material/theme.h>

#include <QAbstractButton>

class QVariantAnimation;

namespace ostrivane {

// The bell itself: the icon and its badge, a button for the keyboard and assistive tools.
class NotificationBell : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr const char* kCount = "4";
    static constexpr int kEntranceMs = 1000;

    explicit NotificationBell(QWidget* parent = nullptr);
    // 0 .. 1 through the badge's entrance.
    double entrance() const { return m_entrance; }
    material::BadgeTheme badgeStyle() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QVariantAnimation* m_anim;
    bool m_keyboardFocus = false;
    double m_entrance = 0;
};

// The panel: a heading, four rows and a footer, 320 wide.
class AppbarNotificationWidget : public DropDownBox {
public:
    static constexpr int kWidth = 320;
    explicit AppbarNotificationWidget(QWidget* parent = nullptr);
};

class AppbarNotificationDropDownWidget : public AppLargeDropDownWidget {
    Q_OBJECT
public:
    explicit AppbarNotificationDropDownWidget(QWidget* parent = nullptr);
    NotificationBell* bell() const;
};

} // namespace ostrivane
