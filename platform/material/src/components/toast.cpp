/*
 * Shows short messages in a column near the bottom of a container, each going away when its time
 * is up or its button is pressed. ToastLayer is a child of the container that places the toasts
 * and supplies a blurred picture of what lies behind them. A Toast paints itself and merely asks
 * to be closed: closeRequested leads to closeToast, which drops it and places the rest again. Each
 * widget is larger than its visible box by the shadow's margin, so the sizes and positions here
 * keep adding or removing that margin.
 */
#include "material/components/toast.h"

#include "material/components/overlay_host.h"
#include "material/elevation_painter.h"
#include "material/material_icons.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"
#include "overlay_common.h"

#include <colour/colour_ops.h>

#include <QAbstractButton>
#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace material {

namespace {
constexpr int kPadding = 16;
constexpr int kIconSize = 24;
constexpr int kGap = 12;
constexpr int kMinHeight = 64;
constexpr int kCloseSize = 32;
constexpr int kTickMs = 40;        // how often the time-left bar repaints
constexpr int kAccentWidth = 4;    // the minimal style's bar at the start

QImage blurred(const QImage& source, double radius)
{
    if (source.isNull() || radius <= 0)
        return source;
    QGraphicsScene scene;
    // The scene takes ownership of the item and the item of the effect, so both go when the scene
    // leaves this function.
    auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(source));
    auto* effect = new QGraphicsBlurEffect;
    effect->setBlurRadius(radius);
    effect->setBlurHints(QGraphicsBlurEffect::QualityHint);
    item->setGraphicsEffect(effect);
    scene.addItem(item);
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, and the scene is painted over them.
    out.fill(Qt::transparent);
    QPainter p(&out);
    scene.render(&p, QRectF(), QRectF(0, 0, source.width(), source.height()));
    return out;
}

} // namespace

// ----- Toast -----

Toast::Toast(const QString& title, ToastKind kind, ToastLook look, bool blurBehind, QWidget* parent)
    : QWidget(parent), m_title(title), m_kind(kind), m_look(look), m_blur(blurBehind)
{
    setObjectName(QStringLiteral("m3Toast"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(title);
    detail::setAccessibleRole(this, QAccessible::AlertMessage);
    m_close = detail::makeIconAction(QStringLiteral("close"), tr("Close"), this);
    m_close->setObjectName(QStringLiteral("m3ToastClose"));
    m_close->setFixedSize(kCloseSize, kCloseSize);
    // The toast does not delete itself; whoever listens decides, which here is the layer.
    connect(m_close, &QAbstractButton::clicked, this, &Toast::closeRequested);

    m_life = new QTimer(this);
    m_life->setSingleShot(true);
    m_life->setTimerType(Qt::PreciseTimer);
    connect(m_life, &QTimer::timeout, this, [this] {
        // The lifetime is over, so the repainting for the time-left bar can stop.
        m_tick->stop();
        emit closeRequested();
    });
    m_tick = new QTimer(this);
    m_tick->setInterval(kTickMs);
    connect(m_tick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    ThemeSubscriber::attach(this, [this] { restyle(); });
    restyle();
}

void Toast::start()
{
    // Kept apart from the constructor so that the time counts from when the toast is in place.
    // Calling it again gives a full lifetime.
    m_life->start(lifetimeMs);
    m_tick->start();
}

double Toast::remaining() const
{
    // Before start() and after the timeout the timer is inactive, and the time-left bar has no
    // length.
    if (!m_life->isActive())
        return 0;
    return std::clamp(double(m_life->remainingTime()) / lifetimeMs, 0.0, 1.0);
}

void Toast::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    restyle();
}

ToastTheme Toast::effectiveStyle() const
{
    const auto theme = detail::themeOf(this);
    // Worked out at each call, so an override follows theme changes as well.
    return m_override ? m_override(*theme) : theme->toast;
}

QColor Toast::kindColour() const
{
    const ToastTheme s = effectiveStyle();
    switch (m_kind) {
    case ToastKind::success: return s.success;
    case ToastKind::info: return s.info;
    case ToastKind::warning: return s.warning;
    case ToastKind::error: return s.error;
    }
    // Reached only by a value outside the enumeration.
    return s.info;
}

QString Toast::iconName(ToastKind kind)
{
    switch (kind) {
    case ToastKind::success: return QStringLiteral("check_circle");
    case ToastKind::info: return QStringLiteral("info");
    case ToastKind::warning: return QStringLiteral("warning");
    case ToastKind::error: return QStringLiteral("error");
    }
    return QStringLiteral("info");
}

int Toast::shadowMargin() const
{
    // Rounded up so the widget's edge does not cut the shadow.
    return int(std::ceil(ElevationPainter::shadowExtent(effectiveStyle().elevation)));
}

QRectF Toast::containerRect() const
{
    const int m = shadowMargin();
    return QRectF(rect()).adjusted(m, m, -m, -m);
}

namespace {
QColor contentOn(const QColor& fill)
{
    return QColor::fromRgba(colour::onColorFor(fill.rgba()));
}
} // namespace

void Toast::restyle()
{
    // Only the filled look puts content on the kind's colour and needs one chosen to contrast with
    // it; the others use the surface's own.
    const QColor content = m_look == ToastLook::fillColored ? contentOn(kindColour()) : effectiveStyle().onSurface;
    detail::setActionColour(m_close, content);
    updateGeometry();
    update();
}

QSize Toast::sizeHint() const
{
    const int w = int(effectiveStyle().width) + 2 * shadowMargin();
    return QSize(w, heightForWidth(w));
}

int Toast::heightForWidth(int width) const
{
    const ToastTheme s = effectiveStyle();
    const int m = shadowMargin();
    const int iconRoom = m_look == ToastLook::simple ? 0 : kIconSize + kGap;
    // A box 400 wide leaves 400 - 32 - 36 - 32 - 12 = 288 for the title, or 324 in the simple
    // look, which has no icon. The floor of 40 keeps a very narrow toast from measuring with a
    // zero or negative width.
    const int textWidth = std::max(40, width - 2 * m - 2 * kPadding - iconRoom - kCloseSize - kGap);
    const QFontMetrics fm(s.titleStyle.font);
    // The great height lets the title wrap to as many lines as it needs, so the result is its full
    // height.
    const QRect text = fm.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, m_title);
    // A title 20 high needs 52 and gets the minimum of 64; one 40 high needs 72. The time-left bar
    // and the shadow margins come on top.
    return std::max(kMinHeight, text.height() + 2 * kPadding) + int(s.progressHeight) + 2 * m;
}

void Toast::resizeEvent(QResizeEvent*)
{
    const QRectF box = containerRect();
    const double barH = effectiveStyle().progressHeight;
    // Centred in the space above the time-left bar, just as the icon and title are in paintEvent.
    const int y = int(box.top() + (box.height() - barH - kCloseSize) / 2);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int x = rtl ? int(box.left()) + kPadding / 2 : int(box.right()) - kPadding / 2 - kCloseSize;
    m_close->move(x, y);
}

void Toast::paintEvent(QPaintEvent*)
{
    auto* layer = qobject_cast<ToastLayer*>(parentWidget());
    // The layer is taking a picture of the container, and the toast must not paint itself into its
    // own backdrop.
    if (layer && layer->grabbing())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ToastTheme s = effectiveStyle();
    const QColor kc = kindColour();
    const QRectF box = containerRect();
    QPainterPath shape;
    shape.addRoundedRect(box, s.radius, s.radius);

    // The plain raised surface is the default; the looks below replace the fill or add a border.
    QColor fill = detail::raisedSurface(*detail::themeOf(this), s.surface, s.elevation);
    QColor content = s.onSurface;
    QColor border;
    switch (m_look) {
    case ToastLook::fillColored:
        fill = kc;
        content = contentOn(kc);
        break;
    case ToastLook::flatColored:
        fill = QColor::fromRgba(colour::blend(s.surface.rgba(), kc.rgba(), 0.14));
        border = kc;
        break;
    case ToastLook::flat: border = s.outline; break;
    case ToastLook::minimal:
    case ToastLook::simple: break;
    }
    // The backdrop arrives later, from refreshBackdrops, so until then a blurring toast is painted
    // with its ordinary fill.
    if (m_blur && !m_backdrop.isNull()) {
        // What lies behind, blurred, under a see-through container.
        ElevationPainter::paintShadow(&p, box, s.radius, s.elevation, s.shadow, ThemeScope::generationFor(this));
        p.save();
        p.setClipPath(shape);
        p.drawImage(box.topLeft(), m_backdrop);
        p.restore();
        // Multiplied, so a surface that is already see-through becomes more so.
        fill.setAlphaF(fill.alphaF() * 0.72);
        p.fillPath(shape, fill);
    } else {
        ElevationPainter::paint(&p, {box, s.radius, s.elevation, fill, QColor(), s.shadow, ThemeScope::generationFor(this)});
    }
    if (border.isValid()) {
        p.setPen(QPen(border, 1));
        p.setBrush(Qt::NoBrush);
        QPainterPath inner;
        inner.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), s.radius, s.radius);
        p.drawPath(inner);
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto mirrored = [&](QRectF r) {
        // Reflects about the middle of the box: in a box from 0 to 400, a rectangle from 16 to 40
        // moves to 360 to 384.
        if (rtl)
            r.moveLeft(box.left() + box.right() - r.right());
        return r;
    };
    p.save();
    // Keeps the accent and the time-left bar inside the rounded corners.
    p.setClipPath(shape);
    if (m_look == ToastLook::minimal)
        p.fillRect(mirrored(QRectF(box.left(), box.top(), kAccentWidth, box.height())), kc);
    // Time left: a bar along the bottom edge that runs down towards the start.
    const double barH = s.progressHeight;
    const double left = remaining();
    const QColor barColour = m_look == ToastLook::fillColored ? QColor(content.red(), content.green(), content.blue(), 150) : kc;
    p.fillRect(mirrored(QRectF(box.left(), box.bottom() - barH, box.width() * left, barH)), barColour);
    p.restore();

    const double textTop = box.top();
    const double textHeight = box.height() - barH;
    double x = box.left() + kPadding;
    if (m_look != ToastLook::simple) {
        const QRectF icon = mirrored(QRectF(x, textTop + (textHeight - kIconSize) / 2, kIconSize, kIconSize));
        MaterialIcons::paint(&p, icon, iconName(m_kind), m_look == ToastLook::fillColored ? content : kc);
        x += kIconSize + kGap;
    }
    // Ends 52 before the edge, clear of the close button. It is 8 wider than the width
    // heightForWidth measures with above its floor, so the title needs no more lines than were
    // allowed for.
    const QRectF text = mirrored(QRectF(x, textTop, box.right() - kPadding / 2 - kCloseSize - kGap - x, textHeight));
    p.setFont(s.titleStyle.font);
    p.setPen(content);
    // The painter mirrors a leading alignment in right-to-left layouts by itself.
    p.drawText(text, Qt::AlignVCenter | Qt::TextWordWrap | Qt::AlignLeft, m_title);
}

// ----- ToastLayer -----

ToastLayer::ToastLayer(QWidget* container) : QWidget(container), m_container(container)
{
    setObjectName(QStringLiteral("m3ToastLayer"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // The layer sits in no layout, so it learns of the container's size through this filter.
    container->installEventFilter(this);
    hide();
    ThemeSubscriber::attach(this, [this] { relayout(); });
}

ToastLayer* ToastLayer::mount(QWidget* container)
{
    if (!container)
        return nullptr;
    // A second call returns the layer already there, which keeps one column per container.
    if (ToastLayer* existing = on(container))
        return existing;
    auto* layer = new ToastLayer(container);
    if (OverlayHost* host = OverlayHost::on(container))
        host->keepOnTop(layer);
    return layer;
}

ToastLayer* ToastLayer::on(const QWidget* container)
{
    // Only direct children count, so the layer of a nested container is not mistaken for this one.
    return container ? container->findChild<ToastLayer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

Toast* ToastLayer::showToast(const QString& title, ToastKind kind, ToastLook look, bool blurBehind)
{
    auto* toast = new Toast(title, kind, look, blurBehind, this);
    // The layer is the context object, so the connection ends with it.
    connect(toast, &Toast::closeRequested, this, [this, toast] { closeToast(toast); });
    m_toasts.append(toast);
    toast->show();
    show();
    raise();
    relayout();
    // Started last, after the toast is shown and placed, so the setup does not use up its time.
    toast->start();
    emit toastShown(toast);
    return toast;
}

QList<Toast*> ToastLayer::toasts() const
{
    QList<Toast*> out;
    for (const auto& t : m_toasts)
        if (t)
            out.append(t);
    return out;
}

void ToastLayer::closeToast(Toast* toast)
{
    const int index = int(m_toasts.indexOf(toast));
    // A toast may ask more than once, say by its button and then its timer; the second request
    // finds nothing and emits nothing.
    if (index < 0)
        return;
    m_toasts.removeAt(index);
    const QString title = toast->title();
    toast->hide();
    // Deferred because this usually runs inside a signal of that same toast.
    toast->deleteLater();
    relayout();
    emit toastClosed(title);
}

void ToastLayer::relayout()
{
    // Clears the entries of toasts deleted elsewhere, so the loops below can use the pointers
    // unchecked.
    m_toasts.removeAll(QPointer<Toast>());
    if (m_toasts.isEmpty()) {
        hide();
        return;
    }
    const ToastTheme s = detail::themeOf(this)->toast;
    const QRect area = m_container->rect();
    const int margin = int(std::ceil(ElevationPainter::shadowExtent(s.elevation)));
    // Leaves at least 12 on each side of the visible box: a style width of 400 in a container of
    // 360 becomes 336. The margin is added outside that.
    const int width = std::min(int(s.width), area.width() - 24) + 2 * margin;
    QList<int> heights;
    int total = 0;
    for (const auto& t : std::as_const(m_toasts)) {
        heights.append(t->heightForWidth(width));
        // Only visible boxes are summed, because neighbouring widgets overlap by their shadow
        // margins. Two widgets 84 high with margin 10 and spacing 8 give 64 + 64 + 8 + 20 = 156.
        total += heights.back() - 2 * margin;
    }
    total += int(s.spacing) * int(m_toasts.size() - 1) + 2 * margin;
    // When the column is taller than the container, the oldest toasts run off the top, since
    // placing starts from the bottom.
    total = std::min(total, area.height());
    // The column ends ToastTheme::bottomInset above the bottom edge; the newest is lowest.
    // Each toast's widget is its container plus the shadow's margin on every side.
    setGeometry((area.width() - width) / 2, area.height() - int(s.bottomInset) + margin - total, width, total);
    int visualBottom = total - margin;
    // From the newest upwards. In the example above the newest widget is placed at 72 and the
    // older one at 0, so their boxes end up 8 apart.
    for (int i = int(m_toasts.size()) - 1; i >= 0; --i) {
        const int visualTop = visualBottom - (heights[i] - 2 * margin);
        m_toasts[i]->setGeometry(0, visualTop - margin, width, heights[i]);
        visualBottom = visualTop - int(s.spacing);
    }
    raise();
    // Several layouts in one turn of the event loop share a single grab, which runs once the new
    // geometry is set.
    if (!m_backdropQueued) {
        m_backdropQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_backdropQueued = false;
            refreshBackdrops();
        });
    }
}

void ToastLayer::refreshBackdrops()
{
    bool any = false;
    for (const auto& t : std::as_const(m_toasts))
        any = any || (t && t->blursBehind());
    // Grabbing repaints the container, so it is skipped when no toast would use the picture.
    if (!any || !isVisible())
        return;
    // Toast::paintEvent reads this flag, so it must be set around exactly the grab.
    m_grabbing = true;
    const QImage behind = m_container->grab(geometry()).toImage();
    m_grabbing = false;
    const double dpr = behind.devicePixelRatio();
    for (const auto& t : std::as_const(m_toasts)) {
        if (!t || !t->blursBehind())
            continue;
        const int m = int(std::ceil(ElevationPainter::shadowExtent(t->effectiveStyle().elevation)));
        const QRect r = t->geometry().adjusted(m, m, -m, -m);
        // The image is addressed in device pixels while the geometry is logical: at a ratio of 2,
        // the point (10, 20) becomes (20, 40).
        QImage part = behind.copy(QRect(r.topLeft() * dpr, r.size() * dpr));
        part.setDevicePixelRatio(dpr);
        t->setBackdrop(blurred(part, t->effectiveStyle().blurRadius * dpr));
    }
}

bool ToastLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_container && event->type() == QEvent::Resize)
        relayout();
    // The event is only observed, so the container still handles its own resize.
    return false;
}

} // namespace material
