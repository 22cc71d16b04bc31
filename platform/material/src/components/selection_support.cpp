/*
 * Colour and size helpers for the selection controls, and the accessibility interfaces that
 * describe them. installAccessibility() registers factory(), which Qt calls with a class name and
 * an object, and which picks an interface by that name. The interfaces keep no copy of the
 * control's state: they cast the widget and read it on each call. Changes asked for by assistive
 * tools go through click() or the by-user setters, the same way as user input.
 */
#include "selection_support.h"

#include "component_support.h"
#include "material/components/checkbox.h"
#include "material/components/progress_indicator.h"
#include "material/components/radio.h"
#include "material/components/range_slider.h"
#include "material/components/slider.h"
#include "material/components/switch.h"

#include <colour/colour_ops.h>

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

namespace material::selection {

std::shared_ptr<const Theme> themeOf(const QWidget* widget)
{
    return detail::componentTheme(widget);
}

// The outer max keeps negative density from shrinking the box below the visual. With padding and a
// visual of 40, the edge is 48 at density 0, 44 at -1 and 40 from -2 down.
double tapEdge(const Theme& theme, double visual, double densitySteps)
{
    const double edge = theme.tapTargetSize == TapTargetSize::padded ? std::max(visual, 48.0) : visual;
    return std::max(visual, edge + 4.0 * densitySteps);
}

QColor over(const QColor& base, const QColor& overlay)
{
    // Alpha moves toward opaque by the overlay's alpha: a base at 0.5 under an overlay at 0.2
    // gives 0.5 + 0.5 * 0.2 = 0.6.
    if (base.alpha() < 255)
        return mix(base, QColor(overlay.red(), overlay.green(), overlay.blue(), 255), overlay.alphaF());
    // rgb() drops the overlay's alpha, which goes in separately as the blend amount.
    return QColor::fromRgba(colour::blend(base.rgba(), overlay.rgb(), overlay.alphaF()));
}

// Channels are interpolated without premultiplying. A t outside 0..1 is clamped, so it yields a or
// b itself and no channel leaves its range.
QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(ch(a.redF(), b.redF())), float(ch(a.greenF(), b.greenF())),
                            float(ch(a.blueF(), b.blueF())), float(ch(a.alphaF(), b.alphaF())));
}

namespace {

// Switches, check boxes and radios: a check box or radio button with its checked and mixed
// states, and a press/toggle action.
class ToggleAccessible : public QAccessibleWidget {
public:
    ToggleAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        auto* button = qobject_cast<QAbstractButton*>(widget());
        s.checkable = true;
        // A widget that is not a button reports unchecked instead of dereferencing a null cast.
        s.checked = button && button->isChecked();
        if (auto* box = qobject_cast<Checkbox*>(widget()))
            s.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        return s;
    }

    // Toggle is offered only while the control is enabled, and comes first in the list.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // The press action is accepted as another name for toggle. click() runs the button's
        // normal click path, so its signals fire as for a user. On a disabled control both names
        // go to the base class.
        if ((name == toggleAction() || name == pressAction()) && widget()->isEnabled()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget()))
                button->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

// Sliders and range sliders: a value between a minimum and a maximum (for a range slider the
// thumb that has the keyboard).
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes the value interface sits at another address than
        // this, and a void pointer cannot adjust itself later.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // For a range slider the answer changes with the active thumb, not just with the values.
    // Another widget type gives an invalid variant.
    QVariant currentValue() const override
    {
        if (auto* s = qobject_cast<Slider*>(widget()))
            return s->value();
        if (auto* r = qobject_cast<RangeSlider*>(widget()))
            return r->activeThumb() == RangeSlider::Thumb::start ? r->start() : r->end();
        return {};
    }
    // Uses the by-user setters, so a Slider snaps the value to its divisions as it would for a
    // drag. A disabled control ignores the request.
    void setCurrentValue(const QVariant& value) override
    {
        if (!widget()->isEnabled())
            return;
        if (auto* s = qobject_cast<Slider*>(widget()))
            s->setValueByUser(value.toDouble());
        else if (auto* r = qobject_cast<RangeSlider*>(widget()))
            r->setActiveValueByUser(value.toDouble());
    }
    QVariant maximumValue() const override
    {
        if (auto* s = qobject_cast<Slider*>(widget()))
            return s->maximum();
        if (auto* r = qobject_cast<RangeSlider*>(widget()))
            return r->maximum();
        return {};
    }
    QVariant minimumValue() const override
    {
        if (auto* s = qobject_cast<Slider*>(widget()))
            return s->minimum();
        if (auto* r = qobject_cast<RangeSlider*>(widget()))
            return r->minimum();
        return {};
    }
    // The same step that the arrow keys use.
    QVariant minimumStepSize() const override
    {
        if (auto* s = qobject_cast<Slider*>(widget()))
            return s->keyStep();
        if (auto* r = qobject_cast<RangeSlider*>(widget()))
            return r->keyStep();
        return {};
    }
};

// Progress indicators: a progress bar whose value is the fraction done (none while
// indeterminate), announced as busy while indeterminate.
class ProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // No value means indeterminate, which is what busy reports.
        s.busy = !valueOf().has_value();
        return s;
    }
    // An invalid variant, not 0, while indeterminate, so that state cannot be mistaken for no
    // progress.
    QVariant currentValue() const override
    {
        const auto v = valueOf();
        return v ? QVariant(*v) : QVariant();
    }
    // Progress is read-only to assistive tools, so a write is dropped.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 1.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    std::optional<double> valueOf() const
    {
        if (auto* c = qobject_cast<CircularProgressIndicator*>(widget()))
            return c->value();
        if (auto* l = qobject_cast<LinearProgressIndicator*>(widget()))
            return l->value();
        return std::nullopt;
    }
};

// Qt tries the class name first and then those of its base classes, so a subclass of these
// controls is matched as well. The names must equal the meta-object names, namespace included. Qt
// takes ownership of the returned interface, and nullptr lets it go on to other factories.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String("material::Switch") || className == QLatin1String("material::Checkbox"))
        return new ToggleAccessible(w, QAccessible::CheckBox);
    if (className == QLatin1String("material::Radio"))
        return new ToggleAccessible(w, QAccessible::RadioButton);
    if (className == QLatin1String("material::Slider") || className == QLatin1String("material::RangeSlider"))
        return new SliderAccessible(w);
    if (className == QLatin1String("material::CircularProgressIndicator")
        || className == QLatin1String("material::LinearProgressIndicator"))
        return new ProgressAccessible(w);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // A static local is initialised once, so each control's constructor may call this and the
    // factory is still installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace material::selection
