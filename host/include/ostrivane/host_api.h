#pragma once

// The boundary between the host executable and libApp.so.
//
// Header-only on purpose, with no Q_OBJECT class, signal or moc output: both sides compile it,
// and moc code compiled into two shared objects breaks connections and casts across them.
// Plug-ins are plain abstract classes; results come back as return values or std::function
// callbacks. App reaches the platform only through these interfaces, so tests hand App fakes.

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class QPainter;
class QRectF;
class QWidget;

namespace ostrivane::host {

// Bumped whenever anything in this header changes shape.
inline constexpr int kAbiVersion = 2;

// The C symbol that libApp.so exports and the host calls once the window is set up.
inline constexpr const char* kEntryPointSymbol = "ostrivane_app_entry";

// A second exported C symbol giving the kAbiVersion App was built with, so that the host can
// refuse a mismatched library before calling into it.
inline constexpr const char* kAbiVersionSymbol = "ostrivane_app_abi_version";
using AbiVersionFunction = int (*)();

class Plugin {
public:
    virtual ~Plugin() = default;
};

// 1. Files dragged from the desktop onto the engine view. Positions are logical window
//    coordinates; only local files arrive (other URLs are dropped by the host).
class FileDrop : public Plugin {
public:
    static constexpr const char* kPluginName = "FileDropPlugin";
    struct Callbacks {
        std::function<void(QPointF pos)> entered;
        std::function<void(QPointF pos)> updated;
        std::function<void()> exited;
        std::function<void(QPointF pos, QStringList paths)> dropped;
    };
    // Replaces the previous callbacks; empty callbacks stop the notifications.
    virtual void setCallbacks(Callbacks callbacks) = 0;
};

// 2. The platform's open-file dialog.
class FilePicker : public Plugin {
public:
    static constexpr const char* kPluginName = "FilePickerPlugin";
    // `filters` are name filters such as "Images (*.png *.jpg)". nullopt when the user cancels.
    virtual std::optional<QStringList> pickFiles(bool multiple, const QStringList& filters) = 0;
};

// 3. Save bytes to a file the user chooses. The file is written atomically: a failed write
//    leaves no partial file and is reported as Failed, never as Saved.
class FileSave : public Plugin {
public:
    static constexpr const char* kPluginName = "FileSavePlugin";
    struct Result {
        enum class Status { Saved, Cancelled, Failed };
        Status status = Status::Cancelled;
        QString path;   // the saved file, when Saved
        QString error;  // a readable reason, when Failed
    };
    virtual Result saveFile(const QString& suggestedName, const QString& extension,
                            const QByteArray& bytes) = 0;
};

// 4. Well-known directories. Each is created if missing; an empty string means the platform
//    could not give or create it.
class PlatformDirs : public Plugin {
public:
    static constexpr const char* kPluginName = "PlatformDirsPlugin";
    virtual QString applicationSupportDir() = 0;
    virtual QString temporaryDir() = 0;
    virtual QString documentsDir() = 0;

    // The application-support directory with, when it cannot be given or created, a readable
    // reason naming the folder and the system's cause (path then empty).
    struct Folder {
        QString path;
        QString error;
    };
    virtual Folder applicationSupportFolder() { return {applicationSupportDir(), {}}; }
};

// 5. Printing. App lays out its pages once in `paintPage`; the same function paints into a
//    QPdfWriter for PDF bytes and into the printer here. `pageRect` is the painter's page
//    area in device pixels.
class Print : public Plugin {
public:
    static constexpr const char* kPluginName = "PrintPlugin";
    using PaintPage = std::function<void(QPainter& painter, int pageIndex, const QRectF& pageRect)>;
    enum class Result { Printed, Cancelled, Failed };
    virtual Result print(const QString& jobName, int pageCount, const PaintPage& paintPage) = 0;
};

// 6. Small key-value preferences (the saved language and the like), kept behind the
//    preferences layer's own key prefix.
class Preferences : public Plugin {
public:
    static constexpr const char* kPluginName = "PreferencesPlugin";
    struct Status {
        bool ok = true;
        QString error;
    };
    virtual std::optional<QString> value(const QString& key) = 0;
    virtual Status setValue(const QString& key, const QString& value) = 0;
    virtual Status remove(const QString& key) = 0;
};

// 7. Opening links in the desktop's handler. Only http, https and mailto are opened.
class LinkOpener : public Plugin {
public:
    static constexpr const char* kPluginName = "LinkOpenerPlugin";
    virtual bool launch(const QUrl& url) = 0;
};

// The registry of plug-ins by name, filled by the host in a fixed order.
class PluginRegistry {
public:
    virtual ~PluginRegistry() = default;
    virtual void add(const std::string& name, std::unique_ptr<Plugin> plugin) = 0;
    virtual Plugin* find(const std::string& name) const = 0;

    // Typed lookup by the interface's plug-in name. The cast is safe because every plug-in
    // registered under an interface's name implements that interface (see registerPlugin).
    template <class Interface>
    Interface* get() const
    {
        return static_cast<Interface*>(find(Interface::kPluginName));
    }

    template <class Interface, class Impl>
    void registerPlugin(std::unique_ptr<Impl> impl)
    {
        static_assert(std::is_base_of_v<Interface, Impl>);
        std::unique_ptr<Plugin> base(static_cast<Interface*>(impl.release()));
        add(Interface::kPluginName, std::move(base));
    }
};

// A plain ordered registry; the host uses it and tests may too.
class PluginTable : public PluginRegistry {
public:
    void add(const std::string& name, std::unique_ptr<Plugin> plugin) override
    {
        for (auto& entry : m_entries) {
            if (entry.first == name) {
                entry.second = std::move(plugin);
                return;
            }
        }
        m_entries.emplace_back(name, std::move(plugin));
    }
    Plugin* find(const std::string& name) const override
    {
        for (const auto& entry : m_entries)
            if (entry.first == name)
                return entry.second.get();
        return nullptr;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& entry : m_entries)
            out.push_back(entry.first);
        return out;
    }

private:
    std::vector<std::pair<std::string, std::unique_ptr<Plugin>>> m_entries;
};

// What the host hands to App's entry point. Owned by the host and valid for the whole run.
struct HostContext {
    int abiVersion = kAbiVersion;
    QWidget* engineView = nullptr;   // the container App fills
    PluginRegistry* plugins = nullptr;
};

// App's entry point. Returns 0 when App has started; a non-zero value makes the host quit
// with that status. App never creates a QApplication: it runs inside the host's.
using EntryPoint = int (*)(HostContext* context);

} // namespace ostrivane::host
