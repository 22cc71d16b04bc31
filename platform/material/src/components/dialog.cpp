/*
 * Paints a raised dialog surface, has an overlay host open and close it, and builds a dialog with
 * title, text and buttons on top of that. The widget is larger than its visible surface by
 * shadowMargin on each side, so sizing, padding, insets and painting all have to allow for that
 * margin. Closing runs from done to the host, whose callback emits finished and then calls the
 * opener's function. Subclasses extend restyle to apply theme changes to their own children.
 */
#include "material/components/dialog.h"

#include "material/components/overlay_host.h"
#include "material/elevation_painter.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"
#include "overlay_common.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace material {

namespace {
constexpr int kPadding = 24;
} // namespace

Dialog::Dialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("m3Dialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    detail::setAccessibleRole(this, QAccessible::Dialog);
    m_body = new QVBoxLayout(this);
    m_body->setSpacing(0);
    ThemeSubscriber::attach(this, [this] { restyle(); });
    // A virtual call wouldn't reach a subclass from here, so each subclass runs its own restyle at
    // the end of its constructor.
    Dialog::restyle();
}

// Takes over `dialog`: without a host it is deleted, onClosed isn't called, and the caller must
// not use the pointer after a false result.
bool Dialog::open(QWidget* anchor, Dialog* dialog, std::function<void(const QVariant&)> onClosed)
{
    OverlayHost* host = OverlayHost::request(anchor, "dialog");
    if (!host) {
        delete dialog;
        return false;
    }
    OverlayOptions options;
    options.owner = anchor;
    options.maxWidth = maxWidth + 2 * dialog->shadowMargin();
    // The distances are meant for the visible surface, so the shadow's room is taken off: with a
    // margin of 10, 40 becomes 30 and the surface still sits 40 in.
    options.inset = QMargins(40 - dialog->shadowMargin(), 24 - dialog->shadowMargin(), 40 - dialog->shadowMargin(),
                             24 - dialog->shadowMargin());
    options.onClosed = [dialog, fn = std::move(onClosed)](const QVariant& result) {
        emit dialog->finished(result);
        if (fn)
            fn(result);
    };
    host->open(dialog, options);
    return true;
}

// Does nothing unless the host has this dialog open, so a call before opening or after closing has
// no effect.
void Dialog::done(const QVariant& result)
{
    if (OverlayHost* host = OverlayHost::on(parentWidget()); host && host->isOpen(this))
        host->close(this, result);
}

bool Dialog::isOpen() const
{
    const OverlayHost* host = OverlayHost::on(parentWidget());
    return host && host->isOpen(this);
}

void Dialog::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    restyle();
}

DialogTheme Dialog::effectiveStyle() const
{
    const auto theme = detail::themeOf(this);
    // The override runs on each call with the current theme, so its result follows theme changes.
    return m_override ? m_override(*theme) : theme->dialog;
}

int Dialog::shadowMargin() const
{
    // Rounded up, so a fractional shadow extent isn't cut off at the widget's edge.
    return int(std::ceil(ElevationPainter::shadowExtent(surfaceStyle().elevation)));
}

void Dialog::restyle()
{
    const int m = shadowMargin();
    m_body->setContentsMargins(m + kPadding, m + kPadding, m + kPadding, m + kPadding);
    updateGeometry();
    update();
}

QSize Dialog::sizeHint() const
{
    const QSize base = QWidget::sizeHint();
    const int m = shadowMargin();
    // Works on the surface width and adds the margin last. With a margin of 10, a base width of
    // 420 counts as 400, is raised to preferredWidth if that is larger, limited, and then widened
    // by 20.
    const int width = std::clamp(std::max(preferredWidth(), base.width() - 2 * m), minWidth, maxWidth) + 2 * m;
    // Wrapped labels get taller as they get narrower, so the height is asked for at the final
    // width.
    return QSize(width, hasHeightForWidth() ? heightForWidth(width) : base.height());
}

void Dialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const DialogTheme s = surfaceStyle();
    const int m = shadowMargin();
    const QColor surface = detail::raisedSurface(*detail::themeOf(this), s.background, s.elevation);
    ElevationPainter::paint(&p, {QRectF(rect()).adjusted(m, m, -m, -m), s.radius, s.elevation, surface,
                                 s.surfaceTint, s.shadow, ThemeScope::generationFor(this)});
}

// ----- AlertDialog -----

AlertDialog::AlertDialog(const QString& title, const QString& content, QWidget* parent) : Dialog(parent)
{
    setObjectName(QStringLiteral("m3AlertDialog"));
    setAccessibleName(title);
    setAccessibleDescription(content);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("m3DialogTitle"));
    m_title->setWordWrap(true);
    m_content = new QLabel(content, this);
    m_content->setObjectName(QStringLiteral("m3DialogContent"));
    m_content->setWordWrap(true);
    m_actionRow = new QHBoxLayout;
    m_actionRow->setSpacing(8);
    m_actionRow->addStretch(1);
    body()->addWidget(m_title);
    body()->addSpacing(16);
    body()->addWidget(m_content);
    body()->addSpacing(24);
    body()->addLayout(m_actionRow);
    m_title->setVisible(!title.isEmpty());
    AlertDialog::restyle();
}

QString AlertDialog::title() const
{
    return m_title->text();
}

QString AlertDialog::content() const
{
    return m_content->text();
}

QAbstractButton* AlertDialog::addAction(const QString& label, const QVariant& result)
{
    QAbstractButton* b = detail::makeTextAction(label, this);
    b->setObjectName(QStringLiteral("m3DialogAction"));
    m_actionRow->addWidget(b);
    m_actions.append(b);
    // Each button holds its own copy of `result` and closes the dialog with it.
    connect(b, &QAbstractButton::clicked, this, [this, result] { done(result); });
    return b;
}

void AlertDialog::restyle()
{
    Dialog::restyle();
    // The labels don't exist until the constructor has made them.
    if (!m_title)
        return;
    const DialogTheme s = effectiveStyle();
    QPalette tp = m_title->palette();
    // A colour set in the text style wins; the theme's title colour is the fallback.
    tp.setColor(QPalette::WindowText, s.titleStyle.colour.isValid() ? s.titleStyle.colour : s.title);
    m_title->setPalette(tp);
    m_title->setFont(s.titleStyle.font);
    QPalette cp = m_content->palette();
    cp.setColor(QPalette::WindowText, s.contentStyle.colour.isValid() ? s.contentStyle.colour : s.content);
    m_content->setPalette(cp);
    m_content->setFont(s.contentStyle.font);
}

int AlertDialog::preferredWidth() const
{
    // Wide enough for the title on one line where it can be.
    const QFontMetrics fm(m_title->font());
    // Adds the 24 pixel padding on both sides, so a title 300 wide asks for 348. A long one is
    // held at 60 below maxWidth and wraps.
    return std::max(minWidth, std::min(fm.horizontalAdvance(m_title->text()) + 2 * 24, maxWidth - 60));
}

} // namespace material
