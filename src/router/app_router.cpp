/*
 * Builds the route table and the list of route names by expanding the two route lists with local
 * macros, so an entry added to a list appears in both. The constructor hands the table to the base
 * router and logs each change.
 */
#include "router/app_router.h"

#include "router/app_pages.h"

#include <QDebug>

#include <optional>

namespace ostrivane {

namespace {

std::optional<QString> givenPath(const char* path)
{
    // A null path means "derive it from the name", while "" is a real, empty path; the optional
    // keeps the two apart.
    return path ? std::optional<QString>(QString::fromLatin1(path)) : std::nullopt;
}

} // namespace

AppRouter::AppRouter(QObject* parent) : routing::Router(routes(), parent)
{
    setObjectName(QStringLiteral("AppRouter"));
    connect(this, &routing::Router::changed, this, [this] {
        qDebug().noquote() << QStringLiteral("AppRouter: %1 (root stack: %2)").arg(currentPath(), stackNames().join(QLatin1String(", ")));
    });
}

std::vector<routing::RouteDef> AppRouter::routes()
{
// The lambda creates the page when it is called, so building the table constructs no screens.
#define OSTRIVANE_ROUTE_DEF(Name, path, initial)                                                \
    routing::RouteDef{QString::fromLatin1(Name##Route::kName), givenPath(path),                 \
                      [] { return static_cast<QWidget*>(new Name##Screen); }, initial, {}},
    std::vector<routing::RouteDef> children{OSTRIVANE_DASHBOARD_ROUTES(OSTRIVANE_ROUTE_DEF)};
    std::vector<routing::RouteDef> top{OSTRIVANE_TOP_LEVEL_ROUTES(OSTRIVANE_ROUTE_DEF)};
#undef OSTRIVANE_ROUTE_DEF
    // The name matches one entry, so the children are moved just once.
    for (auto& def : top)
        if (def.name == QLatin1String(DashboardRoute::kName))
            def.children = std::move(children);
    return top;
}

QStringList AppRouter::routeClassNames()
{
    QStringList out;
#define OSTRIVANE_ROUTE_NAME(Name, path, initial) out << QString::fromLatin1(Name##Route::kName);
    OSTRIVANE_TOP_LEVEL_ROUTES(OSTRIVANE_ROUTE_NAME)
    OSTRIVANE_DASHBOARD_ROUTES(OSTRIVANE_ROUTE_NAME)
#undef OSTRIVANE_ROUTE_NAME
    return out;
}

} // namespace ostrivane
