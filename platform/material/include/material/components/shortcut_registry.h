#pragma once

// ShortcutRegistry: the application's one registry of application-wide keyboard shortcuts that
// components add while they are on screen. A registration maps keys to actions; each key
// becomes a QShortcut (Qt::ApplicationShortcut, auto-repeat on) owned by the registering
// widget, so it acts wherever the focus is while that widget is shown. A key another
// application-wide shortcut or action already uses (the window's Quit) is left out, so keys
// never become ambiguous and silent. The Registration releases its shortcuts when it goes.
//
//     if (ShortcutRegistry::instance().isEmpty())
//         m_registration = ShortcutRegistry::instance().add(this, {{QKeySequence("Ctrl+S"), [this] { ... }}});

#include <QKeySequence>
#include <QList>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QShortcut;
class QWidget;

namespace material {

class ShortcutRegistry {
public:
    using Map = std::vector<std::pair<QKeySequence, std::function<void()>>>;

    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

        bool isActive() const { return m_id != 0; }
        QList<QKeySequence> keys() const;
        void release();

    private:
        friend class ShortcutRegistry;
        int m_id = 0;
        QList<QPointer<QShortcut>> m_shortcuts;
    };

    static ShortcutRegistry& instance();

    // True while no registration holds shortcuts.
    bool isEmpty() const { return m_count == 0; }
    int shortcutCount() const { return m_count; }
    bool isRegistered(const QKeySequence& key) const;

    // Registers `map` for `owner`; keys already taken application-wide are skipped.
    [[nodiscard]] Registration add(QWidget* owner, const Map& map);

    // Whether an application-wide QAction or QShortcut other than ours uses `key`.
    static bool takenElsewhere(const QKeySequence& key);

private:
    ShortcutRegistry() = default;
    void drop(Registration& r);

    int m_count = 0;
    int m_nextId = 1;
    QList<QPointer<QShortcut>> m_live;
};

} // namespace material
