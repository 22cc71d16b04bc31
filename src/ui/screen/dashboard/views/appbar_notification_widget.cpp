/*
 * Draws the notification bell with its animated badge and builds the panel of sample rows that it
 * opens. The bell paints itself: an animation started in the constructor drives m_entrance, each
 * step asks for a repaint, and paintEvent() turns that value into the badge's rotation and size.
 * The drop-down class joins bell and panel by giving its base a builder for each, with the bell's
 * click calling the supplied toggle. The rows come from a constant table.
 */
#include "ui/screen/dashboard/views/appbar_notification_widget.h"

#include "ui/screen/dashboard/views/themed_text.h"

#include <material/components/badge.h>
#include <material/components/divider.h>
#include <material/focus_ring.h>
#include <material/material_icons.h>
#include <material/state_layer.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>
#include <motion/motion.h>

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace ostrivane {

namespace {

constexpr int kIcon = 24;

struct Notification {
    const char* icon;
    // Alpha first, then red, green and blue: 0xFF2196F3 is opaque with 33, 150 and 243. RowIcon
    // reads it with fromRgba(), so the alpha byte counts.
    QRgb colour;
    const char* title;
    const char* time;
};

// The number of rows is also written out as "4" in kCount, in the bell's accessible description
// and in the panel heading. Adding or removing a row means changing those three as well.
constexpr Notification kNotifications[] = {
    {"person_add", 0xFF2196F3, "New user registered", "2 minutes ago"},
    {"shopping_cart", 0xFF4CAF50, "New order has been placed", "5 minutes ago"},
    {"payment", 0xFFFF9800, "Your payment is successful", "10 minutes ago"},
    {"article", 0xFF9C27B0, "New article has been published", "1 hour ago"},
};

// A row's icon in its own fixed colour.
class RowIcon : public QWidget {
public:
    RowIcon(const char* name, QRgb colour, QWidget* parent) : QWidget(parent), m_name(QString::fromLatin1(name)), m_colour(colour)
    {
        setFixedSize(kIcon, kIcon);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        material::MaterialIcons::paint(&p, rect(), m_name, QColor::fromRgba(m_colour));
    }

private:
    QString m_name;
    QRgb m_colour;
};

QWidget* notificationRow(const Notification& n, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("notificationRow"));
    row->setAccessibleName(QString::fromUtf8(n.title));
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(16, 16, 16, 16);
    l->setSpacing(16);
    // Top alignment keeps the icon beside the title instead of centring it against both lines of
    // text.
    l->addWidget(new RowIcon(n.icon, n.colour, row), 0, Qt::AlignTop);
    auto* col = new QVBoxLayout;
    col->setSpacing(4);
    col->addWidget(new ThemedText(QString::fromUtf8(n.title), [](const material::Theme& t) { return t.textTheme.bodyMedium; }, {}, row));
    col->addWidget(new ThemedText(QString::fromUtf8(n.time), [](const material::Theme& t) { return t.textTheme.bodySmall; }, {}, row));
    l->addLayout(col, 1);
    return row;
}

} // namespace

NotificationBell::NotificationBell(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("notificationBell"));
    setAccessibleName(QStringLiteral("Notifications"));
    setAccessibleDescription(QStringLiteral("4 new notifications"));
    setToolTip(QStringLiteral("Notifications"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    material::ThemeSubscriber::attach(this);
    // Makes Qt repaint the bell when the pointer enters or leaves; paintEvent() reads underMouse()
    // and would otherwise show a stale hover state.
    setAttribute(Qt::WA_Hover);
    m_anim = new QVariantAnimation(this);
    m_anim->setStartValue(0.0);
    m_anim->setEndValue(1.0);
    // OutBack runs a little past the end value before settling, so m_entrance briefly exceeds 1
    // and the badge swells before it comes to rest.
    m_anim->setEasingCurve(QEasingCurve::OutBack);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_entrance = v.toDouble();
        update();
    });
    // A duration of zero or less means no animation: the badge is put straight into its final
    // state. Without that, m_entrance would stay 0 and the badge would never appear.
    const int ms = motion::duration(kEntranceMs);
    if (ms <= 0) {
        m_entrance = 1;
    } else {
        m_anim->setDuration(ms);
        m_anim->start();
    }
}

material::BadgeTheme NotificationBell::badgeStyle() const
{
    const auto theme = material::ThemeScope::themeFor(this);
    material::BadgeTheme s = theme ? theme->badge : material::BadgeTheme{};
    if (!theme)
        return s;
    // A circle padded 5 around the count, on the primary container.
    const bool hasContainer = theme->colors.has(material::Role::primaryContainer);
    s.background = theme->color(hasContainer ? material::Role::primaryContainer : material::Role::primary);
    // Uses the same test as the background, so that the text colour always belongs to the
    // container it sits on.
    s.text = theme->color(hasContainer ? material::Role::onPrimaryContainer : material::Role::onPrimary);
    s.textStyle = theme->textTheme.labelSmall;
    // Rounds the line height up to whole pixels before adding 4: a line height of 14.5 gives 19.
    s.largeSize = std::ceil(s.textStyle.lineHeight) + 4;
    s.paddingHorizontal = 5;
    s.offsetY = -6;
    return s;
}

QSize NotificationBell::sizeHint() const
{
    // 40 by 48. The first 8 is also the icon's left edge in paintEvent(), so the two must change
    // together.
    return QSize(8 + kIcon + 8, 48);
}

void NotificationBell::paintEvent(QPaintEvent*)
{
    const auto theme = material::ThemeScope::themeFor(this);
    if (!theme)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF icon(8, (height() - kIcon) / 2.0, kIcon, kIcon);
    QColor fg = theme->appBar.actionsIcon.isValid() ? theme->appBar.actionsIcon : theme->appBar.foreground;
    material::InteractionState state;
    state.hovered = underMouse();
    state.pressed = isDown();
    // m_keyboardFocus is not cleared when focus leaves, hence the hasFocus() check beside it.
    state.focused = hasFocus() && m_keyboardFocus;
    QPainterPath well;
    well.addRoundedRect(QRectF(rect()).adjusted(2, 4, -2, -4), 20, 20);
    material::StateLayer::paint(&p, well, fg, state);
    if (state.focused)
        material::focusring::paint(&p, well, *theme);
    material::MaterialIcons::paint(&p, icon, u"notifications_outlined", fg);
    // The badge turns in once, growing from nothing.
    const material::BadgeTheme style = badgeStyle();
    // The pivot for the turn. It needs the same icon, count, style and direction as the
    // Badge::paint() call below, or the badge would swing around a point other than its centre.
    const QRectF badge = material::Badge::badgeRect(icon, QString::fromLatin1(kCount), style, layoutDirection());
    p.translate(badge.center());
    // At an entrance of 0.5 the badge is turned by 180 degrees at half size; at 1 both steps have
    // no effect. The bell icon is already painted, so it stays still.
    p.rotate((1.0 - m_entrance) * 360.0);
    const double scale = std::clamp(m_entrance, 0.0, 1.2);
    p.scale(scale, scale);
    p.translate(-badge.center());
    material::Badge::paint(&p, icon, QString::fromLatin1(kCount), style, layoutDirection());
}

void NotificationBell::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason r = event->reason();
    // Only focus gained by Tab, Shift+Tab or a shortcut shows the ring. A click, or the window
    // becoming active again, turns it off.
    m_keyboardFocus = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

AppbarNotificationWidget::AppbarNotificationWidget(QWidget* parent) : DropDownBox(kWidth, parent)
{
    setObjectName(QStringLiteral("notificationPanel"));
    QVBoxLayout* l = contentLayout();
    auto title = [](const material::Theme& t) { return t.textTheme.titleMedium; };
    auto* heading = new ThemedText(QStringLiteral("You have 4 new notifications"), title, {}, this);
    heading->setObjectName(QStringLiteral("notificationHeading"));
    heading->setContentsMargins(16, 16, 16, 16);
    l->addWidget(heading);
    l->addWidget(new material::Divider(Qt::Horizontal, this));
    for (const Notification& n : kNotifications) {
        l->addWidget(notificationRow(n, this));
        // Also follows the last row, where it separates the list from the footer.
        l->addWidget(new material::Divider(Qt::Horizontal, this));
    }
    auto* footer = new ThemedText(QStringLiteral("See all notifications"), title, {}, this);
    footer->setObjectName(QStringLiteral("notificationFooter"));
    footer->setAlignment(Qt::AlignCenter);
    footer->setContentsMargins(16, 16, 16, 16);
    l->addWidget(footer);
}

AppbarNotificationDropDownWidget::AppbarNotificationDropDownWidget(QWidget* parent)
    : AppLargeDropDownWidget(
          [](std::function<void()> toggle) {
              auto* bell = new NotificationBell;
              QObject::connect(bell, &QAbstractButton::clicked, bell, [toggle] { toggle(); });
              return bell;
          },
          [](std::optional<int>) { return new AppbarNotificationWidget; }, MenuPosition::bottomCenter, parent)
{
    setObjectName(QStringLiteral("AppbarNotificationDropDownWidget"));
}

NotificationBell* AppbarNotificationDropDownWidget::bell() const
{
    // The unchecked cast relies on the anchor being the NotificationBell made by the builder in
    // the constructor; change both together.
    return static_cast<NotificationBell*>(anchor());
}

} // namespace ostrivane
