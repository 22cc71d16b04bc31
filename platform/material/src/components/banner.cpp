/*
 * Shows a message with an optional icon and action buttons, laid out by hand. arrange() both
 * measures and places: heightForWidth() calls it without applying, while resizes, restyling and
 * direction changes call it to move the children, so the reported height matches the real layout.
 * Style changes go through restyle(), which pushes colours and font into the label before
 * arranging. The shadow needs room inside the widget, so shadowMargin() is added to the measured
 * height and taken off again when painting.
 */
#include "material/components/banner.h"

#include "material/elevation_painter.h"
#include "material/material_icons.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"
#include "overlay_common.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace material {

namespace {
constexpr int kIconSize = 24;
constexpr int kIconGap = 16;       // between the icon and the text
constexpr int kActionGap = 8;
constexpr int kActionsBottom = 8;  // below a row of actions
constexpr int kSingleRowEnd = 8;
} // namespace

MaterialBanner::MaterialBanner(const QString& text, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("m3MaterialBanner"));
    m_label = new QLabel(text, this);
    m_label->setWordWrap(true);
    m_label->setObjectName(QStringLiteral("m3BannerText"));
    setAccessibleName(text);
    detail::setAccessibleRole(this, QAccessible::AlertMessage);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ThemeSubscriber::attach(this, [this] { restyle(); });
    // The subscriber acts on later theme changes, so the first styling is done here, once the
    // label exists.
    restyle();
}

QString MaterialBanner::text() const
{
    return m_label->text();
}

void MaterialBanner::setLeadingIcon(const QString& icon)
{
    m_icon = icon;
    updateGeometry();
    update();
}

QAbstractButton* MaterialBanner::addAction(const QString& label, std::function<void()> onPressed)
{
    QAbstractButton* b = detail::makeTextAction(label, this);
    b->setObjectName(QStringLiteral("m3BannerAction"));
    // The callback may be empty, in which case a click does nothing. With the banner as context
    // object, the connection ends when the banner is destroyed.
    connect(b, &QAbstractButton::clicked, this, [fn = std::move(onPressed)] {
        if (fn)
            fn();
    });
    m_actions.append(b);
    b->show();
    // Runs after the button joins m_actions, so that arrange() gives it a place and the new height
    // is requested.
    restyle();
    return b;
}

void MaterialBanner::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    restyle();
}

BannerTheme MaterialBanner::effectiveStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_override ? m_override(*theme) : theme->banner;
}

int MaterialBanner::shadowMargin() const
{
    // Rounded up so that a fractional extent is not cut off: 3.2 reserves 4 pixels below the box.
    return int(std::ceil(ElevationPainter::shadowExtent(effectiveStyle().elevation)));
}

void MaterialBanner::restyle()
{
    const BannerTheme s = effectiveStyle();
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, s.content);
    m_label->setPalette(pal);
    m_label->setFont(s.contentStyle.font);
    updateGeometry();
    // A new style can move the children without changing the banner's size, and then no resize
    // event would arrive to do it.
    arrange(width(), true);
    update();
}

// Returns the height needed at the given width, without the shadow margin. With apply set it also
// moves the label and buttons, which a const method can do because they are separate objects.
int MaterialBanner::arrange(int width, bool apply) const
{
    const BannerTheme s = effectiveStyle();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int start = int(s.padding.start);
    const int end = int(s.padding.end);
    const int top = singleRow() ? 10 : int(s.padding.top);
    const int iconRoom = m_icon.isEmpty() ? 0 : kIconSize + kIconGap;

    int actionsWidth = 0;
    int actionHeight = 0;
    for (QAbstractButton* b : m_actions) {
        // The sum is still 0 at the first button, so the gap is added from the second on: widths
        // 60 and 70 give 60 + 8 + 70 = 138.
        actionsWidth += b->sizeHint().width() + (actionsWidth ? kActionGap : 0);
        actionHeight = std::max(actionHeight, b->sizeHint().height());
    }
    const int textEnd = singleRow() ? (m_actions.isEmpty() ? end : actionsWidth + kSingleRowEnd + kIconGap) : end;
    // At width 480 with a start padding of 16, an icon (40 with its gap) and one 80 wide action in
    // a single row (80 + 8 + 16 = 104), the text gets 320. The floor of 40 keeps a very narrow
    // banner from yielding a negative width.
    const int textWidth = std::max(40, width - start - iconRoom - textEnd);
    const int textHeight = m_label->heightForWidth(textWidth);
    int height = 0;
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. At width 480, a
    // rectangle at 16 and 100 wide moves to 364 and again leaves 16 free.
    const auto mirror = [&](QRect r) { return rtl ? QRect(width - r.right() - 1, r.top(), r.width(), r.height()) : r; };

    if (singleRow()) {
        // The tallest need wins: text 20 high needs 40 and a button 40 high needs 48, so the row
        // stays at its minimum of 52.
        height = std::max({textHeight + 2 * top, actionHeight + 2 * 4, 52});
        if (apply) {
            m_label->setGeometry(mirror(QRect(start + iconRoom, (height - textHeight) / 2, textWidth, textHeight)));
            if (!m_actions.isEmpty()) {
                QAbstractButton* b = m_actions.front();
                const QSize hint = b->sizeHint();
                b->setGeometry(mirror(QRect(width - kSingleRowEnd - hint.width(), (height - hint.height()) / 2,
                                            hint.width(), hint.height())));
            }
        }
    } else {
        // The actions start below the taller of text and icon, so a one-line message does not let
        // them run into the icon.
        const int textBottom = top + std::max(textHeight, m_icon.isEmpty() ? 0 : kIconSize);
        height = textBottom + int(s.padding.bottom) + actionHeight + kActionsBottom;
        if (apply) {
            m_label->setGeometry(mirror(QRect(start + iconRoom, top, textWidth, textHeight)));
            int x = width - kSingleRowEnd;
            // Goes from the last action backwards from the end edge, so the order of adding is
            // kept. At width 480, buttons of 60 and 70 start at 334 and 402.
            for (auto it = m_actions.crbegin(); it != m_actions.crend(); ++it) {
                const QSize hint = (*it)->sizeHint();
                x -= hint.width();
                (*it)->setGeometry(mirror(QRect(x, textBottom + int(s.padding.bottom), hint.width(), hint.height())));
                x -= kActionGap;
            }
        }
    }
    return height;
}

QSize MaterialBanner::sizeHint() const
{
    return QSize(480, heightForWidth(480));
}

QSize MaterialBanner::minimumSizeHint() const
{
    return QSize(200, heightForWidth(200));
}

int MaterialBanner::heightForWidth(int width) const
{
    return arrange(width, false) + shadowMargin();
}

void MaterialBanner::resizeEvent(QResizeEvent*)
{
    arrange(width(), true);
}

void MaterialBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const BannerTheme s = effectiveStyle();
    // Stops short of the widget's lower edge by the margin that heightForWidth() added, leaving
    // the shadow space to fall.
    const QRectF box(0, 0, width(), height() - shadowMargin());
    const QColor surface = detail::raisedSurface(*detail::themeOf(this), s.background, s.elevation);
    ElevationPainter::paint(&p, {box, 0, s.elevation, surface, s.surfaceTint, s.shadow,
                                 ThemeScope::generationFor(this)});
    // A flat banner casts no shadow, so a one pixel line marks its lower edge instead.
    if (s.elevation <= 0) {
        p.fillRect(QRectF(0, box.bottom() - 1, width(), 1), s.divider);
    }
    if (!m_icon.isEmpty()) {
        // The icon is painted, not a child widget, so its position is worked out here and must
        // agree with the room arrange() leaves for it. In a row 52 high it starts at (52 - 24) / 2
        // = 14.
        const int top = singleRow() ? int(box.height() - kIconSize) / 2 : int(s.padding.top);
        QRectF icon(s.padding.start, top, kIconSize, kIconSize);
        if (layoutDirection() == Qt::RightToLeft)
            icon.moveLeft(width() - icon.right());
        MaterialIcons::paint(&p, icon, m_icon, s.leadingIcon);
    }
}

void MaterialBanner::changeEvent(QEvent* event)
{
    // A change of direction mirrors the children but brings no resize event, so they are placed
    // again here.
    if (event->type() == QEvent::LayoutDirectionChange)
        arrange(width(), true);
    QWidget::changeEvent(event);
}

} // namespace material
