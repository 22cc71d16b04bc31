#include "material/theme_scope.h"

#include "material/theme.h"
#include "material/theme_host.h"
#include "material/theme_subscriber.h"
#include "theme_scope_registry.h"

#include <QHash>
#include <QObject>
#include <QWidget>

#include <atomic>

namespace material {
namespace {

struct Scope {
    std::shared_ptr<const Theme> theme;
    std::uint64_t generation = 0;
};

QHash<const QWidget*, Scope>& scopes()
{
    static QHash<const QWidget*, Scope> s;
    return s;
}

// Scope generations count down from the top so they never meet the global counter.
std::uint64_t nextScopeGeneration()
{
    static std::uint64_t n = ~std::uint64_t(0) >> 1;
    return ++n;
}

const Scope* nearestScope(const QWidget* w)
{
    const auto& all = scopes();
    if (all.isEmpty())
        return nullptr;  // the common case: no previews anywhere
    for (; w; w = w->parentWidget()) {
        auto it = all.constFind(w);
        if (it != all.constEnd())
            return &*it;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

void ThemeScope::set(QWidget* root, std::shared_ptr<const Theme> theme)
{
    if (!root)
        return;
    auto& all = scopes();
    // Stock widgets take their text and surface colours from the palette, so the subtree
    // gets the scope theme's palette too; without a scope it inherits again.
    root->setPalette(theme ? paletteFor(*theme) : QPalette());
    if (theme) {
        const bool fresh = !all.contains(root);
        all.insert(root, Scope{std::move(theme), nextScopeGeneration()});
        if (fresh)
            QObject::connect(root, &QObject::destroyed, [root] { scopes().remove(root); });
    } else {
        all.remove(root);
    }
    for (ThemeSubscriber* s : root->findChildren<ThemeSubscriber*>())
        s->refresh();
    root->updateGeometry();
    root->update();
    for (QWidget* child : root->findChildren<QWidget*>())
        child->update();
}

std::shared_ptr<const Theme> ThemeScope::overrideFor(const QWidget* widget)
{
    const Scope* s = nearestScope(widget);
    return s ? s->theme : nullptr;
}

std::shared_ptr<const Theme> ThemeScope::themeFor(const QWidget* widget)
{
    if (const Scope* s = nearestScope(widget))
        return s->theme;
    return detail::globalTheme();
}

std::uint64_t ThemeScope::generationFor(const QWidget* widget)
{
    if (const Scope* s = nearestScope(widget))
        return s->generation;
    return detail::globalGeneration();
}

} // namespace material
