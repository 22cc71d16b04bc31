/*
 * Keeps a tree of route nodes and a chain of page stacks in step: the window's stack at the root,
 * and one inside each open shell page. The constructor normalises the definitions once. After
 * that, stack entries hold plain pointers into that tree, so the tree must not change while pages
 * are open. Route calls pick a stack through targetStack and path calls pick nodes through match,
 * and both build pages in pushNode. The window's stack is created by the first call of view(),
 * which start and navigate make themselves.
 */
#include "routing/router.h"

#include <QDebug>
#include <QLayout>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QtGlobal>

namespace routing {

namespace {

// Child paths stay relative, without a leading slash, because match and currentPath add the
// separator. An explicit path is kept as given. An initial entry without one gets "/" at the top
// level and an empty path inside a shell, which also makes it a candidate for defaultChild.
RouteNode normalise(const RouteDef& def, bool topLevel)
{
    RouteNode node;
    node.name = def.name;
    node.factory = def.factory;
    node.initial = def.initial;
    const QString lead = topLevel ? QStringLiteral("/") : QString();
    if (def.path)
        node.path = *def.path;
    else if (def.initial)
        node.path = lead;
    else
        node.path = lead + kebabCase(def.name);
    for (const RouteDef& child : def.children)
        node.children.push_back(normalise(child, false));
    return node;
}

// The first entry of that name wins. The result points into the table and is valid only while the
// vector is not resized.
const RouteNode* findIn(const std::vector<RouteNode>& table, const QString& name)
{
    for (const RouteNode& node : table)
        if (node.name == name)
            return &node;
    return nullptr;
}

bool existsAnywhere(const std::vector<RouteNode>& table, const QString& name)
{
    for (const RouteNode& node : table)
        if (node.name == name || existsAnywhere(node.children, name))
            return true;
    return false;
}

// Two passes, so that a whole level is listed before anything below it: shells A and B with
// children a1 and b1 give A, B, a1, b1.
void collectNames(const std::vector<RouteNode>& table, QStringList& out)
{
    for (const RouteNode& node : table)
        out << node.name;
    for (const RouteNode& node : table)
        collectNames(node.children, out);
}

} // namespace

QString kebabCase(const QString& name)
{
    // The lazy group takes at least one character, so the first capital gets no hyphen, and
    // neither does one straight after a matched capital: "HomeRoute" gives "home-route", but
    // "ABRoute" gives "a-broute".
    static const QRegularExpression kRun(QStringLiteral("(.+?)([A-Z])"));
    QString out = name;
    out.replace(kRun, QStringLiteral("\\1-\\2"));
    return out.toLower();
}

// An entry marked initial wins over one with an empty path, wherever they stand in the table. With
// neither the result is null, and the shell opens with an empty child stack.
const RouteNode* RouteNode::defaultChild() const
{
    for (const RouteNode& child : children)
        if (child.initial)
            return &child;
    for (const RouteNode& child : children)
        if (child.path.isEmpty())
            return &child;
    return nullptr;
}

PageStack::PageStack(QWidget* parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("PageStack"));
}

PageStack::~PageStack() = default;

QStringList PageStack::routeNames() const
{
    QStringList out;
    for (const Entry& entry : m_entries)
        out << entry.node->name;
    return out;
}

// Holds null for a page that was deleted elsewhere, since entries only track their pages weakly.
QList<QWidget*> PageStack::pages() const
{
    QList<QWidget*> out;
    for (const Entry& entry : m_entries)
        out << entry.page.data();
    return out;
}

QWidget* PageStack::topPage() const
{
    return m_entries.empty() ? nullptr : m_entries.back().page.data();
}

Router::Router(std::vector<RouteDef> routes, QObject* parent) : QObject(parent)
{
    for (const RouteDef& def : routes)
        m_routes.push_back(normalise(def, true));
    bool hasRoot = false;
    // Taken only after m_routes is complete; a pointer from the filling loop could dangle when the
    // vector grows.
    const RouteNode* initial = nullptr;
    for (const RouteNode& node : m_routes) {
        hasRoot = hasRoot || node.path == QLatin1String("/");
        if (node.initial && !initial)
            initial = &node;
    }
    if (!hasRoot && initial)
        m_redirectFromRoot = initial->path;
}

Router::~Router()
{
    // Once placed in a layout the stack has a parent, which deletes it. The pointer is null if
    // that has already happened.
    if (m_root && !m_root->parent())
        delete m_root.data();
}

PageStack* Router::view()
{
    if (!m_root) {
        m_root = new PageStack;
        m_root->setObjectName(QStringLiteral("RootPageStack"));
        m_root->m_table = &m_routes;
    }
    return m_root;
}

void Router::start()
{
    if (view()->depth() > 0)
        return;
    for (const RouteNode& node : m_routes) {
        if (node.initial) {
            pushNode(m_root, &node);
            emit changed();
            return;
        }
    }
    // Without an initial entry the first one opens. An empty table opens nothing and emits
    // nothing.
    if (!m_routes.empty()) {
        pushNode(m_root, &m_routes.front());
        emit changed();
    }
}

// Outermost first. An empty child stack is still included, so a shell without a default child can
// receive its first page.
std::vector<PageStack*> Router::activeStacks() const
{
    std::vector<PageStack*> out;
    PageStack* stack = m_root;
    while (stack) {
        out.push_back(stack);
        if (stack->m_entries.empty())
            break;
        stack = stack->m_entries.back().children;
    }
    return out;
}

PageStack* Router::targetStack(const QString& name, const RouteNode** node) const
{
    const auto stacks = activeStacks();
    // Innermost first, so a name present in both a shell's table and the window's opens inside the
    // shell.
    for (auto it = stacks.rbegin(); it != stacks.rend(); ++it) {
        if (const RouteNode* found = findIn(*(*it)->m_table, name)) {
            *node = found;
            return *it;
        }
    }
    if (existsAnywhere(m_routes, name))
        qWarning().noquote() << "Router: no open page holds the route" << name << "- navigation ignored";
    else
        qWarning().noquote() << "Router: unknown route" << name << "- navigation ignored";
    return nullptr;
}

// Builds a page and, for a shell, its first child page by recursion. childOverride replaces the
// default child, so navigate can open a shell directly on the wanted page.
void Router::pushNode(PageStack* stack, const RouteNode* node, const RouteNode* childOverride)
{
    QWidget* page = node->factory ? node->factory() : new QWidget;
    page->setProperty("routeName", node->name);
    PageStack::Entry entry{node, page, nullptr};
    if (!node->children.empty()) {
        // A stack the page made for itself is used where it stands; otherwise one is added to the
        // page's layout.
        PageStack* children = page->findChild<PageStack*>();
        if (!children) {
            children = new PageStack(page);
            QLayout* layout = page->layout();
            if (!layout) {
                layout = new QVBoxLayout(page);
                layout->setContentsMargins(0, 0, 0, 0);
            }
            layout->addWidget(children);
        }
        children->m_table = &node->children;
        entry.children = children;
        // The child page goes in before the shell is shown, so the shell appears with its content.
        const RouteNode* first = childOverride ? childOverride : node->defaultChild();
        if (first)
            pushNode(children, first);
    }
    stack->addWidget(page);
    stack->m_entries.push_back(entry);
    // Needed because addWidget makes a page current only when the stack was empty.
    stack->setCurrentWidget(page);
}

void Router::removeTop(PageStack* stack)
{
    if (stack->m_entries.empty())
        return;
    // A copy, because pop_back destroys the original and topPage must already see the page below.
    PageStack::Entry entry = stack->m_entries.back();
    stack->m_entries.pop_back();
    if (QWidget* page = entry.page) {
        stack->removeWidget(page);
        page->hide();
        // Later, so that a page may close itself from its own button handler.
        page->deleteLater();
    }
    if (QWidget* below = stack->topPage())
        stack->setCurrentWidget(below);
}

void Router::apply(Op op, const QString& name)
{
    const RouteNode* node = nullptr;
    // Resolved before anything is removed, so an unknown or unreachable route leaves the current
    // page in place.
    PageStack* stack = targetStack(name, &node);
    if (!stack)
        return;
    // When the target is the window's stack, this removes a whole shell with its child pages.
    if (op != Op::Push)
        removeTop(stack);
    pushNode(stack, node);
    emit changed();
}

void Router::push(const Route& route)
{
    apply(Op::Push, route.routeName());
}

void Router::popAndPush(const Route& route)
{
    apply(Op::PopAndPush, route.routeName());
}

void Router::replace(const Route& route)
{
    apply(Op::Replace, route.routeName());
}

bool Router::pop()
{
    // Also covers a window stack that was never created or is empty.
    if (!m_root || m_root->depth() <= 1) {
        qWarning().noquote() << "Router: pop on a stack of one page ignored";
        return false;
    }
    removeTop(m_root);
    emit changed();
    return true;
}

const RouteNode* Router::findTop(const QString& name) const
{
    return findIn(m_routes, name);
}

QStringList Router::match(const QString& rawPath) const
{
    QString path = rawPath.trimmed();
    if (path.isEmpty())
        path = QStringLiteral("/");
    // Drops one trailing slash, so "/home-route/" equals "/home-route"; "/" itself is kept.
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path == QLatin1String("/") && !m_redirectFromRoot.isEmpty())
        path = m_redirectFromRoot;

    for (const RouteNode& node : m_routes) {
        QString rest;
        if (path == node.path) {
            rest.clear();
        } else if (!node.children.empty() && node.path != QLatin1String("/")
                   && path.startsWith(node.path + QLatin1Char('/'))) {
            // The separator in the prefix test keeps "/home-routes" from matching "/home-route".
            // For "/home-route/outbox-route" the prefix has 11 characters, so mid(12) leaves
            // "outbox-route".
            rest = path.mid(node.path.size() + 1);
        } else {
            continue;
        }
        QStringList names{node.name};
        if (node.children.empty())
            return rest.isEmpty() ? names : QStringList();
        if (rest.isEmpty()) {
            if (const RouteNode* child = node.defaultChild())
                names << child->name;
            return names;
        }
        for (const RouteNode& child : node.children) {
            if (child.path == rest) {
                names << child.name;
                return names;
            }
        }
        // The first top-level entry that fits decides; later entries are not tried when its
        // children do not match.
        return {};
    }
    return {};
}

bool Router::navigate(const QString& path)
{
    const QStringList names = match(path);
    if (names.isEmpty()) {
        qWarning().noquote() << "Router: no route matches" << path;
        return false;
    }
    const RouteNode* top = findTop(names.front());
    const RouteNode* child = names.size() > 1 ? findIn(top->children, names[1]) : nullptr;
    PageStack* root = view();
    // With the shell already on top, only its child stack changes. If outbox is showing,
    // "/home-route" resolves to the default inbox and pushes that. A child already on top is left
    // alone, with no signal but still true.
    if (root->depth() > 0 && root->m_entries.back().node == top) {
        PageStack* children = root->m_entries.back().children;
        if (child && children && (children->m_entries.empty() || children->m_entries.back().node != child)) {
            pushNode(children, child);
            emit changed();
        }
        return true;
    }
    pushNode(root, top, child);
    emit changed();
    return true;
}

QString Router::currentPath() const
{
    if (!m_root || m_root->m_entries.empty())
        return QString();
    const PageStack::Entry& top = m_root->m_entries.back();
    QString path = top.node->path;
    PageStack* children = top.children;
    while (children && !children->m_entries.empty()) {
        const PageStack::Entry& child = children->m_entries.back();
        // A child with an empty path shows under the shell's own path: inbox gives "/home-route",
        // outbox "/home-route/outbox-route".
        if (!child.node->path.isEmpty())
            path += QLatin1Char('/') + child.node->path;
        children = child.children;
    }
    return path;
}

QStringList Router::stackNames() const
{
    return m_root ? m_root->routeNames() : QStringList();
}

QStringList Router::childStackNames() const
{
    if (!m_root || m_root->m_entries.empty() || !m_root->m_entries.back().children)
        return {};
    return m_root->m_entries.back().children->routeNames();
}

QWidget* Router::currentPage() const
{
    const auto stacks = activeStacks();
    // Falls back outwards, so a shell whose child stack is empty is itself the current page.
    for (auto it = stacks.rbegin(); it != stacks.rend(); ++it)
        if (QWidget* page = (*it)->topPage())
            return page;
    return nullptr;
}

QStringList Router::routeNames() const
{
    QStringList out;
    collectNames(m_routes, out);
    return out;
}

// Looks at top-level entries and their direct children, and the first name found in that order
// wins.
QString Router::pathOf(const QString& routeName) const
{
    for (const RouteNode& node : m_routes) {
        if (node.name == routeName)
            return node.path;
        for (const RouteNode& child : node.children)
            if (child.name == routeName)
                return child.path.isEmpty() ? node.path : node.path + QLatin1Char('/') + child.path;
    }
    return QString();
}

} // namespace routing
