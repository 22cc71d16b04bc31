/*
 * Measures and paints stock Qt widgets from theme tokens, with Fusion as the fallback. The size,
 * rectangle and paint calls fetch the widget's tokens, switch on the element and pass the work to
 * a stylepart helper; a helper that declines, with an empty optional or false, sends the call on
 * to the base style. Helpers receive the style itself, so nested elements come back through the
 * same switches. Beside this, polish installs an event filter that records how focus arrived,
 * drives the ripple child and handles tooltips and drop-downs. A theme change repaints all
 * widgets, and redoes layouts only when sizes moved.
 */
#include "material/material_style.h"

#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/theme_host.h"
#include "material_style_parts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QToolTip>

#include <memory>

namespace material {
namespace {

using namespace stylepart;

int tokensTooltipShow(const QWidget* w) { return detail::tokensFor(w)->tooltipShowMs; }

// Covers every QAbstractButton subclass, so check boxes, radio buttons and tool buttons count as
// well as push buttons.
bool isInkTarget(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) != nullptr;
}

// Whether two themes give stock widgets different sizes, so layouts must be redone.
bool metricsDiffer(const Tokens& a, const Tokens& b)
{
    // Compares just the three button tokens that feed pushButtonSize. A change of radius, colour
    // or outline is left out because a repaint alone shows it.
    auto button = [](const ButtonTokens& x, const ButtonTokens& y) {
        return x.height != y.height || x.paddingH != y.paddingH || x.minWidth != y.minWidth;
    };
    // Any difference, however small, counts. A token that starts to influence a size or metric has
    // to be added to this list, otherwise a theme that changes only that token repaints widgets at
    // their old sizes.
    return a.densityH != b.densityH || a.densityV != b.densityV || a.paddedTapTarget != b.paddedTapTarget
           || button(a.elevated, b.elevated) || button(a.filled, b.filled) || button(a.tonal, b.tonal)
           || button(a.outlined, b.outlined) || button(a.textButton, b.textButton) || a.field.height != b.field.height
           || a.field.dense != b.field.dense || a.field.paddingH != b.field.paddingH || a.menuItemHeight != b.menuItemHeight
           || a.menuItemPaddingH != b.menuItemPaddingH || a.menuPadding != b.menuPadding
           || a.menuElevation != b.menuElevation || a.menuBarHeight != b.menuBarHeight || a.tabHeight != b.tabHeight
           || a.scrollBarThickness != b.scrollBarThickness || a.scrollThumbMin != b.scrollThumbMin;
}

} // namespace

// The proxy takes ownership of the Fusion style. Whatever the switches below do not handle is
// measured and drawn by it.
MaterialStyle::MaterialStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("material"));
    MaterialIcons::ensureFont();
    // A new theme may change only shapes or sizes, which reach no widget as a palette change:
    // repaint everything, and redo layouts when sizes changed.
    auto last = std::make_shared<std::shared_ptr<const Tokens>>(detail::tokensFor(nullptr));
    // The lambda's captures are const, so the last tokens sit behind a second shared pointer whose
    // content can be replaced on each change. Passing this as the context ends the connection when
    // the style is destroyed.
    connect(&ThemeHost::instance(), &ThemeHost::themeChanged, this, [last] {
        auto now = detail::tokensFor(nullptr);
        // With no earlier tokens there is nothing to compare, so sizes are taken as changed.
        const bool relayout = !*last || metricsDiffer(**last, *now);
        *last = now;
        // Widgets without a parent are in this list too, so closed menus and hidden windows also
        // drop their old sizes.
        for (QWidget* w : QApplication::allWidgets()) {
            if (relayout) {
                // The event widgets take as "the style's metrics changed": cached size hints go.
                QEvent styleChange(QEvent::StyleChange);
                // Delivery is synchronous, which lets the event live on the stack and means cached
                // hints are gone before updateGeometry makes the parent layout ask for new ones.
                QCoreApplication::sendEvent(w, &styleChange);
                w->updateGeometry();
            }
            // Needed even after a relayout, since a widget whose geometry stays the same would
            // otherwise keep its old pixels.
            w->update();
        }
    });
}

MaterialStyle::~MaterialStyle() = default;

// Without a current theme the base palette is used, so the style still gives usable colours before
// a theme is set.
QPalette MaterialStyle::standardPalette() const
{
    const auto theme = ThemeHost::current();
    return theme ? paletteFor(*theme) : QProxyStyle::standardPalette();
}

// Runs for each widget that takes on this style. What is set here and would disturb another style
// is taken back in unpolish, so the two need to be changed together.
void MaterialStyle::polish(QWidget* w)
{
    QProxyStyle::polish(w);
    // Qt then repaints these widgets when the pointer enters or leaves. Without the attribute the
    // hover state would show only after some unrelated repaint.
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w)
        || qobject_cast<QTabBar*>(w) || qobject_cast<QLineEdit*>(w))
        w->setAttribute(Qt::WA_Hover, true);
    // The viewport receives the mouse events of an item view, so the attribute has to go there and
    // not on the view.
    if (auto* view = qobject_cast<QAbstractItemView*>(w))
        view->viewport()->setAttribute(Qt::WA_Hover, true);
    // The combo box container and the tooltip label are private Qt classes with no public header
    // to cast to, so they are matched by class name.
    if (qobject_cast<QMenu*>(w) || w->inherits("QComboBoxPrivateContainer") || w->inherits("QTipLabel"))
        w->setAttribute(Qt::WA_TranslucentBackground, true);  // rounded corners
    // Installing the same filter again moves it instead of adding a second one, so a repeated
    // polish does not handle events twice.
    w->installEventFilter(this);
}

// Reverses polish: the filter goes first so no further event can create a ripple, then the ripple
// child, and the base style cleans up last.
void MaterialStyle::unpolish(QWidget* w)
{
    w->removeEventFilter(this);
    // The ripple belongs to the widget and would outlive this style if left. Only direct children
    // are searched, so a button nested inside w keeps its own.
    if (auto* ink = w->findChild<InkRipple*>(QString::fromLatin1(kInkName), Qt::FindDirectChildrenOnly))
        delete ink;
    if (qobject_cast<QMenu*>(w) || w->inherits("QComboBoxPrivateContainer") || w->inherits("QTipLabel"))
        w->setAttribute(Qt::WA_TranslucentBackground, false);
    QProxyStyle::unpolish(w);
}

// Sees events before the widget does. Every path but a shown tooltip returns false, so the widget
// still gets its normal handling of clicks, focus and showing.
bool MaterialStyle::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::ToolTip: {
        // Tooltips stay up for the theme's show duration unless the widget sets its own.
        auto* he = static_cast<QHelpEvent*>(event);
        // Passing the event on lets widgets that work out their tooltip themselves, such as item
        // views with one per item, still show it.
        if (w->toolTip().isEmpty())
            return false;
        // Qt's default duration is -1, which selects the theme's value; a widget set to 3000 keeps
        // its 3000 ms. A duration of 0 also falls to the theme.
        const int ms = w->toolTipDuration() > 0 ? w->toolTipDuration() : tokensTooltipShow(w);
        QToolTip::showText(he->globalPos(), w->toolTip(), w, QRect(), ms);
        // Consumes the event. Otherwise QWidget would show the same text again with its own
        // duration.
        return true;
    }
    case QEvent::MouseButtonPress:
    // The second press of a quick pair arrives as a double click and not as a press, so without
    // this case every other fast click would have no ripple.
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton || !isInkTarget(w) || !w->isEnabled())
            break;
        auto* ink = w->findChild<InkRipple*>(QString::fromLatin1(kInkName), Qt::FindDirectChildrenOnly);
        // The ripple is created on the first press and found by name afterwards, so widgets that
        // are never clicked carry no extra child and a clicked one has a single ripple.
        if (!ink) {
            ink = new InkRipple(w);
            ink->setObjectName(QString::fromLatin1(kInkName));
        }
        // Set on each press, so a ripple created under an earlier theme follows the current one.
        ink->setKind(detail::tokensFor(w)->splash);
        QPointF centre = me->position();
        QRectF bounds = w->rect();
        // For check boxes and radio buttons the ripple grows from the indicator, wherever on the
        // label the click landed. Its bounds are a square around the indicator's centre: were
        // kToggleTarget 40 and the centre at x 12, they would run from -8 to 32, past the widget's
        // left edge.
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(w);
            // Goes through the style's own rectangle code, so the ripple stays centred on the
            // indicator as it is painted.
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
            // The popup's parent is the combo box. Only the left edge and width are replaced: for
            // a field 180 wide at global x 400 the popup becomes 180 wide at x 400, while the
            // vertical position and height chosen by Qt stay.
            if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget())) {
                QRect g = w->geometry();
                g.setWidth(combo->width());
                g.moveLeft(combo->mapToGlobal(QPoint(0, 0)).x());
                w->setGeometry(g);
            }
        }
        break;
    // Records whether focus came from the keyboard. Tab, Backtab and a shortcut give true; a click
    // or a window activation gives false.
    case QEvent::FocusIn: {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        w->setProperty(kKeyboardFocusProperty, r == Qt::TabFocusReason || r == Qt::BacktabFocusReason
                                                   || r == Qt::ShortcutFocusReason);
        break;
    }
    case QEvent::FocusOut:
        // Setting an invalid variant removes the dynamic property, so an unfocused widget carries
        // no stale value.
        w->setProperty(kKeyboardFocusProperty, QVariant());
        if (auto* ink = w->findChild<InkRipple*>(QString::fromLatin1(kInkName), Qt::FindDirectChildrenOnly))
            ink->release();
        break;
    // Leaving counts as letting go, so a press dragged off the widget does not keep its ripple. A
    // click followed by moving away reaches release twice for one press.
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
    // This local keeps the token set in use for the whole call. The other overrides do the same
    // before they hand *t to a helper.
    const auto t = detail::tokensFor(w);
    switch (m) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        // Metrics are whole pixels, so fractional sizes lose their fraction here and in the casts
        // below.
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
        // The larger of the density-adjusted target and the minimum tap size wins. With a target
        // of 40, a density step of -8 and no minimum the result is 32; a minimum of 48 raises it
        // to 48.
        return int(std::max(kToggleTarget + t->densityStep(), t->minTapSize()));
    case PM_ScrollBarExtent:
        // The bar is four pixels wider than its thickness token: a thickness of 8 gives an extent
        // of 12.
        return int(t->scrollBarThickness + 4);
    case PM_ScrollBarSliderMin:
        return int(t->scrollThumbMin);
    case PM_MenuPanelWidth:
        // The popup window is larger than the visible menu by this margin, which leaves room for
        // the shadow inside the window.
        return stylepart::menus::shadowMargin(*t, w);
    case PM_MenuHMargin:
    case PM_MenuDesktopFrameWidth:
        return 0;
    case PM_MenuVMargin:
        return int(t->menuPadding.top());
    case PM_SubMenuOverlap:
        return -stylepart::menus::shadowMargin(*t, w);  // a submenu's surface meets its parent's
    case PM_MenuBarPanelWidth:
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin:
    case PM_MenuBarItemSpacing:
        // The metric is passed along because all four cases share one helper.
        return stylepart::menus::menuBarMetric(*t, m);
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
    case PM_TabBarBaseOverlap:
        return 0;
    case PM_TabBarBaseHeight:
        return 1;
    case PM_ToolTipLabelFrameWidth:
        return 6;
    case PM_DefaultFrameWidth:
        // Only line edits lose the frame; other framed widgets keep the base width.
        if (qobject_cast<const QLineEdit*>(w))
            return 0;  // the field's padding comes from its content rectangle
        break;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        // Zero keeps the label still while a button is pressed, so the press shows through the
        // state layer and the ripple only.
        return 0;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(m, o, w);
}

// Looks the standard icon up in a fixed table and tints the glyph from the theme. SP_TrashIcon and
// SP_DialogDiscardButton share the "delete" glyph, but the first takes onSurfaceVariant and the
// second primary.
QIcon MaterialStyle::standardIcon(StandardPixmap sp, const QStyleOption* o, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    struct Entry {
        StandardPixmap sp;
        const char* name;
        // A pointer to a member and not a colour, so the static table can be built once and still
        // yield the current theme's colour on each call.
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
    // Without the icon font the glyph names cannot be drawn, so Qt's own icons are used, as they
    // are for any pixmap absent from the table.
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
    // A left click in the groove moves the handle straight to that point. No button is left for
    // paging, so the two behaviours cannot compete.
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
        // Qt expects this colour as a packed QRgb inside the int result.
        return int(detail::tokensFor(w)->outlineVariant.rgba());
    default:
        break;
    }
    return QProxyStyle::styleHint(h, o, w, r);
}

// The optional tells "not handled" apart from a real answer: an empty one falls through to the
// base style, while any size a helper returns is used as it stands.
QSize MaterialStyle::sizeFromContents(ContentsType type, const QStyleOption* o, const QSize& size, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    std::optional<QSize> r;
    switch (type) {
    case CT_PushButton:
        r = stylepart::buttons::pushButtonSize(*this, *t, type, o, size, w);
        break;
    case CT_LineEdit:
        r = stylepart::fields::lineEditSize(*this, *t, type, o, size, w);
        break;
    case CT_SpinBox:
        r = stylepart::fields::spinBoxSize(*this, *t, type, o, size, w);
        break;
    case CT_ComboBox:
        r = stylepart::fields::comboBoxSize(*this, *t, type, o, size, w);
        break;
    case CT_CheckBox:
    // Both toggles share one helper, which receives the type and can tell them apart.
    case CT_RadioButton:
        r = stylepart::toggles::toggleSize(*this, *t, type, o, size, w);
        break;
    case CT_MenuItem:
        r = stylepart::menus::menuItemSize(*this, *t, type, o, size, w);
        break;
    case CT_MenuBarItem:
        r = stylepart::menus::menuBarItemSize(*this, *t, type, o, size, w);
        break;
    case CT_TabBarTab:
        r = stylepart::tabs::tabSize(*this, *t, type, o, size, w);
        break;
    case CT_ProgressBar:
        r = stylepart::other::progressBarSize(*this, *t, type, o, size, w);
        break;
    default:
        break;
    }
    return r ? *r : QProxyStyle::sizeFromContents(type, o, size, w);
}

// Used by Qt for layout and also from inside: pushButtonLabel asks for the push button contents,
// and the event filter asks for the toggle indicators. A rectangle changed here therefore moves
// the painting and the ripple with it.
QRect MaterialStyle::subElementRect(SubElement e, const QStyleOption* o, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    std::optional<QRect> r;
    switch (e) {
    case SE_PushButtonContents:
        r = stylepart::buttons::contentsRect(*this, *t, e, o, w);
        break;
    case SE_PushButtonFocusRect:
        r = stylepart::buttons::focusRect(*this, *t, e, o, w);
        break;
    case SE_LineEditContents:
        r = stylepart::fields::lineEditContents(*this, *t, e, o, w);
        break;
    case SE_CheckBoxIndicator:
    case SE_RadioButtonIndicator:
        r = stylepart::toggles::indicatorRect(*this, *t, e, o, w);
        break;
    case SE_CheckBoxContents:
    case SE_RadioButtonContents:
        r = stylepart::toggles::contentsRect(*this, *t, e, o, w);
        break;
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonFocusRect:
        r = stylepart::toggles::focusRect(*this, *t, e, o, w);
        break;
    default:
        break;
    }
    // An engaged optional holding an empty rectangle still counts as an answer and does not reach
    // the base style.
    return r ? *r : QProxyStyle::subElementRect(e, o, w);
}

// Qt uses these rectangles for mouse hit testing as well as drawing, so they need to agree with
// what drawComplexControl paints for the same control.
QRect MaterialStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    std::optional<QRect> r;
    switch (cc) {
    case CC_SpinBox:
        r = stylepart::fields::spinBoxRect(*this, *t, cc, o, sc, w);
        break;
    case CC_ComboBox:
        r = stylepart::fields::comboBoxRect(*this, *t, cc, o, sc, w);
        break;
    case CC_Slider:
        r = stylepart::sliders::sliderRect(*this, *t, cc, o, sc, w);
        break;
    case CC_ScrollBar:
        r = stylepart::sliders::scrollBarRect(*this, *t, cc, o, sc, w);
        break;
    default:
        break;
    }
    return r ? *r : QProxyStyle::subControlRect(cc, o, sc, w);
}

// Helpers report whether they painted. One that returns false should leave the painter untouched,
// because the base style then draws the element in full.
void MaterialStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    bool done = false;
    switch (pe) {
    case PE_PanelButtonCommand:
        done = stylepart::buttons::commandPanel(*this, *t, pe, o, p, w);
        break;
    case PE_PanelButtonTool:
        done = stylepart::buttons::toolPanel(*this, *t, pe, o, p, w);
        break;
    case PE_PanelLineEdit:
        done = stylepart::fields::lineEditPanel(*this, *t, pe, o, p, w);
        break;
    case PE_FrameLineEdit:
        done = stylepart::fields::lineEditFrame(*this, *t, pe, o, p, w);
        break;
    case PE_IndicatorCheckBox:
        done = stylepart::toggles::checkIndicator(*this, *t, pe, o, p, w);
        break;
    case PE_IndicatorRadioButton:
        done = stylepart::toggles::radioIndicator(*this, *t, pe, o, p, w);
        break;
    case PE_PanelMenu:
    case PE_FrameMenu:
        done = stylepart::menus::menuPanel(*this, *t, pe, o, p, w);
        break;
    case PE_PanelMenuBar:
        done = stylepart::menus::menuBarPanel(*this, *t, pe, o, p, w);
        break;
    case PE_FrameTabBarBase:
        done = stylepart::tabs::tabBarBase(*this, *t, pe, o, p, w);
        break;
    case PE_IndicatorTabClose:
        done = stylepart::tabs::tabClose(*this, *t, pe, o, p, w);
        break;
    case PE_FrameTabWidget:
        done = stylepart::tabs::tabWidgetFrame(*this, *t, pe, o, p, w);
        break;
    case PE_PanelItemViewItem:
        done = stylepart::items::itemPanel(*this, *t, pe, o, p, w);
        break;
    case PE_PanelItemViewRow:
        done = stylepart::items::rowPanel(*this, *t, pe, o, p, w);
        break;
    case PE_IndicatorHeaderArrow:
        done = stylepart::items::headerArrow(*this, *t, pe, o, p, w);
        break;
    case PE_PanelTipLabel:
        done = stylepart::other::tipPanel(*this, *t, pe, o, p, w);
        break;
    case PE_FrameFocusRect:
        done = stylepart::other::focusRect(*this, *t, pe, o, p, w);
        break;
    default:
        break;
    }
    if (!done)
        QProxyStyle::drawPrimitive(pe, o, p, w);
}

// Composite elements come back through the style: CE_PushButton draws its panel through
// drawPrimitive and its label through this function again.
void MaterialStyle::drawControl(ControlElement ce, const QStyleOption* o, QPainter* p, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    bool done = false;
    switch (ce) {
    case CE_PushButton:
        done = stylepart::buttons::pushButton(*this, *t, ce, o, p, w);
        break;
    case CE_PushButtonLabel:
        done = stylepart::buttons::pushButtonLabel(*this, *t, ce, o, p, w);
        break;
    case CE_ToolButtonLabel:
        done = stylepart::buttons::toolButtonLabel(*this, *t, ce, o, p, w);
        break;
    case CE_PushButtonBevel:
        done = stylepart::buttons::pushButtonBevel(*this, *t, ce, o, p, w);
        break;
    case CE_ComboBoxLabel:
        done = stylepart::fields::comboBoxLabel(*this, *t, ce, o, p, w);
        break;
    case CE_CheckBox:
    case CE_RadioButton:
        done = stylepart::toggles::toggle(*this, *t, ce, o, p, w);
        break;
    case CE_CheckBoxLabel:
    case CE_RadioButtonLabel:
        done = stylepart::toggles::toggleLabel(*this, *t, ce, o, p, w);
        break;
    case CE_MenuItem:
        done = stylepart::menus::menuItem(*this, *t, ce, o, p, w);
        break;
    case CE_MenuEmptyArea:
        done = stylepart::menus::menuEmptyArea(*this, *t, ce, o, p, w);
        break;
    case CE_MenuBarItem:
    case CE_MenuBarEmptyArea:
        // The empty part of the bar shares the item's helper, which receives ce to tell the two
        // apart.
        done = stylepart::menus::menuBarItem(*this, *t, ce, o, p, w);
        break;
    case CE_TabBarTabShape:
        done = stylepart::tabs::tabShape(*this, *t, ce, o, p, w);
        break;
    case CE_TabBarTabLabel:
        done = stylepart::tabs::tabLabel(*this, *t, ce, o, p, w);
        break;
    case CE_ItemViewItem:
        done = stylepart::items::item(*this, *t, ce, o, p, w);
        break;
    case CE_HeaderSection:
        done = stylepart::items::headerSection(*this, *t, ce, o, p, w);
        break;
    case CE_HeaderLabel:
        done = stylepart::items::headerLabel(*this, *t, ce, o, p, w);
        break;
    case CE_ProgressBar:
        done = stylepart::other::progressBar(*this, *t, ce, o, p, w);
        break;
    case CE_FocusFrame:
        done = stylepart::other::focusFrame(*this, *t, ce, o, p, w);
        break;
    default:
        break;
    }
    if (!done)
        QProxyStyle::drawControl(ce, o, p, w);
}

// Covers the controls built from several sub-controls, using the same fallback rule as the other
// paint functions.
void MaterialStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p, const QWidget* w) const
{
    const auto t = detail::tokensFor(w);
    bool done = false;
    switch (cc) {
    case CC_ComboBox:
        done = stylepart::fields::comboBox(*this, *t, cc, o, p, w);
        break;
    case CC_SpinBox:
        done = stylepart::fields::spinBox(*this, *t, cc, o, p, w);
        break;
    case CC_Slider:
        done = stylepart::sliders::slider(*this, *t, cc, o, p, w);
        break;
    case CC_ScrollBar:
        done = stylepart::sliders::scrollBar(*this, *t, cc, o, p, w);
        break;
    // Tool buttons land here. The base style draws them by calling back through the proxy, so
    // their panel and label still reach the helpers in drawPrimitive and drawControl.
    default:
        break;
    }
    if (!done)
        QProxyStyle::drawComplexControl(cc, o, p, w);
}

} // namespace material
