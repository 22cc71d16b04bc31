#include "material/material_style.h"

#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/state_layer.h"
#include "material/theme_host.h"
#include "shape_cache.h"
#include "style_theme.h"

#include <motion/motion.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QStaticText>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace material {
namespace {

using detail::ButtonKind;
using detail::ButtonTokens;
using detail::Tokens;
using detail::ShapeCache;
using detail::ShapeKey;
using detail::keyColour;

// Tags of the shapes kept by ShapeCache, one per painting routine.
enum ShapeKind : int { kFillRounded = 1, kStrokeRounded, kField, kCheckMark, kRadioMark, kSliderThumb };

constexpr char kInkName[] = "m3ink";
constexpr double kButtonInset = 4;    // room around a button's container for its focus ring
constexpr double kToggleTarget = 40;  // state-layer circle of check boxes and radios
constexpr double kCheckSize = 18;
constexpr double kRadioSize = 20;
constexpr double kThumbSize = 20;
constexpr double kTabIconHeight = 64;

QColor alpha(const QColor& c, double a) { return StateLayer::withOpacity(c, a); }

constexpr char kKeyboardFocusProperty[] = "m3keyboardFocus";

// Focus shows (ring and focus layer) only when it came from the keyboard; the event filter
// notes how each polished widget got its focus.
bool keyboardFocus(const QStyleOption* o, const QWidget* w = nullptr)
{
    if (!(o->state & QStyle::State_HasFocus))
        return false;
    if (o->state & QStyle::State_KeyboardFocusChange)
        return true;
    return w && w->property(kKeyboardFocusProperty).toBool();
}

InteractionState stateOf(const QStyleOption* o, const QWidget* w = nullptr)
{
    InteractionState s;
    s.disabled = !(o->state & QStyle::State_Enabled);
    s.hovered = (o->state & QStyle::State_MouseOver) != 0;
    s.focused = keyboardFocus(o, w);
    s.pressed = (o->state & QStyle::State_Sunken) != 0;
    s.checked = (o->state & QStyle::State_On) != 0;
    return s;
}

const InkRipple* inkOf(const QWidget* w)
{
    return w ? w->findChild<InkRipple*>(QString::fromLatin1(kInkName), Qt::FindDirectChildrenOnly) : nullptr;
}

QPainterPath roundedPath(const QRectF& r, double radius)
{
    QPainterPath p;
    radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2.0);
    p.addRoundedRect(r, radius, radius);
    return p;
}

// p->fillPath(roundedPath(r, radius), c), served from the shape cache.
void fillRounded(QPainter* p, const QRectF& r, double radius, const QColor& c)
{
    ShapeCache::paint(p, r, {kFillRounded, {radius}, {keyColour(c)}},
                      [&](QPainter* q) { q->fillPath(roundedPath(r, radius), c); });
}

// An antialiased outline of roundedPath(r, radius), served from the shape cache.
void strokeRounded(QPainter* p, const QRectF& r, double radius, const QColor& c, double width)
{
    const double m = width / 2 + 1;
    ShapeCache::paint(p, r.adjusted(-m, -m, m, m), {kStrokeRounded, {radius, width, r.width(), r.height()}, {keyColour(c)}},
                      [&](QPainter* q) {
                          q->setPen(QPen(c, width));
                          q->setBrush(Qt::NoBrush);
                          q->drawPath(roundedPath(r, radius));
                      });
}

void drawFocusRing(QPainter* p, const Tokens& t, const QPainterPath& shape)
{
    focusring::paint(p, shape, t.focusRing, t.focusRingWidth);
}

ButtonKind kindOf(const QWidget* w, const QStyleOption* o)
{
    if (w) {
        const QByteArray k = w->property(MaterialStyle::kindProperty).toByteArray();
        if (k == "filled")
            return ButtonKind::filled;
        if (k == "tonal")
            return ButtonKind::tonal;
        if (k == "outlined")
            return ButtonKind::outlined;
        if (k == "text")
            return ButtonKind::text;
        if (k == "elevated")
            return ButtonKind::elevated;
    }
    if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o)) {
        if (b->features & QStyleOptionButton::Flat)
            return ButtonKind::text;
        if (b->features & QStyleOptionButton::DefaultButton)
            return ButtonKind::filled;
    }
    if (w && qobject_cast<const QDialogButtonBox*>(w->parentWidget()))
        return ButtonKind::text;
    return ButtonKind::elevated;
}

// Container rectangle of a push button inside its (taller) interactive rectangle.
QRectF buttonContainer(const QRect& r, const Tokens& t, const ButtonTokens& b)
{
    const double visual = std::max(20.0, b.height + t.densityStep());
    const double h = std::min<double>(r.height() - 2 * 1.0, visual);
    const QRectF full = QRectF(r).adjusted(kButtonInset, 0, -kButtonInset, 0);
    return QRectF(full.left(), r.top() + (r.height() - h) / 2.0, full.width(), h);
}

QString materialIconName(const QIcon& icon)
{
    const QString n = icon.name();
    return n.startsWith(QLatin1String("material:")) ? n.mid(9) : QString();
}

// Paints an icon; our Material icons take `colour`, other icons keep their own colours.
void drawIcon(QPainter* p, const QRect& r, const QIcon& icon, const QColor& colour, bool enabled, bool rtl,
              const QWidget* w)
{
    if (icon.isNull() || r.isEmpty())
        return;
    const QString name = materialIconName(icon);
    if (!name.isEmpty()) {
        MaterialIcons::paint(p, r, name, colour, rtl && MaterialIcons::mirrorsInRtl(name));
        return;
    }
    const double dpr = w ? w->devicePixelRatioF() : p->device()->devicePixelRatioF();
    const QPixmap pm = icon.pixmap(r.size(), dpr, enabled ? QIcon::Normal : QIcon::Disabled);
    p->drawPixmap(r, pm);
}

const QColor& fieldBorderColour(const Tokens& t, const InteractionState& s, bool focused)
{
    if (focused)
        return t.field.focusedBorder;
    if (s.hovered)
        return t.field.hoverBorder;
    return t.field.border;
}

// The text field look shared by line edits and combo boxes.
void drawField(QPainter* p, const Tokens& t, const QRectF& rect, const QStyleOption* o, bool focused)
{
    const auto& f = t.field;
    const InteractionState s = stateOf(o);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::clamp(f.radius, 0.0, std::min(r.width(), r.height()) / 2.0);
    QColor fill;
    if (f.filled) {
        fill = s.hovered ? f.hoverFill : f.fill;
        if (s.disabled)
            fill = alpha(t.onSurface, 0.04);
    }
    const bool hasBorder = focused ? f.focusedHasBorder : f.unfocusedHasBorder;
    QColor colour;
    double width = 0;
    if (hasBorder) {
        colour = s.disabled ? f.disabledBorder : fieldBorderColour(t, s, focused);
        width = focused ? f.focusedBorderWidth : f.borderWidth;
    }
    const ShapeKey key{kField, {radius, width, f.outline ? 1.0 : 0.0, f.filled ? 1.0 : 0.0, hasBorder ? 1.0 : 0.0},
                       {keyColour(fill), keyColour(colour)}};
    ShapeCache::paint(p, rect, key, [&](QPainter* q) {
        QPainterPath shape;
        if (f.outline) {
            shape.addRoundedRect(r, radius, radius);
        } else {
            // Underlined fields round their top corners only.
            shape.moveTo(r.bottomLeft());
            shape.lineTo(r.left(), r.top() + radius);
            shape.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
            shape.lineTo(r.right() - radius, r.top());
            shape.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
            shape.lineTo(r.bottomRight());
            shape.closeSubpath();
        }
        if (f.filled)
            q->fillPath(shape, fill);
        if (hasBorder) {
            if (f.outline) {
                const double inset = width / 2.0;
                q->setPen(QPen(colour, width));
                q->setBrush(Qt::NoBrush);
                q->drawPath(roundedPath(QRectF(rect).adjusted(inset, inset, -inset, -inset), radius));
            } else {
                q->fillRect(QRectF(rect.left(), rect.bottom() - width, rect.width(), width), colour);
            }
        }
    });
    p->restore();
}

// Single-line labels repeat across repaints, and shaping them is the largest cost of a
// window's repaint: their laid-out glyphs are kept and drawn again as static text.
QString withoutMnemonic(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out.append(text[i]);
    }
    return out;
}

struct TextKey {
    QString text;
    QFont font;
    bool operator==(const TextKey& o) const { return text == o.text && font == o.font; }
};
size_t qHash(const TextKey& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.font); }

const QStaticText& staticText(const QString& text, const QFont& font)
{
    static QHash<TextKey, QStaticText> cache;
    TextKey key{text, font};
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    if (cache.size() > 4096)
        cache.clear();
    QStaticText st(text);
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    st.prepare(QTransform(), font);
    return *cache.insert(std::move(key), st);
}

// Width of a label as drawText() would lay it out.
int labelWidth(const QString& text, const QFont& font)
{
    return int(std::ceil(staticText(withoutMnemonic(text), font).size().width()));
}

// Draws one line of text aligned in `r` (horizontal and vertical flags of `align`).
void drawLabel(QPainter* p, const QRect& r, int align, const QString& text)
{
    if (text.isEmpty())
        return;
    const QString plain = withoutMnemonic(text);
    if (plain.contains(QLatin1Char('\n'))) {
        p->drawText(r, align, plain);
        return;
    }
    const QStaticText& st = staticText(plain, p->font());
    const QSizeF size = st.size();
    if (size.width() > r.width() + 0.5) {
        // Too long: elide, which static text cannot do.
        p->drawText(r, align & ~Qt::TextShowMnemonic, QFontMetrics(p->font()).elidedText(plain, Qt::ElideRight, r.width()));
        return;
    }
    double x = r.left();
    if (align & Qt::AlignRight)
        x = r.right() + 1 - size.width();
    else if (align & Qt::AlignHCenter)
        x = r.left() + (r.width() - size.width()) / 2.0;
    double y = r.top();
    if (align & Qt::AlignBottom)
        y = r.bottom() + 1 - size.height();
    else if (align & Qt::AlignVCenter)
        y = r.top() + (r.height() - size.height()) / 2.0;
    p->drawStaticText(QPointF(std::round(x), std::round(y)), st);
}

int tokensTooltipShow(const QWidget* w) { return detail::tokensFor(w)->tooltipShowMs; }

// Frameless line edits (inside our own components) keep no field look and no padding.
bool framedLineEdit(const QWidget* w)
{
    const auto* le = qobject_cast<const QLineEdit*>(w);
    return !le || le->hasFrame();
}

bool isInkTarget(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) != nullptr;
}

} // namespace

namespace {

// Whether two themes give stock widgets different sizes, so layouts must be redone.
bool metricsDiffer(const Tokens& a, const Tokens& b)
{
    auto button = [](const ButtonTokens& x, const ButtonTokens& y) {
        return x.height != y.height || x.paddingH != y.paddingH || x.minWidth != y.minWidth;
    };
    return a.densityH != b.densityH || a.densityV != b.densityV || a.paddedTapTarget != b.paddedTapTarget
           || button(a.elevated, b.elevated) || button(a.filled, b.filled) || button(a.tonal, b.tonal)
           || button(a.outlined, b.outlined) || button(a.textButton, b.textButton) || a.field.height != b.field.height
           || a.field.dense != b.field.dense || a.field.paddingH != b.field.paddingH || a.menuItemHeight != b.menuItemHeight
           || a.menuItemPaddingH != b.menuItemPaddingH || a.menuPadding != b.menuPadding || a.tabHeight != b.tabHeight
           || a.scrollBarThickness != b.scrollBarThickness || a.scrollThumbMin != b.scrollThumbMin;
}

} // namespace

MaterialStyle::MaterialStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("material"));
    MaterialIcons::ensureFont();
    // A new theme may change only shapes or sizes, which reach no widget as a palette change:
    // repaint everything, and redo layouts when sizes changed.
    auto last = std::make_shared<std::shared_ptr<const Tokens>>(detail::tokensFor(nullptr));
    connect(&ThemeHost::instance(), &ThemeHost::themeChanged, this, [last] {
        auto now = detail::tokensFor(nullptr);
        const bool relayout = !*last || metricsDiffer(**last, *now);
        *last = now;
        for (QWidget* w : QApplication::allWidgets()) {
            if (relayout) {
                // The event widgets take as "the style's metrics changed": cached size hints go.
                QEvent styleChange(QEvent::StyleChange);
                QCoreApplication::sendEvent(w, &styleChange);
                w->updateGeometry();
            }
            w->update();
        }
    });
}

MaterialStyle::~MaterialStyle() = default;

QPalette MaterialStyle::standardPalette() const
{
    const auto theme = ThemeHost::current();
    return theme ? paletteFor(*theme) : QProxyStyle::standardPalette();
}

void MaterialStyle::polish(QWidget* w)
{
    QProxyStyle::polish(w);
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w)
        || qobject_cast<QTabBar*>(w) || qobject_cast<QLineEdit*>(w))
        w->setAttribute(Qt::WA_Hover, true);
    if (auto* view = qobject_cast<QAbstractItemView*>(w))
        view->viewport()->setAttribute(Qt::WA_Hover, true);
    if (qobject_cast<QMenu*>(w) || w->inherits("QComboBoxPrivateContainer") || w->inherits("QTipLabel"))
        w->setAttribute(Qt::WA_TranslucentBackground, true);  // rounded corners
    w->installEventFilter(this);
}

void MaterialStyle::unpolish(QWidget* w)
{
    w->removeEventFilter(this);
    if (auto* ink = w->findChild<InkRipple*>(QString::fromLatin1(kInkName), Qt::FindDirectChildrenOnly))
        delete ink;
    if (qobject_cast<QMenu*>(w) || w->inherits("QComboBoxPrivateContainer") || w->inherits("QTipLabel"))
        w->setAttribute(Qt::WA_TranslucentBackground, false);
    QProxyStyle::unpolish(w);
}

bool MaterialStyle::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::ToolTip: {
        // Tooltips stay up for the theme's show duration unless the widget sets its own.
        auto* he = static_cast<QHelpEvent*>(event);
        if (w->toolTip().isEmpty())
            return false;
        const int ms = w->toolTipDuration() > 0 ? w->toolTipDuration() : tokensTooltipShow(w);
        QToolTip::showText(he->globalPos(), w->toolTip(), w, QRect(), ms);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton || !isInkTarget(w) || !w->isEnabled())
            break;
        auto* ink = w->findChild<InkRipple*>(QString::fromLatin1(kInkName), Qt::FindDirectChildrenOnly);
        if (!ink) {
            ink = new InkRipple(w);
            ink->setObjectName(QString::fromLatin1(kInkName));
        }
        ink->setKind(detail::tokensFor(w)->splash);
        QPointF centre = me->position();
        QRectF bounds = w->rect();
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(w);
            const QRect ind = subElementRect(qobject_cast<QCheckBox*>(w) ? SE_CheckBoxIndicator : SE_RadioButtonIndicator, &opt, w);
            centre = ind.center();
            bounds = QRectF(centre.x() - kToggleTarget / 2, centre.y() - kToggleTarget / 2, kToggleTarget, kToggleTarget);
        }
        ink->press(centre, bounds);
        break;
    }
    case QEvent::Show:
        // An aligned drop-down is exactly as wide as its field and starts at its edge.
        if (w->inherits("QComboBoxPrivateContainer") && detail::tokensFor(w)->alignedDropdown) {
            if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget())) {
                QRect g = w->geometry();
                g.setWidth(combo->width());
                g.moveLeft(combo->mapToGlobal(QPoint(0, 0)).x());
                w->setGeometry(g);
            }
        }
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        w->setProperty(kKeyboardFocusProperty, r == Qt::TabFocusReason || r == Qt::BacktabFocusReason
                                                   || r == Qt::ShortcutFocusReason);
        break;
    }
    case QEvent::FocusOut:
        w->setProperty(kKeyboardFocusProperty, QVariant());
        if (auto* ink = w->findChild<InkRipple*>(QString::fromLatin1(kInkName), Qt::FindDirectChildrenOnly))
            ink->release();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
        if (auto* ink = w->findChild<InkRipple*>(QString::fromLatin1(kInkName), Qt::FindDirectChildrenOnly))
            ink->release();
        break;
    default:
        break;
    }
    return false;
}

int MaterialStyle::pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    switch (m) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return int(kCheckSize);
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return int(kRadioSize);
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 4;
    case PM_SliderLength:
    case PM_SliderControlThickness:
        return int(kThumbSize);
    case PM_SliderThickness:
        return int(std::max(kToggleTarget + t->densityStep(), t->minTapSize()));
    case PM_ScrollBarExtent:
        return int(t->scrollBarThickness + 4);
    case PM_ScrollBarSliderMin:
        return int(t->scrollThumbMin);
    case PM_MenuPanelWidth:
    case PM_MenuHMargin:
    case PM_MenuDesktopFrameWidth:
        return 0;
    case PM_MenuVMargin:
        return int(t->menuPadding.top());
    case PM_SubMenuOverlap:
        return 0;
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
    case PM_TabBarBaseOverlap:
        return 0;
    case PM_TabBarBaseHeight:
        return 1;
    case PM_ToolTipLabelFrameWidth:
        return 6;
    case PM_DefaultFrameWidth:
        if (qobject_cast<const QLineEdit*>(w))
            return 0;  // the field's padding comes from its content rectangle
        break;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 0;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(m, o, w);
}

QIcon MaterialStyle::standardIcon(StandardPixmap sp, const QStyleOption* o, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    struct Entry {
        StandardPixmap sp;
        const char* name;
        QColor Tokens::*colour;
    };
    static const Entry kIcons[] = {
        {SP_MessageBoxInformation, "info", &Tokens::primary},
        {SP_MessageBoxWarning, "warning", &Tokens::tertiary},
        {SP_MessageBoxCritical, "error", &Tokens::error},
        {SP_MessageBoxQuestion, "help", &Tokens::primary},
        {SP_DialogOkButton, "check", &Tokens::primary},
        {SP_DialogApplyButton, "check", &Tokens::primary},
        {SP_DialogYesButton, "check", &Tokens::primary},
        {SP_DialogCancelButton, "close", &Tokens::primary},
        {SP_DialogNoButton, "close", &Tokens::primary},
        {SP_DialogCloseButton, "close", &Tokens::primary},
        {SP_DialogSaveButton, "save", &Tokens::primary},
        {SP_DialogDiscardButton, "delete", &Tokens::primary},
        {SP_DialogResetButton, "restart_alt", &Tokens::primary},
        {SP_DialogHelpButton, "help", &Tokens::primary},
        {SP_ArrowBack, "arrow_back", &Tokens::onSurfaceVariant},
        {SP_ArrowForward, "arrow_forward", &Tokens::onSurfaceVariant},
        {SP_ArrowUp, "arrow_upward", &Tokens::onSurfaceVariant},
        {SP_ArrowDown, "arrow_downward", &Tokens::onSurfaceVariant},
        {SP_ArrowLeft, "arrow_back", &Tokens::onSurfaceVariant},
        {SP_ArrowRight, "arrow_forward", &Tokens::onSurfaceVariant},
        {SP_BrowserReload, "refresh", &Tokens::onSurfaceVariant},
        {SP_TrashIcon, "delete", &Tokens::onSurfaceVariant},
        {SP_DirIcon, "folder", &Tokens::onSurfaceVariant},
        {SP_FileIcon, "description", &Tokens::onSurfaceVariant},
        {SP_TitleBarCloseButton, "close", &Tokens::onSurfaceVariant},
        {SP_LineEditClearButton, "cancel", &Tokens::onSurfaceVariant},
    };
    if (MaterialIcons::fontAvailable()) {
        for (const Entry& e : kIcons)
            if (e.sp == sp)
                return MaterialIcons::icon(QString::fromLatin1(e.name), (*t).*e.colour);
    }
    return QProxyStyle::standardIcon(sp, o, w);
}

int MaterialStyle::styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const
{
    switch (h) {
    case SH_ToolTip_WakeUpDelay:
        return detail::tokensFor(w)->tooltipWaitMs;
    case SH_ComboBox_Popup:
        // An aligned drop-down opens below the field, as wide as it; otherwise as a menu.
        return detail::tokensFor(w)->alignedDropdown ? 0 : 1;
    case SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
    case SH_Slider_PageSetButtons:
        return Qt::NoButton;
    case SH_EtchDisabledText:
    case SH_DitherDisabledText:
        return 0;
    case SH_Menu_Scrollable:
        return 1;
    case SH_Table_GridLineColor:
        return int(detail::tokensFor(w)->outlineVariant.rgba());
    default:
        break;
    }
    return QProxyStyle::styleHint(h, o, w, r);
}

QSize MaterialStyle::sizeFromContents(ContentsType type, const QStyleOption* o, const QSize& size, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    switch (type) {
    case CT_PushButton: {
        const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
        const ButtonTokens& bt = t->button(kindOf(w, o));
        double width = size.width() + 2 * std::max(0.0, bt.paddingH + t->densityH * 2);
        if (b && !b->icon.isNull() && !b->text.isEmpty())
            width -= bt.paddingH / 3.0;  // icon buttons use a smaller leading padding
        if (b && (b->features & QStyleOptionButton::HasMenu))
            width += 24;
        width = std::max(width, bt.minWidth) + 2 * kButtonInset;
        const double visual = bt.height + t->densityStep();
        const double height = std::max({visual, t->minTapSize(), double(size.height())});
        return QSize(int(std::ceil(width)), int(std::ceil(height)));
    }
    case CT_CheckBox:
    case CT_RadioButton: {
        const double height = std::max({kToggleTarget + t->densityStep(), t->minTapSize(), double(size.height())});
        // `size` is the label's own size; the indicator's 40 px target and the gap come before it.
        const double width = kToggleTarget + (size.width() > 0 ? 4 + size.width() + 2 : 0);
        return QSize(int(std::ceil(width)), int(std::ceil(height)));
    }
    case CT_LineEdit: {
        if (!framedLineEdit(w))
            return size;
        const double h = std::max((t->field.dense ? 48.0 : t->field.height) + t->densityStep(), double(size.height()));
        return QSize(int(size.width() + 2 * t->field.paddingH), int(std::ceil(h)));
    }
    case CT_SpinBox: {
        const double h = std::max((t->field.dense ? 48.0 : t->field.height) + t->densityStep(), double(size.height()));
        return QSize(int(size.width() + t->field.paddingH + 8 + 28 + 4), int(std::ceil(h)));
    }
    case CT_ComboBox: {
        const double h = std::max((t->field.dense ? 48.0 : t->field.height) + t->densityStep(), double(size.height()));
        return QSize(int(size.width() + 2 * t->field.paddingH + 24 + 8), int(std::ceil(h)));
    }
    case CT_MenuItem: {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (mi && mi->menuItemType == QStyleOptionMenuItem::Separator)
            return QSize(size.width(), 17);
        const double h = std::max(t->menuItemHeight + t->densityStep(), double(size.height()));
        int width = size.width() + 24;  // 12 on each side
        if (mi && (mi->checkType != QStyleOptionMenuItem::NotCheckable || mi->menuHasCheckableItems))
            width += 24 + 12;
        if (mi && !mi->icon.isNull())
            width += 24 + 12;
        if (mi && mi->text.contains(QLatin1Char('\t')))
            width += 24;
        if (mi && mi->menuItemType == QStyleOptionMenuItem::SubMenu)
            width += 24 + 12;
        return QSize(std::max(width, 112), int(std::ceil(h)));
    }
    case CT_TabBarTab: {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(o);
        if (tab && tab->shape != QTabBar::RoundedNorth && tab->shape != QTabBar::TriangularNorth
            && tab->shape != QTabBar::RoundedSouth && tab->shape != QTabBar::TriangularSouth)
            break;  // side tabs keep Fusion's geometry
        const bool icon = tab && !tab->icon.isNull();
        const double h = (icon && tab && !tab->text.isEmpty() ? kTabIconHeight : t->tabHeight) + t->densityStep();
        const QFontMetrics fm = o->fontMetrics;
        const int textW = tab ? fm.horizontalAdvance(tab->text) : size.width();
        const int iconW = icon && tab->text.isEmpty() ? 24 : 0;
        // `size` already holds any close button or side widget of the tab.
        return QSize(std::max(std::max(textW, iconW) + 32, size.width() + 8), int(std::ceil(h)));
    }
    case CT_ProgressBar:
        return QSize(size.width(), std::max(int(t->progressHeight) + 8, size.height() > 0 ? std::min(size.height(), 24) : 12));
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, o, size, w);
}

QRect MaterialStyle::subElementRect(SubElement e, const QStyleOption* o, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    switch (e) {
    case SE_CheckBoxIndicator:
    case SE_RadioButtonIndicator: {
        const double size = e == SE_CheckBoxIndicator ? kCheckSize : kRadioSize;
        const double inset = (kToggleTarget - size) / 2.0;
        const QRectF r(o->rect.left() + inset, o->rect.top() + (o->rect.height() - size) / 2.0, size, size);
        return visualRect(o->direction, o->rect, r.toRect());
    }
    case SE_CheckBoxContents:
    case SE_RadioButtonContents: {
        const QRect r(o->rect.left() + int(kToggleTarget) + 4, o->rect.top(),
                      std::max(0, o->rect.width() - int(kToggleTarget) - 4), o->rect.height());
        return visualRect(o->direction, o->rect, r);
    }
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonFocusRect:
    case SE_PushButtonFocusRect:
        return o->rect;
    case SE_LineEditContents: {
        if (!framedLineEdit(w))
            return o->rect;
        const int pad = int(t->field.paddingH);
        return o->rect.adjusted(pad, 0, -pad, 0);
    }
    case SE_PushButtonContents:
        return o->rect.adjusted(int(kButtonInset), 0, -int(kButtonInset), 0);
    default:
        break;
    }
    return QProxyStyle::subElementRect(e, o, w);
}

QRect MaterialStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    switch (cc) {
    case CC_Slider: {
        const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(o);
        if (!s)
            break;
        const bool horizontal = s->orientation == Qt::Horizontal;
        const QRect r = s->rect;
        const int thumb = int(kThumbSize);
        // The thumb's state layer (40) needs room at both ends of the track.
        const int endPad = int(kToggleTarget / 2 - kThumbSize / 2);
        const int length = (horizontal ? r.width() : r.height()) - 2 * endPad;
        const int span = std::max(0, length - thumb);
        const int pos = sliderPositionFromValue(s->minimum, s->maximum, s->sliderPosition, span, s->upsideDown);
        if (sc == SC_SliderHandle) {
            if (horizontal)
                return QRect(r.left() + endPad + pos, r.top() + (r.height() - thumb) / 2, thumb, thumb);
            return QRect(r.left() + (r.width() - thumb) / 2, r.top() + endPad + pos, thumb, thumb);
        }
        if (sc == SC_SliderGroove) {
            if (horizontal)
                return QRect(r.left() + endPad, r.top(), length, r.height());
            return QRect(r.left(), r.top() + endPad, r.width(), length);
        }
        return r;
    }
    case CC_ScrollBar: {
        const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(o);
        if (!s)
            break;
        const bool horizontal = s->orientation == Qt::Horizontal;
        const QRect r = s->rect;
        const int length = horizontal ? r.width() : r.height();
        const int range = s->maximum - s->minimum;
        int sliderLen = length;
        if (range > 0) {
            sliderLen = int(qint64(length) * s->pageStep / (range + s->pageStep));
            sliderLen = std::clamp(sliderLen, std::min(length, pixelMetric(PM_ScrollBarSliderMin, o, w)), length);
        }
        const int start = sliderPositionFromValue(s->minimum, s->maximum, s->sliderPosition, length - sliderLen, s->upsideDown);
        auto along = [&](int from, int len) {
            return horizontal ? QRect(r.left() + from, r.top(), len, r.height()) : QRect(r.left(), r.top() + from, r.width(), len);
        };
        switch (sc) {
        case SC_ScrollBarSubLine:
        case SC_ScrollBarAddLine:
            return QRect();  // no arrow buttons
        case SC_ScrollBarGroove:
            return r;
        case SC_ScrollBarSlider:
            return along(start, sliderLen);
        case SC_ScrollBarSubPage:
            return along(0, start);
        case SC_ScrollBarAddPage:
            return along(start + sliderLen, length - start - sliderLen);
        default:
            return QRect();
        }
    }
    case CC_SpinBox: {
        const QRect r = o->rect;
        const int pad = int(t->field.paddingH);
        const int stepW = 28;
        const QRect steps(r.right() - 8 - stepW + 1, r.top() + 6, stepW, r.height() - 12);
        switch (sc) {
        case SC_SpinBoxFrame:
            return r;
        case SC_SpinBoxUp:
            return visualRect(o->direction, r, QRect(steps.left(), steps.top(), steps.width(), steps.height() / 2));
        case SC_SpinBoxDown:
            return visualRect(o->direction, r, QRect(steps.left(), steps.top() + steps.height() / 2, steps.width(),
                                                     steps.height() - steps.height() / 2));
        case SC_SpinBoxEditField:
            return visualRect(o->direction, r, QRect(r.left() + pad, r.top() + 2, steps.left() - r.left() - pad - 4, r.height() - 4));
        default:
            break;
        }
        break;
    }
    case CC_ComboBox: {
        const QRect r = o->rect;
        const int pad = int(t->field.paddingH);
        switch (sc) {
        case SC_ComboBoxFrame:
            return r;
        case SC_ComboBoxArrow:
            return visualRect(o->direction, r, QRect(r.right() - 12 - 24 + 1, r.top() + (r.height() - 24) / 2, 24, 24));
        case SC_ComboBoxEditField:
            return visualRect(o->direction, r, QRect(r.left() + pad, r.top() + 2, r.width() - pad - 12 - 24 - 8, r.height() - 4));
        case SC_ComboBoxListBoxPopup:
            return r;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QProxyStyle::subControlRect(cc, o, sc, w);
}

void MaterialStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p, const QWidget* w) const
{
    const auto tp = detail::tokensFor(w);
    const Tokens& t = *tp;
    switch (pe) {
    case PE_PanelButtonCommand: {
        const ButtonKind kind = kindOf(w, o);
        const ButtonTokens& b = t.button(kind);
        const InteractionState s = stateOf(o, w);
        const QRectF rect = buttonContainer(o->rect, t, b);
        const QPainterPath shape = roundedPath(rect, b.radius);
        const double radius = std::min(b.radius, std::min(rect.width(), rect.height()) / 2.0);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const bool hasContainer = b.container.alpha() > 0;
        if (s.disabled) {
            if (hasContainer)
                fillRounded(p, rect, b.radius, b.disabledContainer);
        } else if (hasContainer) {
            const double elevation = s.hovered && !s.pressed ? b.hoverElevation : b.elevation;
            ElevationPainter::paint(p, {rect, radius, elevation, b.container,
                                        t.useMaterial3 ? b.surfaceTint : QColor(), b.shadow, t.generation});
        }
        if (b.outlineWidth > 0) {
            const double width = s.pressed ? b.pressedOutlineWidth : b.outlineWidth;
            QColor colour = s.disabled ? b.disabledOutline : (s.focused && t.useMaterial3 ? t.primary : b.outline);
            strokeRounded(p, rect.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, colour, width);
        }
        if (!s.disabled) {
            StateLayer::paint(p, shape, b.content, s);
            if (const InkRipple* ink = inkOf(w))
                ink->paint(p, shape, b.content);
            if (s.focused)
                drawFocusRing(p, t, roundedPath(rect.adjusted(-2, -2, 2, 2), radius + 2));
        }
        p->restore();
        return;
    }
    case PE_FrameFocusRect:
        return;  // each control draws its own Material focus indication
    case PE_PanelLineEdit: {
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o); f && f->lineWidth <= 0 && !qobject_cast<const QLineEdit*>(w))
            return;
        if (!framedLineEdit(w))
            return;
        if (w && (qobject_cast<const QComboBox*>(w->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(w->parentWidget())))
            return;  // the combo or spin box paints the field
        drawField(p, t, o->rect, o, (o->state & State_HasFocus) != 0);
        return;
    }
    case PE_FrameLineEdit:
        return;  // part of the panel
    case PE_IndicatorCheckBox: {
        const InteractionState s = stateOf(o, w);
        const bool on = o->state & State_On;
        const bool partial = o->state & State_NoChange;
        const QRectF r = QRectF(o->rect).adjusted(0.0, 0.0, 0.0, 0.0);
        const QPointF c = r.center();
        const QColor active = s.disabled ? t.toggleDisabled : t.checkbox;
        const QColor idle = s.disabled ? t.toggleDisabled : t.checkboxBorder;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        circle.addEllipse(c, kToggleTarget / 2, kToggleTarget / 2);
        StateLayer::paint(p, circle, (on || partial) ? t.checkbox : t.onSurface, s);
        if (!s.disabled)
            if (const InkRipple* ink = inkOf(w))
                ink->paint(p, circle, (on || partial) ? t.checkbox : t.onSurface);
        const QRectF box(c.x() - kCheckSize / 2 + 1, c.y() - kCheckSize / 2 + 1, kCheckSize - 2, kCheckSize - 2);
        const QColor markColour = s.disabled ? t.surface : t.onCheckbox;
        const ShapeKey key{kCheckMark, {on ? 1.0 : 0.0, partial ? 1.0 : 0.0}, {keyColour(on || partial ? active : idle), keyColour(markColour)}};
        ShapeCache::paint(p, box.adjusted(-3, -3, 3, 3), key, [&](QPainter* q) {
            if (on || partial) {
                q->setPen(Qt::NoPen);
                q->setBrush(active);
                q->drawRoundedRect(box.adjusted(-1, -1, 1, 1), 2, 2);
                QPen mark(markColour, 2);
                mark.setCapStyle(Qt::SquareCap);
                q->setPen(mark);
                if (partial) {
                    q->drawLine(QPointF(box.left() + 3, c.y()), QPointF(box.right() - 3, c.y()));
                } else {
                    QPainterPath tick;
                    tick.moveTo(box.left() + 2.5, c.y());
                    tick.lineTo(box.left() + 6, c.y() + 3.5);
                    tick.lineTo(box.right() - 2.5, c.y() - 4);
                    q->setBrush(Qt::NoBrush);
                    q->drawPath(tick);
                }
            } else {
                q->setPen(QPen(idle, 2));
                q->setBrush(Qt::NoBrush);
                q->drawRoundedRect(box, 2, 2);
            }
        });
        if (keyboardFocus(o, w) && !s.disabled)
            drawFocusRing(p, t, circle);
        p->restore();
        return;
    }
    case PE_IndicatorRadioButton: {
        const InteractionState s = stateOf(o, w);
        const bool on = o->state & State_On;
        const QPointF c = QRectF(o->rect).center();
        const QColor colour = s.disabled ? t.toggleDisabled : (on ? t.radio : t.radioUnselected);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        circle.addEllipse(c, kToggleTarget / 2, kToggleTarget / 2);
        StateLayer::paint(p, circle, on ? t.radio : t.onSurface, s);
        if (!s.disabled)
            if (const InkRipple* ink = inkOf(w))
                ink->paint(p, circle, on ? t.radio : t.onSurface);
        const double ringR = kRadioSize / 2 + 1;
        ShapeCache::paint(p, QRectF(c.x() - ringR, c.y() - ringR, 2 * ringR, 2 * ringR),
                          {kRadioMark, {on ? 1.0 : 0.0}, {keyColour(colour)}}, [&](QPainter* q) {
                              q->setPen(QPen(colour, 2));
                              q->setBrush(Qt::NoBrush);
                              q->drawEllipse(c, kRadioSize / 2 - 1, kRadioSize / 2 - 1);
                              if (on) {
                                  q->setPen(Qt::NoPen);
                                  q->setBrush(colour);
                                  q->drawEllipse(c, 5, 5);
                              }
                          });
        if (keyboardFocus(o, w) && !s.disabled)
            drawFocusRing(p, t, circle);
        p->restore();
        return;
    }
    case PE_PanelMenu:
    case PE_FrameMenu: {
        if (pe == PE_FrameMenu)
            return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Combo-box lists are drop-down menus; everything else is a pop-up menu.
        const bool dropdown = w && w->inherits("QComboBoxPrivateContainer");
        const QColor base = dropdown ? t.dropdownBackground : t.menuBackground;
        QColor bg = t.useMaterial3 ? ElevationPainter::tintedSurface(base, t.menuSurfaceTint, t.menuElevation) : base;
        bg.setAlphaF(float(bg.alphaF() * std::clamp(t.menuOpacity, 0.0, 1.0)));
        // A hairline edge, since a top-level popup cannot rely on a shadow to stand out.
        p->setPen(QPen(t.dark ? t.outlineVariant : alpha(t.outlineVariant, 0.6), 1));
        p->setBrush(bg);
        p->drawPath(roundedPath(QRectF(o->rect).adjusted(0.5, 0.5, -0.5, -0.5), dropdown ? t.dropdownRadius : t.menuRadius));
        p->restore();
        return;
    }
    case PE_PanelTipLabel: {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        if (w && w->testAttribute(Qt::WA_TranslucentBackground))
            p->fillPath(roundedPath(o->rect, t.tooltipRadius), t.tooltipBackground);
        else
            p->fillRect(o->rect, t.tooltipBackground);
        p->restore();
        return;
    }
    case PE_PanelItemViewItem: {
        const auto* v = qstyleoption_cast<const QStyleOptionViewItem*>(o);
        if (!v)
            break;
        if (v->backgroundBrush.style() != Qt::NoBrush)
            p->fillRect(o->rect, v->backgroundBrush);
        const InteractionState s = stateOf(o, w);
        if (o->state & State_Selected)
            p->fillRect(o->rect, s.disabled ? alpha(t.onSurface, stateopacity::disabledContainer) : t.listSelectedTile);
        if (!s.disabled && s.hovered)
            p->fillRect(o->rect, alpha(t.onSurface, stateopacity::hover));
        return;
    }
    case PE_PanelItemViewRow: {
        const auto* v = qstyleoption_cast<const QStyleOptionViewItem*>(o);
        if (!v)
            break;
        // Selection is painted once, by each item's own panel.
        if (v->features & QStyleOptionViewItem::Alternate)
            p->fillRect(o->rect, o->palette.brush(QPalette::AlternateBase));
        return;
    }
    case PE_FrameTabBarBase: {
        const auto* tb = qstyleoption_cast<const QStyleOptionTabBarBase*>(o);
        if (!tb || (tb->shape != QTabBar::RoundedNorth && tb->shape != QTabBar::TriangularNorth))
            break;
        p->fillRect(QRect(o->rect.left(), o->rect.bottom(), o->rect.width(), 1), t.tabDivider);
        return;
    }
    case PE_IndicatorTabClose: {
        const InteractionState st = stateOf(o, w);
        QPainterPath circle;
        circle.addEllipse(QRectF(o->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        StateLayer::paint(p, circle, t.onSurface, st);
        p->restore();
        const int s = std::min(o->rect.width(), o->rect.height()) - 2;
        MaterialIcons::paint(p, QRect(o->rect.center().x() - s / 2 + 1, o->rect.center().y() - s / 2 + 1, s, s), u"close",
                             st.disabled ? alpha(t.onSurface, stateopacity::disabledContent) : t.onSurfaceVariant);
        return;
    }
    case PE_IndicatorHeaderArrow: {
        const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(o);
        if (!h)
            break;
        const QRect r(o->rect.center().x() - 9, o->rect.center().y() - 9, 18, 18);
        MaterialIcons::paint(p, r, h->sortIndicator == QStyleOptionHeader::SortUp ? u"arrow_upward" : u"arrow_downward",
                             t.onSurfaceVariant);
        return;
    }
    case PE_FrameTabWidget: {
        p->fillRect(QRect(o->rect.left(), o->rect.top(), o->rect.width(), 1), t.tabDivider);
        return;
    }
    case PE_PanelButtonTool: {
        // Icon buttons: a round state layer, no frame.
        const InteractionState s = stateOf(o, w);
        const QRectF r = QRectF(o->rect).adjusted(1, 1, -1, -1);
        const QPainterPath shape = roundedPath(r, std::min(r.width(), r.height()) / 2);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        if (s.checked && !s.disabled)
            p->fillPath(shape, t.secondaryContainer);
        StateLayer::paint(p, shape, t.onSurfaceVariant, s);
        if (s.focused && !s.disabled)
            drawFocusRing(p, t, shape);
        p->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(pe, o, p, w);
}

void MaterialStyle::drawControl(ControlElement ce, const QStyleOption* o, QPainter* p, const QWidget* w) const
{
    const auto tp = detail::tokensFor(w);
    const Tokens& t = *tp;
    switch (ce) {
    case CE_PushButton: {
        drawPrimitive(PE_PanelButtonCommand, o, p, w);
        drawControl(CE_PushButtonLabel, o, p, w);
        return;
    }
    case CE_CheckBox:
    case CE_RadioButton: {
        const bool check = ce == CE_CheckBox;
        const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
        if (!b)
            break;
        QStyleOptionButton sub(*b);
        sub.rect = subElementRect(check ? SE_CheckBoxIndicator : SE_RadioButtonIndicator, b, w);
        drawPrimitive(check ? PE_IndicatorCheckBox : PE_IndicatorRadioButton, &sub, p, w);
        sub.rect = subElementRect(check ? SE_CheckBoxContents : SE_RadioButtonContents, b, w);
        drawControl(check ? CE_CheckBoxLabel : CE_RadioButtonLabel, &sub, p, w);
        return;
    }
    case CE_CheckBoxLabel:
    case CE_RadioButtonLabel: {
        const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
        if (!b || !b->icon.isNull())
            break;
        const bool enabled = b->state & State_Enabled;
        p->save();
        p->setPen(enabled ? b->palette.color(QPalette::WindowText) : alpha(t.onSurface, stateopacity::disabledContent));
        drawLabel(p, b->rect, Qt::AlignVCenter | (b->direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft), b->text);
        p->restore();
        return;
    }
    case CE_PushButtonBevel:
        drawPrimitive(PE_PanelButtonCommand, o, p, w);
        return;
    case CE_PushButtonLabel: {
        const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
        if (!b)
            break;
        const ButtonTokens& bt = t.button(kindOf(w, o));
        const InteractionState s = stateOf(o, w);
        const QColor content = s.disabled ? bt.disabledContent : bt.content;
        QRect r = subElementRect(SE_PushButtonContents, o, w);
        const bool rtl = o->direction == Qt::RightToLeft;
        p->save();
        if (b->features & QStyleOptionButton::HasMenu) {
            const QRect arrow(r.right() - 12 - 18, r.center().y() - 9, 18, 18);
            MaterialIcons::paint(p, visualRect(o->direction, r, arrow), u"arrow_drop_down", content);
            r.adjust(0, 0, -24, 0);
        }
        QFont font = p->font();
        font.setWeight(QFont::Medium);
        p->setFont(font);
        const QFontMetrics fm(font);
        const int textW = b->text.isEmpty() ? 0 : labelWidth(b->text, font);
        const QSize iconSize = b->icon.isNull() ? QSize() : b->iconSize.boundedTo(QSize(18, 18)).expandedTo(QSize(18, 18));
        const int gap = (!b->icon.isNull() && textW > 0) ? 8 : 0;
        const int total = textW + gap + iconSize.width();
        int x = r.left() + (r.width() - total) / 2;
        QRect iconRect, textRect;
        if (!b->icon.isNull()) {
            iconRect = QRect(x, r.center().y() - iconSize.height() / 2, iconSize.width(), iconSize.height());
            x += iconSize.width() + gap;
        }
        textRect = QRect(x, r.top(), textW, r.height());
        iconRect = visualRect(o->direction, r, iconRect);
        textRect = visualRect(o->direction, r, textRect);
        drawIcon(p, iconRect, b->icon, content, !s.disabled, rtl, w);
        p->setPen(content);
        drawLabel(p, textRect.adjusted(-1, 0, 1, 0), Qt::AlignCenter, b->text);
        p->restore();
        return;
    }
    case CE_MenuItem: {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (!mi)
            break;
        const QRect r = mi->rect;
        if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
            p->fillRect(QRect(r.left(), r.center().y(), r.width(), 1), t.divider);
            return;
        }
        if (mi->menuItemType == QStyleOptionMenuItem::EmptyArea || mi->menuItemType == QStyleOptionMenuItem::Margin)
            return;
        const bool enabled = mi->state & State_Enabled;
        const bool selected = (mi->state & State_Selected) && enabled;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        if (selected) {
            const QRectF ind = QRectF(r).adjusted(t.menuIndicatorRadius > 0 ? 4 : 0, 0, t.menuIndicatorRadius > 0 ? -4 : 0, 0);
            p->fillPath(roundedPath(ind, t.menuIndicatorRadius), t.menuIndicator);
        }
        const QColor fg = !enabled ? t.menuDisabledText : (selected ? t.menuIndicatorText : t.menuItemText);
        const QColor secondaryFg = !enabled ? fg : t.onSurfaceVariant;
        const int itemPad = int(t.menuItemPaddingH);
        int x = r.left() + itemPad;
        auto logical = [&](const QRect& rr) { return visualRect(mi->direction, r, rr); };
        if (mi->checkType != QStyleOptionMenuItem::NotCheckable || mi->menuHasCheckableItems) {
            const QRect box(x, r.center().y() - 12, 24, 24);
            if (mi->checked)
                MaterialIcons::paint(p, logical(box),
                                     mi->checkType == QStyleOptionMenuItem::Exclusive ? u"radio_button_checked" : u"check",
                                     enabled ? t.primary : fg);
            x += 24 + 12;
        }
        if (!mi->icon.isNull()) {
            drawIcon(p, logical(QRect(x, r.center().y() - 12, 24, 24)), mi->icon, secondaryFg, enabled,
                     mi->direction == Qt::RightToLeft, w);
            x += 24 + 12;
        }
        int right = r.right() - itemPad;
        if (mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
            const QRect arrow(right - 24 + 1, r.center().y() - 12, 24, 24);
            MaterialIcons::paint(p, logical(arrow), mi->direction == Qt::RightToLeft ? u"arrow_left" : u"arrow_right", secondaryFg);
            right -= 24 + 12;
        }
        QString text = mi->text;
        const int tab = text.indexOf(QLatin1Char('\t'));
        p->setFont(mi->font);
        if (tab >= 0) {
            const QString shortcut = text.mid(tab + 1);
            text = text.left(tab);
            p->setPen(secondaryFg);
            const QRect sr(x, r.top(), right - x + 1, r.height());
            drawLabel(p, logical(sr), Qt::AlignVCenter | (mi->direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight), shortcut);
        }
        p->setPen(fg);
        const QRect tr(x, r.top(), right - x + 1, r.height());
        drawLabel(p, logical(tr), Qt::AlignVCenter | (mi->direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft), text);
        p->restore();
        return;
    }
    case CE_MenuEmptyArea:
        return;
    case CE_TabBarTabShape: {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(o);
        if (!tab || (tab->shape != QTabBar::RoundedNorth && tab->shape != QTabBar::TriangularNorth))
            break;
        const InteractionState s = stateOf(o, w);
        QPainterPath shape;
        shape.addRect(o->rect);
        StateLayer::paint(p, shape, (o->state & State_Selected) ? t.tabSelected : t.onSurface, s);
        if (keyboardFocus(o, w))
            drawFocusRing(p, t, roundedPath(QRectF(o->rect).adjusted(2, 2, -2, -2), 4));
        if (o->state & State_Selected) {
            const int textW = tab->fontMetrics.horizontalAdvance(tab->text);
            const int iconW = tab->icon.isNull() ? 0 : 24;
            const double w0 = t.tabIndicatorIsLabelWidth ? std::max(textW, iconW) : o->rect.width();
            const double wIndicator = std::min<double>(w0, o->rect.width());
            const QRectF ind(o->rect.center().x() + 1 - wIndicator / 2.0, o->rect.bottom() + 1 - t.tabIndicatorWeight,
                             wIndicator, t.tabIndicatorWeight);
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            const double rad = std::min(t.tabIndicatorTopRadius, t.tabIndicatorWeight);
            path.addRoundedRect(ind.adjusted(0, 0, 0, rad), rad, rad);
            p->setClipRect(ind);
            p->fillPath(path, t.tabIndicator);
            p->restore();
        }
        return;
    }
    case CE_TabBarTabLabel: {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(o);
        if (!tab || (tab->shape != QTabBar::RoundedNorth && tab->shape != QTabBar::TriangularNorth))
            break;
        const bool enabled = o->state & State_Enabled;
        const bool selected = o->state & State_Selected;
        const QColor fg = !enabled ? alpha(t.onSurface, stateopacity::disabledContent)
                                   : (selected ? t.tabSelected : t.tabUnselected);
        p->save();
        QRect r = o->rect;
        // Leave room for a close button or other side widget.
        if (tab->leftButtonSize.isValid())
            r.setLeft(r.left() + tab->leftButtonSize.width() + 4);
        if (tab->rightButtonSize.isValid())
            r.setRight(r.right() - tab->rightButtonSize.width() - 4);
        r = visualRect(o->direction, o->rect, r);
        if (!tab->icon.isNull()) {
            const bool withText = !tab->text.isEmpty();
            const QRect iconRect(r.center().x() - 11, withText ? r.top() + 10 : r.center().y() - 12, 24, 24);
            drawIcon(p, iconRect, tab->icon, fg, enabled, o->direction == Qt::RightToLeft, w);
            if (withText)
                r.setTop(iconRect.bottom() + 2);
        }
        QFont f = p->font();
        f.setWeight(QFont::Medium);
        p->setFont(f);
        p->setPen(fg);
        drawLabel(p, r, Qt::AlignCenter, tab->text);
        p->restore();
        return;
    }
    case CE_ItemViewItem: {
        const auto* v = qstyleoption_cast<const QStyleOptionViewItem*>(o);
        if (!v)
            break;
        QStyleOptionViewItem copy(*v);
        copy.palette.setColor(QPalette::HighlightedText, t.listSelectedText);
        copy.palette.setColor(QPalette::Text, t.listText);
        QProxyStyle::drawControl(ce, &copy, p, w);
        return;
    }
    case CE_ProgressBar: {
        const auto* pb = qstyleoption_cast<const QStyleOptionProgressBar*>(o);
        if (!pb)
            break;
        const bool horizontal = pb->state & State_Horizontal;
        const bool busy = pb->minimum == pb->maximum;
        const bool enabled = pb->state & State_Enabled;
        QRect r = pb->rect;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        if (!horizontal) {
            // Painted as a horizontal bar turned by a quarter, growing upwards.
            p->translate(r.left(), r.bottom() + 1);
            p->rotate(-90);
            r = QRect(0, 0, r.height(), r.width());
        }
        QRect label;
        if (pb->textVisible && !busy && horizontal) {
            const int lw = labelWidth(QStringLiteral("100%"), p->font()) + 8;
            label = visualRect(pb->direction, r, QRect(r.right() - lw + 1, r.top(), lw, r.height()));
            r = visualRect(pb->direction, r, QRect(r.left(), r.top(), r.width() - lw, r.height()));
        }
        const double th = t.progressHeight;
        const QRectF track(r.left(), r.top() + (r.height() - th) / 2.0, r.width(), th);
        const QColor active = enabled ? t.progress : alpha(t.onSurface, stateopacity::disabledContent);
        fillRounded(p, track, th / 2, enabled ? t.progressTrack : alpha(t.onSurface, stateopacity::disabledContainer));
        const bool reverse = (pb->direction == Qt::RightToLeft) != pb->invertedAppearance;
        QRectF part;
        if (busy) {
            // A segment sweeping across the track, timed by the clock so it needs no timer state.
            const double period = 1800.0;
            const double phase = motion::animationsEnabled()
                                     ? std::fmod(double(QDateTime::currentMSecsSinceEpoch()), period) / period
                                     : 0.0;
            const double segW = track.width() * 0.4;
            const double x = track.left() - segW + phase * (track.width() + segW);
            part = QRectF(x, track.top(), segW, th).intersected(track);
            if (w && motion::animationsEnabled())
                QTimer::singleShot(16, const_cast<QWidget*>(w), qOverload<>(&QWidget::update));
        } else {
            const double range = double(pb->maximum) - pb->minimum;
            const double frac = range > 0 ? std::clamp((double(pb->progress) - pb->minimum) / range, 0.0, 1.0) : 0.0;
            part = QRectF(track.left(), track.top(), track.width() * frac, th);
        }
        if (reverse && !busy)
            part.moveRight(track.right());
        if (!part.isEmpty())
            fillRounded(p, part, th / 2, active);
        if (!label.isEmpty()) {
            p->setPen(enabled ? t.onSurfaceVariant : alpha(t.onSurface, stateopacity::disabledContent));
            drawLabel(p, label, Qt::AlignCenter, pb->text);
        }
        p->restore();
        return;
    }
    case CE_ComboBoxLabel: {
        const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(o);
        if (!cb || cb->editable)
            break;
        const QRect r = subControlRect(CC_ComboBox, cb, SC_ComboBoxEditField, w);
        const bool enabled = cb->state & State_Enabled;
        p->save();
        p->setPen(enabled ? t.field.text : alpha(t.onSurface, stateopacity::disabledContent));
        QRect textRect = r;
        if (!cb->currentIcon.isNull()) {
            const QRect ir = visualRect(cb->direction, r, QRect(r.left(), r.center().y() - 12, 24, 24));
            drawIcon(p, ir, cb->currentIcon, t.onSurfaceVariant, enabled, cb->direction == Qt::RightToLeft, w);
            textRect = visualRect(cb->direction, r, r.adjusted(24 + 12, 0, 0, 0));
        }
        drawLabel(p, textRect, Qt::AlignVCenter | (cb->direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft),
                  cb->currentText);
        p->restore();
        return;
    }
    case CE_FocusFrame:
        return;
    case CE_HeaderSection: {
        // Flat header cells on the surface, with a divider below and a state layer when pressed.
        const InteractionState st = stateOf(o, w);
        p->fillRect(o->rect, o->palette.color(QPalette::Base));
        QPainterPath shape;
        shape.addRect(o->rect);
        StateLayer::paint(p, shape, t.onSurface, st);
        p->fillRect(QRect(o->rect.left(), o->rect.bottom(), o->rect.width(), 1), t.outlineVariant);
        return;
    }
    case CE_HeaderLabel: {
        const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(o);
        if (!h || !h->icon.isNull())
            break;
        p->save();
        QFont f = p->font();
        f.setWeight(QFont::Medium);
        p->setFont(f);
        p->setPen((h->state & State_Enabled) ? t.onSurfaceVariant : alpha(t.onSurface, stateopacity::disabledContent));
        drawLabel(p, h->rect, int(h->textAlignment), h->text);
        p->restore();
        return;
    }
    case CE_ToolButtonLabel: {
        // Icon-only tool buttons are Material icon buttons: our icons take the content colour.
        const auto* tb = qstyleoption_cast<const QStyleOptionToolButton*>(o);
        if (!tb || tb->toolButtonStyle != Qt::ToolButtonIconOnly || materialIconName(tb->icon).isEmpty())
            break;
        const bool enabled = tb->state & State_Enabled;
        const QColor fg = !enabled ? alpha(t.onSurface, stateopacity::disabledContent)
                                   : ((tb->state & State_On) ? t.onSecondaryContainer : t.onSurfaceVariant);
        const QSize is = tb->iconSize.isValid() ? tb->iconSize : QSize(24, 24);
        const QRect r(tb->rect.center().x() - is.width() / 2 + 1, tb->rect.center().y() - is.height() / 2 + 1, is.width(), is.height());
        drawIcon(p, r, tb->icon, fg, enabled, tb->direction == Qt::RightToLeft, w);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(ce, o, p, w);
}

void MaterialStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p, const QWidget* w) const
{
    const auto tp = detail::tokensFor(w);
    const Tokens& t = *tp;
    switch (cc) {
    case CC_ComboBox: {
        const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(o);
        if (!cb)
            break;
        const bool open = cb->state & State_On;
        drawField(p, t, cb->rect, cb, open || (cb->state & State_HasFocus));
        const bool enabled = cb->state & State_Enabled;
        const QRect arrow = subControlRect(CC_ComboBox, cb, SC_ComboBoxArrow, w);
        MaterialIcons::paint(p, arrow, open ? u"arrow_drop_up" : u"arrow_drop_down",
                             enabled ? t.field.icon : alpha(t.onSurface, stateopacity::disabledContent));
        return;
    }
    case CC_SpinBox: {
        // Spin boxes are text fields with two small steppers at the end.
        const auto* sb = qstyleoption_cast<const QStyleOptionSpinBox*>(o);
        if (!sb || sb->buttonSymbols == QAbstractSpinBox::NoButtons)
            break;
        if (sb->frame)
            drawField(p, t, sb->rect, sb, (sb->state & State_HasFocus) != 0);
        const bool enabled = sb->state & State_Enabled;
        const QColor icon = enabled ? t.field.icon : alpha(t.onSurface, stateopacity::disabledContent);
        const QRect up = subControlRect(CC_SpinBox, sb, SC_SpinBoxUp, w);
        const QRect down = subControlRect(CC_SpinBox, sb, SC_SpinBoxDown, w);
        const bool plus = sb->buttonSymbols == QAbstractSpinBox::PlusMinus;
        auto iconRect = [](const QRect& r) {
            const int s = std::min({r.width(), r.height() + 8, 24});
            return QRect(r.center().x() - s / 2 + 1, r.center().y() - s / 2 + 1, s, s);
        };
        QColor upColour = (sb->stepEnabled & QAbstractSpinBox::StepUpEnabled) ? icon : alpha(t.onSurface, stateopacity::disabledContent);
        QColor downColour = (sb->stepEnabled & QAbstractSpinBox::StepDownEnabled) ? icon : alpha(t.onSurface, stateopacity::disabledContent);
        MaterialIcons::paint(p, iconRect(up), plus ? u"add" : u"arrow_drop_up", upColour);
        MaterialIcons::paint(p, iconRect(down), plus ? u"remove" : u"arrow_drop_down", downColour);
        return;
    }
    case CC_Slider: {
        const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(o);
        if (!s)
            break;
        const InteractionState st = stateOf(o, w);
        const bool horizontal = s->orientation == Qt::Horizontal;
        const QRect groove = subControlRect(CC_Slider, s, SC_SliderGroove, w);
        const QRect handle = subControlRect(CC_Slider, s, SC_SliderHandle, w);
        const QPointF c = QRectF(handle).center();
        const double th = t.sliderTrackHeight;
        const QColor active = st.disabled ? t.sliderDisabled : t.sliderActive;
        const QColor inactive = st.disabled ? alpha(t.onSurface, stateopacity::disabledContainer) : t.sliderInactive;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QRectF track = horizontal ? QRectF(groove.left(), c.y() - th / 2, groove.width(), th)
                                  : QRectF(c.x() - th / 2, groove.top(), th, groove.height());
        fillRounded(p, track, th / 2, inactive);
        // The active part runs from the minimum's end of the track to the thumb.
        QRectF done;
        if (horizontal)
            done = s->upsideDown ? QRectF(c.x(), track.top(), track.right() - c.x(), th)
                                 : QRectF(track.left(), track.top(), c.x() - track.left(), th);
        else
            done = s->upsideDown ? QRectF(track.left(), c.y(), th, track.bottom() - c.y())
                                 : QRectF(track.left(), track.top(), th, c.y() - track.top());
        if (!done.isEmpty())
            fillRounded(p, done, th / 2, active);
        if (s->tickPosition != QSlider::NoTicks && s->maximum > s->minimum) {
            const int interval = s->tickInterval > 0 ? s->tickInterval : std::max(1, s->pageStep);
            const int span = (horizontal ? groove.width() : groove.height()) - int(kThumbSize);
            for (int v = s->minimum; v <= s->maximum; v += interval) {
                const int pos = sliderPositionFromValue(s->minimum, s->maximum, v, span, s->upsideDown) + int(kThumbSize / 2);
                const QPointF dot = horizontal ? QPointF(groove.left() + pos, c.y()) : QPointF(c.x(), groove.top() + pos);
                const bool inDone = done.contains(dot);
                p->setPen(Qt::NoPen);
                p->setBrush(inDone ? alpha(t.onPrimary, 0.54) : alpha(t.onSurfaceVariant, 0.54));
                p->drawEllipse(dot, 1, 1);
            }
        }
        QPainterPath halo;
        halo.addEllipse(c, kToggleTarget / 2, kToggleTarget / 2);
        InteractionState thumbState = st;
        thumbState.pressed = s->activeSubControls & SC_SliderHandle && (s->state & State_Sunken);
        thumbState.focused = keyboardFocus(o, w);
        StateLayer::paint(p, halo, t.sliderThumb, thumbState);
        const double thumbR = std::clamp(t.sliderThumbRadius, 2.0, kThumbSize / 2);
        const QColor thumbColour = st.disabled ? t.sliderDisabled : t.sliderThumb;
        const bool thumbShadow = !st.disabled && t.shadow.isValid();
        const double reach = thumbR + 4;
        const ShapeKey thumbKey{kSliderThumb, {thumbR, thumbShadow ? 1.0 : 0.0},
                                {keyColour(thumbColour), thumbShadow ? keyColour(t.shadow) : 0u}};
        ShapeCache::paint(p, QRectF(c.x() - reach, c.y() - reach, 2 * reach, 2 * reach), thumbKey, [&](QPainter* q) {
            q->setPen(Qt::NoPen);
            q->setBrush(thumbColour);
            if (thumbShadow) {
                // The thumb's low elevation: a soft disc just below it (cheaper than a blurred patch).
                QRadialGradient g(c + QPointF(0, 1), thumbR + 1.5);
                g.setColorAt(thumbR / (thumbR + 1.5), alpha(t.shadow, 0.25));
                g.setColorAt(1.0, alpha(t.shadow, 0.0));
                q->setBrush(g);
                q->drawEllipse(c + QPointF(0, 1), thumbR + 1.5, thumbR + 1.5);
                q->setBrush(thumbColour);
            }
            q->drawEllipse(c, thumbR, thumbR);
        });
        p->restore();
        return;
    }
    case CC_ScrollBar: {
        const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(o);
        if (!s)
            break;
        const bool horizontal = s->orientation == Qt::Horizontal;
        const QRect slider = subControlRect(CC_ScrollBar, s, SC_ScrollBarSlider, w);
        if (s->maximum == s->minimum)
            return;
        const bool hot = (s->state & State_MouseOver) || (s->activeSubControls & SC_ScrollBarSlider);
        const double thick = hot ? t.scrollBarThickness : t.scrollBarThickness * 0.75;
        QRectF thumb = horizontal ? QRectF(slider.left() + 2, slider.bottom() + 1 - 2 - thick, slider.width() - 4, thick)
                                  : QRectF(slider.right() + 1 - 2 - thick, slider.top() + 2, thick, slider.height() - 4);
        if (!horizontal && s->direction == Qt::RightToLeft)
            thumb.moveLeft(slider.left() + 2);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const bool enabled = s->state & State_Enabled;
        p->fillPath(roundedPath(thumb, thick / 2),
                    !enabled ? alpha(t.onSurface, stateopacity::disabledContainer) : (hot ? t.scrollThumbHover : t.scrollThumb));
        p->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawComplexControl(cc, o, p, w);
}

} // namespace material
