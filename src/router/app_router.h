#pragma once

// AppRouter: the application's one root router, with the route table of app_routes.h, and the
// route classes, one per page, each without arguments:
//
//     serviceLocator().get<AppRouter>().popAndPush(EcommerceDashboardRoute());
//     LoginRoute().routeName() == "LoginRoute"

#include "router/app_routes.h"

#include <routing/router.h>

#include <QStringList>

namespace ostrivane {

#define OSTRIVANE_DECLARE_ROUTE_CLASS(Name, path, initial)                                      \
    class Name##Route : public routing::Route {                                                 \
    public:                                                                                     \
        static constexpr const char* kName = #Name "Route";                                    \
        Name##Route() : routing::Route(QString::fromLatin1(kName)) {}                           \
    };
OSTRIVANE_TOP_LEVEL_ROUTES(OSTRIVANE_DECLARE_ROUTE_CLASS)
OSTRIVANE_DASHBOARD_ROUTES(OSTRIVANE_DECLARE_ROUTE_CLASS)
#undef OSTRIVANE_DECLARE_ROUTE_CLASS

class AppRouter : public routing::Router {
    Q_OBJECT
public:
    explicit AppRouter(QObject* parent = nullptr);

    // The table: twelve top-level entries, the forty shell children under DashboardRoute.
    static std::vector<routing::RouteDef> routes();
    // Every route class name, top level first, each list in table order.
    static QStringList routeClassNames();
};

} // namespace ostrivane
