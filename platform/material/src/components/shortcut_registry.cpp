/*
 * Hands out application-wide keyboard shortcuts and refuses a key that is already taken. add()
 * creates one QShortcut per accepted key and returns a move-only Registration; destroying or
 * releasing it goes through drop(), which deletes the shortcuts and updates m_live and m_count.
 */
#include "material/components/shortcut_registry.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace material {

ShortcutRegistry& ShortcutRegistry::instance()
{
    static ShortcutRegistry registry;
    return registry;
}

// The source is left with id 0, which release() treats as empty, so the shortcuts are dropped
// once.
ShortcutRegistry::Registration::Registration(Registration&& other) noexcept
    : m_id(std::exchange(other.m_id, 0)), m_shortcuts(std::move(other.m_shortcuts))
{
    other.m_shortcuts.clear();
}

ShortcutRegistry::Registration& ShortcutRegistry::Registration::operator=(Registration&& other) noexcept
{
    if (this != &other) {
        // The shortcuts held so far must go before their handles are overwritten.
        release();
        m_id = std::exchange(other.m_id, 0);
        m_shortcuts = std::move(other.m_shortcuts);
        other.m_shortcuts.clear();
    }
    return *this;
}

ShortcutRegistry::Registration::~Registration()
{
    release();
}

QList<QKeySequence> ShortcutRegistry::Registration::keys() const
{
    QList<QKeySequence> out;
    for (const auto& s : m_shortcuts)
        if (s)
            out.append(s->key());
    return out;
}

void ShortcutRegistry::Registration::release()
{
    if (m_id == 0)
        return;
    ShortcutRegistry::instance().drop(*this);
}

void ShortcutRegistry::drop(Registration& r)
{
    // Counts entries whose shortcut has already died with its owner too, since add() counted them.
    // Deleting their null pointers does nothing.
    m_count -= int(r.m_shortcuts.size());
    for (const auto& s : r.m_shortcuts) {
        m_live.removeAll(s);
        delete s.data();
    }
    m_live.removeAll(nullptr);
    r.m_shortcuts.clear();
    r.m_id = 0;
}

bool ShortcutRegistry::isRegistered(const QKeySequence& key) const
{
    for (const auto& s : m_live)
        if (s && s->key() == key)
            return true;
    return false;
}

bool ShortcutRegistry::takenElsewhere(const QKeySequence& key)
{
    const auto& live = instance().m_live;
    // Looks through the widget trees of the top-level windows for application-wide keys.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        QList<QAction*> actions = top->findChildren<QAction*>();
        // Adds actions attached to the window but owned by an object outside its tree.
        actions += top->actions();
        for (const QAction* a : std::as_const(actions))
            if (a->shortcutContext() == Qt::ApplicationShortcut && a->shortcuts().contains(key))
                return true;
        for (QShortcut* s : top->findChildren<QShortcut*>())
            if (s->context() == Qt::ApplicationShortcut && s->key() == key && !live.contains(QPointer<QShortcut>(s)))
                return true;
    }
    return false;
}

ShortcutRegistry::Registration ShortcutRegistry::add(QWidget* owner, const Map& map)
{
    Registration r;
    if (!owner)
        return r;
    // A non-zero id marks the registration as live, even if every key below is skipped.
    r.m_id = m_nextId++;
    for (const auto& [key, action] : map) {
        if (key.isEmpty() || isRegistered(key) || takenElsewhere(key)) {
            qWarning("ShortcutRegistry: %s is already in use; not registered", qPrintable(key.toString()));
            continue;
        }
        // The owner is the parent, so its destruction deletes the shortcut and the QPointers
        // become null.
        auto* s = new QShortcut(key, owner);
        s->setContext(Qt::ApplicationShortcut);
        s->setAutoRepeat(true);
        QObject::connect(s, &QShortcut::activated, owner, action);
        r.m_shortcuts.append(s);
        m_live.append(s);
        ++m_count;
    }
    return r;
}

} // namespace material
