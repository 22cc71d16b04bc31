#include "selection_support.h"

#include "material/components/checkbox.h"
#include "material/components/radio.h"
#include "material/components/switch.h"
#include "material/theme_host.h"
#include "material/theme_recipe.h"
#include "material/theme_scope.h"

#include <colour/colour_ops.h>

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

namespace material::selection {

std::shared_ptr<const Theme> themeOf(const QWidget* widget)
{
    if (auto t = ThemeScope::themeFor(widget))
        return t;
    static const auto baseline = [] {
        ThemeRecipe recipe;
        recipe.colors = baselineColorRoles(Brightness::light);
        return std::make_shared<const Theme>(buildTheme(recipe));
    }();
    return baseline;
}

double tapEdge(const Theme& theme, double visual, double densitySteps)
{
    const double edge = theme.tapTargetSize == TapTargetSize::padded ? std::max(visual, 48.0) : visual;
    return std::max(visual, edge + 4.0 * densitySteps);
}

QColor over(const QColor& base, const QColor& overlay)
{
    if (base.alpha() < 255)
        return mix(base, QColor(overlay.red(), overlay.green(), overlay.blue(), 255), overlay.alphaF());
    return QColor::fromRgba(colour::blend(base.rgba(), overlay.rgb(), overlay.alphaF()));
}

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
        s.checked = button && button->isChecked();
        if (auto* box = qobject_cast<Checkbox*>(widget()))
            s.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if ((name == toggleAction() || name == pressAction()) && widget()->isEnabled()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget()))
                button->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String("material::Switch") || className == QLatin1String("material::Checkbox"))
        return new ToggleAccessible(w, QAccessible::CheckBox);
    if (className == QLatin1String("material::Radio"))
        return new ToggleAccessible(w, QAccessible::RadioButton);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace material::selection
