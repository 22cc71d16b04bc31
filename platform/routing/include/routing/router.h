#pragma once

// A router for full-window pages and pages nested inside a shell page.
//
// The table is a tree of RouteDef: top-level entries cover the window; an entry with children
// is a shell whose page holds a PageStack (or gets one) for its child pages. Every operation
// acts on the innermost active stack whose table holds the route, so a child route changes only
// the page inside the shell and a top-level route covers the whole window.
//
//     routing::Router router({
//         {"SplashRoute", "/splashScreen", [] { return new SplashPage; }, true},
//         {"HomeRoute", std::nullopt, [] { return new HomeShell; }, false, {
//             {"InboxRoute", QString(), [] { return new InboxPage; }},   // the shell's default
//             {"OutboxRoute", std::nullopt, [] { return new OutboxPage; }},
//         }},
//     });
//     window->setCentralWidget(router.view());
//     router.start();                                  // the initial route: "/splashScreen"
//     router.replace(routing::Route("HomeRoute"));     // "/home-route", inbox inside
//     router.push(routing::Route("OutboxRoute"));      // "/home-route/outbox-route"
//
// Entries without a path get one from their name in kebab case ("TwoStepRoute" gives
// "two-step-route"), with a leading "/" at the top level only. Covered pages stay alive;
// popped or replaced pages are deleted on the next turn of the event loop.

#include <QObject>
#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace routing {

using PageFactory = std::function<QWidget*()>;

struct RouteDef {
    QString name;
    std::optional<QString> path;  // nullopt: derived from the name
    PageFactory factory;
    bool initial = false;
    std::vector<RouteDef> children;
};

// A route instance: which page to open. Route classes derive from it and fix the name.
class Route {
public:
    explicit Route(QString name) : m_name(std::move(name)) {}
    virtual ~Route() = default;
    const QString& routeName() const { return m_name; }

private:
    QString m_name;
};

// "(.+?)([A-Z])" becomes "$1-$2", all lower case: "ProjectGridViewRoute" gives
// "project-grid-view-route".
QString kebabCase(const QString& name);

// The normalised table entry (effective path, resolved defaults).
struct RouteNode {
    QString name;
    QString path;
    PageFactory factory;
    bool initial = false;
    std::vector<RouteNode> children;
    const RouteNode* defaultChild() const;
};

// One stack of pages: the window's, or the one inside a shell page. A shell page that wants
// its child pages at a particular place creates a PageStack there; otherwise the router adds
// one filling the page.
class PageStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit PageStack(QWidget* parent = nullptr);
    ~PageStack() override;

    int depth() const { return int(m_entries.size()); }
    QStringList routeNames() const;
    QList<QWidget*> pages() const;
    QWidget* topPage() const;

private:
    friend class Router;
    struct Entry {
        const RouteNode* node;
        QPointer<QWidget> page;
        QPointer<PageStack> children;  // for a shell page
    };
    const std::vector<RouteNode>* m_table = nullptr;
    std::vector<Entry> m_entries;
};

class Router : public QObject {
    Q_OBJECT
public:
    explicit Router(std::vector<RouteDef> routes, QObject* parent = nullptr);
    ~Router() override;

    // The window's page stack. Whoever places it in a layout takes ownership.
    PageStack* view();
    // Opens the initial route when nothing is open yet.
    void start();

    void push(const Route& route);
    // Removes the top page of the target stack, then pushes.
    void popAndPush(const Route& route);
    // Removes the top page of the target stack without a pop transition, then pushes.
    void replace(const Route& route);
    // Removes the top page of the window's stack. Refused (with a warning) when it is the only
    // page: a window without a page has nothing to show.
    bool pop();

    // Opens the page(s) at `path`; "/" goes to the initial route. Returns false (with a
    // warning) when no entry matches.
    bool navigate(const QString& path);
    // The route names along `path` ("/dashboard" gives {"DashboardRoute", "CryptoRoute"} when
    // the crypto page is the shell's default), empty when nothing matches.
    QStringList match(const QString& path) const;

    // The path of what is showing: the top page's, followed by its shell's child page's.
    QString currentPath() const;
    // Route names of the window's stack, bottom first; of the top shell's child stack.
    QStringList stackNames() const;
    QStringList childStackNames() const;
    // The page showing innermost (the shell's child page while a shell is on top).
    QWidget* currentPage() const;
    // Every route name of the table, top-level entries then their children, in table order.
    QStringList routeNames() const;
    // The full path of a route by name, empty if unknown.
    QString pathOf(const QString& routeName) const;

signals:
    // After every change of any stack.
    void changed();

private:
    enum class Op { Push, PopAndPush, Replace };
    void apply(Op op, const QString& name);
    PageStack* targetStack(const QString& name, const RouteNode** node) const;
    std::vector<PageStack*> activeStacks() const;
    void pushNode(PageStack* stack, const RouteNode* node, const RouteNode* childOverride = nullptr);
    void removeTop(PageStack* stack);
    const RouteNode* findTop(const QString& name) const;

    std::vector<RouteNode> m_routes;
    QString m_redirectFromRoot;  // the initial entry's path, when no entry has "/"
    QPointer<PageStack> m_root;
};

} // namespace routing
