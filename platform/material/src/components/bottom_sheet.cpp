/*
 * Slides a panel up from the bottom of an overlay host, lets it be dragged or dismissed, and draws
 * the pill-shaped handle that goes on it. The sheet does not move itself: setOffset stores how far
 * down it is in a dynamic property and asks the host to lay out again. Drags and slides both go
 * through there. A slide started by animateTo carries a flag, m_closeAfterSlide, that says whether
 * its end reports the dismissal and closes the overlay.
 */
#include "material/components/bottom_sheet.h"

#include "material/components/overlay_host.h"
#include "material/drag_marker.h"
#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"
#include "overlay_common.h"

#include <motion/motion.h>

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <cmath>

namespace material {

namespace {
// Marks a persistent sheet among the host's overlays, so that showPersistent can find and close
// the earlier one.
constexpr char kPersistentProperty[] = "m3persistentSheet";
constexpr double kFlingVelocity = 0.7;   // pixels per ms: a quick flick down closes too
constexpr double kFlingMinDistance = 24; // ... once it has moved this far
} // namespace

BottomSheet::BottomSheet(BottomSheetKind kind, QWidget* content, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("m3BottomSheet"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(kind == BottomSheetKind::modal ? tr("Modal bottom sheet") : tr("Bottom sheet"));
    detail::setAccessibleRole(this, kind == BottomSheetKind::modal ? QAccessible::Dialog : QAccessible::Pane);
    setProperty("m3overlayOffset", 0.0);
    setDraggable(kind != BottomSheetKind::standard);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_slide = new QVariantAnimation(this);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setOffset(v.toDouble()); });
    // Reached only when a slide runs to its end, not when it is stopped. The flag is cleared
    // before the signal goes out, so a value set by a slide that a dismissed handler starts is not
    // overwritten here.
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        if (m_closeAfterSlide) {
            m_closeAfterSlide = false;
            emit dismissed();
            OverlayHost::closeOverlayOf(this);
        }
    });
    // restyle writes the margins of m_layout, so the layout has to exist before this point.
    ThemeSubscriber::attach(this, [this] { restyle(); });
    restyle();
    setContent(content);
}

// Takes over the content in either case: without a host it is deleted and null is returned, and
// onClosed is not called; otherwise it becomes a child of the sheet.
BottomSheet* BottomSheet::showModal(QWidget* anchor, QWidget* content, std::function<void()> onClosed)
{
    OverlayHost* host = OverlayHost::request(anchor, "modal bottom sheet");
    if (!host) {
        delete content;
        return nullptr;
    }
    auto* sheet = new BottomSheet(BottomSheetKind::modal, content);
    OverlayOptions options;
    options.placement = OverlayPlacement::bottom;
    options.maxWidth = sheet->effectiveStyle().maxWidth;
    options.barrierColour = sheet->effectiveStyle().scrim;
    options.owner = anchor;
    options.onClosed = [fn = std::move(onClosed)](const QVariant&) {
        if (fn)
            fn();
    };
    host->open(sheet, options);
    // The height is read after open, once the host has had the chance to size the sheet. A sheet
    // 400 tall then starts at offset 400, fully below the edge, and slides to 0.
    sheet->m_offset = sheet->height();
    sheet->animateTo(0, false);
    return sheet;
}

BottomSheet* BottomSheet::showPersistent(QWidget* anchor, QWidget* content, std::function<void()> onClosed)
{
    OverlayHost* host = OverlayHost::request(anchor, "bottom sheet");
    if (!host) {
        delete content;
        return nullptr;
    }
    // One slot: a new persistent sheet replaces the one shown.
    for (QWidget* w : host->overlays())
        if (w->property(kPersistentProperty).toBool())
            host->close(w);
    auto* sheet = new BottomSheet(BottomSheetKind::persistent, content);
    sheet->setProperty(kPersistentProperty, true);
    OverlayOptions options;
    // The page stays usable beside a persistent sheet, so no barrier colour is given here, unlike
    // in showModal.
    options.modal = false;
    options.placement = OverlayPlacement::bottom;
    options.maxWidth = sheet->effectiveStyle().maxWidth;
    options.onClosed = [fn = std::move(onClosed)](const QVariant&) {
        if (fn)
            fn();
    };
    host->open(sheet, options);
    sheet->m_offset = sheet->height();
    sheet->animateTo(0, false);
    return sheet;
}

void BottomSheet::setDraggable(bool draggable)
{
    m_draggable = draggable;
    // The sheet follows drags by itself; the page's drag-to-scroll leaves it alone.
    setOwnsDrag(this, draggable);
    // Focus goes together with dragging, because Escape and Down dismiss the sheet only while it
    // is draggable.
    setFocusPolicy(draggable ? Qt::StrongFocus : Qt::NoFocus);
}

void BottomSheet::setContent(QWidget* content)
{
    if (m_content == content)
        return;
    // deleteLater lets the old content finish a signal or event handler of its own that may have
    // led to this call.
    if (m_content)
        m_content->deleteLater();
    m_content = content;
    if (content)
        m_layout->addWidget(content);
    updateGeometry();
}

void BottomSheet::dismiss()
{
    // Without a host there is no overlay to close, so the call has no effect and sends no
    // dismissed signal.
    if (!OverlayHost::on(parentWidget()))
        return;
    animateTo(height(), true);
}

void BottomSheet::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    restyle();
}

BottomSheetTheme BottomSheet::effectiveStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_override ? m_override(*theme) : theme->bottomSheet;
}

QColor BottomSheet::surfaceColour() const
{
    const BottomSheetTheme s = effectiveStyle();
    return m_kind == BottomSheetKind::modal ? s.modalBackground : s.background;
}

double BottomSheet::elevation() const
{
    const BottomSheetTheme s = effectiveStyle();
    return m_kind == BottomSheetKind::modal ? s.modalElevation : s.elevation;
}

int BottomSheet::shadowMargin() const
{
    return int(std::ceil(ElevationPainter::shadowExtent(elevation())));
}

void BottomSheet::restyle()
{
    // The shadow is painted inside the widget, above the container, and this margin keeps the
    // content below it. The size methods add the same margin to the content's height.
    m_layout->setContentsMargins(0, shadowMargin(), 0, 0);
    updateGeometry();
    update();
}

QSize BottomSheet::sizeHint() const
{
    // Without content the sheet asks for 320 by 150 plus the shadow margin. A minimum size set on
    // the content wins over a smaller hint.
    const QSize c = m_content ? m_content->sizeHint().expandedTo(m_content->minimumSize()) : QSize(320, 150);
    return QSize(std::max(c.width(), 320), c.height() + shadowMargin());
}

QSize BottomSheet::minimumSizeHint() const
{
    const QSize c = m_content ? m_content->minimumSizeHint().expandedTo(m_content->minimumSize()) : QSize(0, 0);
    return QSize(c.width(), c.height() + shadowMargin());
}

bool BottomSheet::hasHeightForWidth() const
{
    return m_content && m_content->hasHeightForWidth();
}

int BottomSheet::heightForWidth(int width) const
{
    if (!m_content)
        return 150 + shadowMargin();
    // A minimum set on the content still counts: if it needs 90 at this width but has a minimum
    // height of 120, the result is 120 plus the shadow margin.
    return std::max(m_content->heightForWidth(width), m_content->minimumHeight()) + shadowMargin();
}

void BottomSheet::setOffset(double offset)
{
    // Zero is fully up and the sheet's height is fully down. A drag above the top is held at 0,
    // while there is no limit downwards.
    m_offset = std::max(0.0, offset);
    // Set before the host lays out again, so that the new value is in place by then.
    setProperty("m3overlayOffset", m_offset);
    if (OverlayHost* host = OverlayHost::on(parentWidget()))
        host->relayout();
}

void BottomSheet::animateTo(double offset, bool thenClose)
{
    // stop emits no finished signal, so a closing slide that is cut short does not close the
    // sheet. The flag below then belongs to the new slide alone.
    m_slide->stop();
    m_closeAfterSlide = thenClose;
    const int ms = motion::duration(slideMs);
    // With no duration there is no animation whose end could do the closing, so the same steps run
    // here in the same order: clear the flag, send the signal, close the overlay.
    if (ms == 0) {
        setOffset(offset);
        if (thenClose) {
            m_closeAfterSlide = false;
            emit dismissed();
            OverlayHost::closeOverlayOf(this);
        }
        return;
    }
    // The slide starts from the present offset, which after a drag or an interrupted slide can lie
    // anywhere between the two ends.
    m_slide->setStartValue(m_offset);
    m_slide->setEndValue(offset);
    m_slide->setDuration(ms);
    m_slide->start();
}

void BottomSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const BottomSheetTheme s = effectiveStyle();
    const int m = shadowMargin();
    // Rounded top corners only: the container runs on past the bottom edge.
    const QRectF box(0, m, width(), height() - m + s.radius + 1);
    // The box ends s.radius + 1 below the widget, so this clip cuts off its lower rounded corners
    // and leaves a straight bottom edge.
    p.setClipRect(QRectF(0, 0, width(), height()));
    const QColor surface = detail::raisedSurface(*detail::themeOf(this), surfaceColour(), elevation());
    ElevationPainter::paint(&p, {box, s.radius, elevation(), surface, s.surfaceTint, s.shadow,
                                 ThemeScope::generationFor(this)});
    // The ring appears only for focus that came by Tab, and only while the keys can dismiss the
    // sheet.
    if (hasFocus() && m_keyboardFocus && isDraggable()) {
        QPainterPath ring;
        ring.addRoundedRect(box.adjusted(focusring::gap, focusring::gap, -focusring::gap, -focusring::gap), s.radius, s.radius);
        focusring::paint(&p, ring, *detail::themeOf(this));
    }
}

void BottomSheet::mousePressEvent(QMouseEvent* e)
{
    if (!isDraggable() || e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Taking hold of the sheet halts any slide, a closing one too. The release then decides anew
    // where it goes.
    m_slide->stop();
    m_dragging = true;
    setDragging(this, true);
    // Global coordinates are needed because the sheet moves with the pointer; positions relative
    // to the sheet would shift during the drag.
    m_pressY = e->globalPosition().y();
    m_lastY = m_pressY;
    m_pressOffset = m_offset;
    m_lastMoveMs = QDateTime::currentMSecsSinceEpoch();
    m_velocity = 0;
    e->accept();
}

void BottomSheet::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_dragging)
        return;
    const double y = e->globalPosition().y();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Velocity over at least 10 ms, so two events in a row do not read as a flick.
    if (now - m_lastMoveMs >= 10) {
        // Positive means downwards, so an upward flick cannot close the sheet. Moving 12 pixels
        // down in 15 ms gives 0.8, which is above kFlingVelocity. When events come closer together
        // than 10 ms, m_lastY stays put and their distance counts in the next measurement.
        m_velocity = (y - m_lastY) / double(now - m_lastMoveMs);
        m_lastY = y;
        m_lastMoveMs = now;
    }
    // Measured from the press and not added up step by step, so a pull beyond the top, which is
    // clamped, does not leave the sheet out of line with the pointer afterwards.
    setOffset(m_pressOffset + (y - m_pressY));
    e->accept();
}

void BottomSheet::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    setDragging(this, false);
    // Either a long way down or a flick closes. At a speed of 0.8 a sheet 30 pixels down closes;
    // one only 10 pixels down has not passed kFlingMinDistance and is judged by closeFraction
    // alone.
    const bool close = m_offset > height() * closeFraction || (m_velocity > kFlingVelocity && m_offset > kFlingMinDistance);
    animateTo(close ? height() : 0, close);
    e->accept();
}

void BottomSheet::focusInEvent(QFocusEvent* e)
{
    // A click on the sheet also gives it focus, but only focus reached by Tab shows the ring.
    m_keyboardFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(e);
}

void BottomSheet::focusOutEvent(QFocusEvent* e)
{
    m_keyboardFocus = false;
    update();
    QWidget::focusOutEvent(e);
}

void BottomSheet::keyPressEvent(QKeyEvent* e)
{
    // The keyboard's way of dragging it down.
    if (isDraggable() && (e->key() == Qt::Key_Escape || (e->key() == Qt::Key_Down && e->modifiers() == Qt::NoModifier))) {
        dismiss();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// ----- BottomSheetHandle -----

BottomSheetHandle::BottomSheetHandle(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("m3BottomSheetHandle"));
    setAccessibleName(tr("Drag handle"));
    detail::setAccessibleRole(this, QAccessible::Grip);
    // Starts as a plain grip outside the Tab order; setClosesSheet turns it into a button.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(tapHeight);
    ThemeSubscriber::attach(this);
}

// Focus policy, name and role change together, so that what a screen reader announces matches what
// the keys do.
void BottomSheetHandle::setClosesSheet(bool closes)
{
    m_closes = closes;
    setFocusPolicy(closes ? Qt::StrongFocus : Qt::NoFocus);
    setAccessibleName(closes ? tr("Close sheet") : tr("Drag handle"));
    detail::setAccessibleRole(this, closes ? QAccessible::Button : QAccessible::Grip);
}

// Looks up the parent chain for the nearest BottomSheet and dismisses that, which gives it its
// slide. A handle that is in no such sheet closes the overlay around it directly. The activated
// signal goes out first, before the closing begins.
void BottomSheetHandle::activate()
{
    if (!m_closes)
        return;
    emit activated();
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* sheet = qobject_cast<BottomSheet*>(w)) {
            sheet->dismiss();
            return;
        }
    OverlayHost::closeOverlayOf(this);
}

void BottomSheetHandle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto theme = detail::themeOf(this);
    const QRectF pill((width() - pillWidth) / 2.0, (height() - pillHeight) / 2.0, pillWidth, pillHeight);
    QColor colour = theme->colors(Role::primary);
    colour.setAlpha(pillAlpha);
    // A radius of half the height gives the pill its fully round ends.
    ElevationPainter::paint(&p, {pill, pillHeight / 2.0, 1, colour, QColor(), theme->colors(Role::shadow),
                                 ThemeScope::generationFor(this)});
    if (m_keyboardFocus) {
        QPainterPath ring;
        ring.addRoundedRect(pill.adjusted(-focusring::gap, -focusring::gap, focusring::gap, focusring::gap),
                            pillHeight, pillHeight);
        focusring::paint(&p, ring, *theme);
    }
}

void BottomSheetHandle::mouseReleaseEvent(QMouseEvent* e)
{
    // A release outside the handle does not count, so a press can be called off by moving away
    // first.
    if (m_closes && rect().contains(e->position().toPoint()))
        activate();
    QWidget::mouseReleaseEvent(e);
}

void BottomSheetHandle::keyPressEvent(QKeyEvent* e)
{
    if (m_closes && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        activate();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void BottomSheetHandle::focusInEvent(QFocusEvent* e)
{
    m_keyboardFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(e);
}

void BottomSheetHandle::focusOutEvent(QFocusEvent* e)
{
    m_keyboardFocus = false;
    update();
    QWidget::focusOutEvent(e);
}

} // namespace material
