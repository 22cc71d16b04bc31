/*
 * Shows a short message in a raised bar, with a text action and a close icon that are made only
 * when first asked for. Each setter ends in restyle(), which resolves the style, colours the
 * children and sets the layout margins. Those margins hold both padding and shadow room;
 * containerRect() takes the same shadow room off the widget's rectangle, so the painted bar and
 * its content stay aligned. The bar does not close itself: a click on either button emits
 * dismissRequested with the reason.
 */
#include "material/components/snack_bar.h"

#include "material/elevation_painter.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"
#include "overlay_common.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace material {

namespace {
constexpr int kMinHeight = 48;     // one-line bar
constexpr int kStartPadding = 16;
constexpr int kEndPadding = 8;     // beside an action or the close icon
constexpr int kTextPadding = 14;   // above and below the text
} // namespace

SnackBar::SnackBar(const QString& text, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("m3SnackBar"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_label = new QLabel(text, this);
    m_label->setWordWrap(true);
    m_label->setObjectName(QStringLiteral("m3SnackBarText"));
    m_label->setContentsMargins(0, kTextPadding, 0, kTextPadding);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(4);
    row->addWidget(m_label, 1);
    setAccessibleName(text);
    detail::setAccessibleRole(this, QAccessible::AlertMessage);
    ThemeSubscriber::attach(this, [this] { restyle(); });
    // Needs the label and the row layout made above, since restyle() uses both without a check.
    restyle();
}

QString SnackBar::text() const
{
    return m_label->text();
}

void SnackBar::setBehavior(SnackBarBehavior behavior)
{
    m_behavior = behavior;
    restyle();
}

void SnackBar::setAction(const QString& label, std::function<void()> onPressed)
{
    // Made once; a later call changes only the label and the callback. The lambda reads m_onAction
    // at click time, so no new connection is needed, and an empty callback still requests
    // dismissal.
    if (!m_action) {
        m_action = detail::makeTextAction(label, this);
        m_action->setObjectName(QStringLiteral("m3SnackBarAction"));
        auto* row = static_cast<QHBoxLayout*>(layout());
        // Index 1 keeps the action between the text and the close icon, even when the icon was
        // added first.
        row->insertWidget(1, m_action, 0, Qt::AlignVCenter);
        connect(m_action, &QAbstractButton::clicked, this, [this] {
            if (m_onAction)
                m_onAction();
            emit dismissRequested(SnackBarClosedReason::action);
        });
    }
    m_action->setText(label);
    m_action->setAccessibleName(label);
    m_onAction = std::move(onPressed);
    restyle();
}

void SnackBar::setShowCloseIcon(bool show)
{
    if (show && !m_close) {
        m_close = detail::makeIconAction(QStringLiteral("close"), tr("Dismiss"), this);
        m_close->setObjectName(QStringLiteral("m3SnackBarClose"));
        layout()->addWidget(m_close);
        connect(m_close, &QAbstractButton::clicked, this, [this] { emit dismissRequested(SnackBarClosedReason::dismiss); });
    }
    // Must come before restyle(), which reads the hidden flag to choose the end padding.
    if (m_close)
        m_close->setVisible(show);
    restyle();
}

void SnackBar::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    restyle();
}

SnackBarTheme SnackBar::effectiveStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_override ? m_override(*theme) : theme->snackBar;
}

int SnackBar::shadowMargin() const
{
    return int(std::ceil(ElevationPainter::shadowExtent(effectiveStyle().elevation)));
}

void SnackBar::restyle()
{
    const SnackBarTheme s = effectiveStyle();
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, s.content);
    m_label->setPalette(pal);
    m_label->setFont(s.contentStyle.font);
    detail::setActionColour(m_action, s.action);
    detail::setActionColour(m_close, s.content);
    const int m = shadowMargin();
    // isHidden() rather than isVisible(): before the window is shown no child is visible, yet the
    // padding must already count the buttons.
    const bool trailing = (m_action && !m_action->isHidden()) || (m_close && !m_close->isHidden());
    const int top = m;
    const int side = m_behavior == SnackBarBehavior::floating ? m : 0;
    // A bar that is not floating keeps shadow room only at the top. With a margin of 10 and a
    // button showing, floating gives left 26, top 10, right 18, bottom 10; otherwise 16, 10, 8, 0.
    const int bottom = m_behavior == SnackBarBehavior::floating ? m : 0;
    layout()->setContentsMargins(side + kStartPadding, top, side + (trailing ? kEndPadding : kStartPadding), bottom);
    updateGeometry();
    update();
}

QRectF SnackBar::containerRect() const
{
    const int m = shadowMargin();
    const int side = m_behavior == SnackBarBehavior::floating ? m : 0;
    const int bottom = m_behavior == SnackBarBehavior::floating ? m : 0;
    return QRectF(rect()).adjusted(side, m, -side, -bottom);
}

QSize SnackBar::sizeHint() const
{
    const QSize base = QWidget::sizeHint();
    // The height is asked for at the widened width: a base of 200 becomes 344, where wrapped text
    // may need fewer lines.
    return QSize(std::max(base.width(), 344), heightForWidth(std::max(base.width(), 344)));
}

int SnackBar::heightForWidth(int width) const
{
    const QMargins mg = layout()->contentsMargins();
    const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->sizeHint().height();
    // The minimum applies to the bar without its shadow room, so vertical margins of 10 and 10
    // raise 48 to 68.
    return std::max(h, kMinHeight + mg.top() + mg.bottom());
}

void SnackBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SnackBarTheme s = effectiveStyle();
    const auto theme = detail::themeOf(this);
    const double radius = m_behavior == SnackBarBehavior::floating ? s.radius : 0;
    ElevationPainter::paint(&p, {containerRect(), radius, s.elevation, s.background, QColor(),
                                 theme->colors(Role::shadow), ThemeScope::generationFor(this)});
}

void SnackBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        restyle();
    QWidget::changeEvent(event);
}

} // namespace material
