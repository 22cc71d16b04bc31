/*
 * Gives controls a theme to paint with, draws their rounded shapes, focus rings and single-line
 * text, and ties them to keyboard clicks and accessibility. The painting helpers work from the
 * rectangles, styles and theme passed in and keep nothing between calls. The event and
 * accessibility helpers do keep state: a filter on each wired button remembers how a press began,
 * and process-wide sets record which class names and factories are registered.
 */
#include "component_support.h"

#include "material/focus_ring.h"
#include "material/state_layer.h"
#include "material/theme_host.h"
#include "material/theme_recipe.h"
#include "material/theme_scope.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace material::detail {

std::shared_ptr<const Theme> componentTheme(const QWidget* widget)
{
    if (auto theme = ThemeScope::themeFor(widget))
        return theme;
    // Built by the first call that finds no scoped theme and shared by later ones, so the fallback
    // is built once per process.
    static const auto baseline = [] {
        ThemeRecipe recipe;
        recipe.brightness = Brightness::light;
        recipe.useMaterial3 = true;
        recipe.colors = baselineColorRoles(Brightness::light);
        return std::make_shared<const Theme>(buildTheme(recipe));
    }();
    return baseline;
}

QPainterPath roundedPath(const QRectF& rect, double radius)
{
    QPainterPath path;
    // Caps the radius at half the shorter side: a 100 by 40 rectangle asked for radius 50 gets 20
    // and becomes a pill. std::clamp needs an upper bound of at least 0, so the rectangle must not
    // have a negative size.
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2.0);
    path.addRoundedRect(rect, r, r);
    return path;
}

void paintFocusRing(QPainter* painter, const QRectF& container, double radius, const Theme& theme)
{
    const double g = focusring::gap;
    // Capped against the container before the gap is added, so ring and container corners share
    // their centres: a container 40 high with radius 100 gives 20 + g.
    const double r = std::min(radius, std::min(container.width(), container.height()) / 2.0);
    focusring::paint(painter, roundedPath(container.adjusted(-g, -g, g, g), r + g), theme);
}

QRectF mirrored(const QRectF& rect, const QRectF& bounds, bool rtl)
{
    if (!rtl)
        return rect;
    QRectF r = rect;
    // Swaps the distances to the two edges: with bounds 0 to 100, a rect from 10 to 30 gets left =
    // 0 + 100 - 30 = 70 and ends at 90.
    r.moveLeft(bounds.left() + bounds.right() - rect.right());
    return r;
}

double textWidth(const TextStyle& style, const QString& text)
{
    if (text.isEmpty())
        return 0;
    return std::ceil(QFontMetricsF(style.font).horizontalAdvance(text));
}

void paintText(QPainter* painter, const QRectF& rect, const QString& text, const TextStyle& style,
               const QColor& colour, int flags)
{
    if (text.isEmpty())
        return;
    painter->save();
    painter->setFont(style.font);
    painter->setPen(colour);
    painter->drawText(rect, flags | Qt::TextSingleLine, text);
    painter->restore();
}

namespace {

// Sees a control's events before its tracker does (filters run last-installed first) and
// remembers whether the press in progress came from the keyboard.
class KeyPressWatch : public QObject {
public:
    explicit KeyPressWatch(QObject* parent) : QObject(parent) {}
    bool fromKey = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
                fromKey = true;
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            // Clears a mark left by an earlier key, so the activation that follows is left to the
            // button's own click.
            fromKey = false;
        }
        return false;
    }
};

} // namespace

void wireKeyboardClick(QAbstractButton* button, InteractionTracker* tracker)
{
    // The tracker reports pointer and key activations alike; the button handles the pointer
    // itself (with its own hit area), so only a key activation clicks here.
    auto* watch = new KeyPressWatch(button);
    // Call this after the tracker has put its filter on the button; otherwise the tracker would
    // run first and read a stale fromKey.
    button->installEventFilter(watch);
    QObject::connect(tracker, &InteractionTracker::activated, button, [button, watch] {
        if (watch->fromKey) {
            watch->fromKey = false;
            button->click();
        }
    });
}

void nameFromToolTip(QWidget* widget, QString& last)
{
    // A name equal to `last` came from an earlier tooltip and may be replaced; another non-empty
    // name is the caller's and stays.
    if (widget->accessibleName().isEmpty() || widget->accessibleName() == last) {
        last = widget->toolTip();
        widget->setAccessibleName(last);
    }
}

namespace {

QSet<QString>& groupClasses()
{
    static QSet<QString> names;
    return names;
}

QAccessibleInterface* groupFactory(const QString& className, QObject* object)
{
    // Null lets Qt go on to other factories. Qt also asks with the names of base classes, so
    // subclasses of a registered class get the role too.
    if (object && object->isWidgetType() && groupClasses().contains(className))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

void registerGroupRole(const char* className)
{
    static const bool installed = [] {
        QAccessible::installFactory(groupFactory);
        return true;
    }();
    Q_UNUSED(installed);
    groupClasses().insert(QString::fromLatin1(className));
}

void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory)
{
    static QSet<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.insert(factory);
    QAccessible::installFactory(factory);
}

QFont fontOf(const TextStyle& style, double pixelSize)
{
    QFont f = style.font;
    // A size such as 0.3 would round to 0, which QFont rejects, so 1 is the smallest size set.
    if (pixelSize > 0)
        f.setPixelSize(qMax(1, qRound(pixelSize)));
    return f;
}

} // namespace material::detail
