#pragma once

#include <ostrivane/host_api.h>

#include <QMap>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace testsupport {

// In-memory stand-ins for the host's plug-ins, so App's tests never open real dialogs.
// Every field is public: a test sets the answer it wants and reads what App asked for.

struct FakeFileDrop : ostrivane::host::FileDrop {
    Callbacks callbacks;
    void setCallbacks(Callbacks c) override { callbacks = std::move(c); }
};

struct FakeFilePicker : ostrivane::host::FilePicker {
    std::optional<QStringList> answer;     // what the "dialog" returns
    int calls = 0;
    bool lastMultiple = false;
    QStringList lastFilters;
    std::optional<QStringList> pickFiles(bool multiple, const QStringList& filters) override
    {
        ++calls;
        lastMultiple = multiple;
        lastFilters = filters;
        return answer;
    }
};

struct FakeFileSave : ostrivane::host::FileSave {
    Result answer{Result::Status::Saved, QStringLiteral("/tmp/saved"), {}};
    int calls = 0;
    QString lastName, lastExtension;
    QByteArray lastBytes;
    Result saveFile(const QString& name, const QString& extension, const QByteArray& bytes) override
    {
        ++calls;
        lastName = name;
        lastExtension = extension;
        lastBytes = bytes;
        return answer;
    }
};

// Directories inside one temporary folder that lives as long as the fake.
struct FakePlatformDirs : ostrivane::host::PlatformDirs {
    QTemporaryDir root;
    QString supportOverride; // when set (even to ""), returned in place of the default
    bool useOverride = false;
    QString applicationSupportDir() override;
    QString temporaryDir() override;
    QString documentsDir() override;
};

struct FakePrint : ostrivane::host::Print {
    Result answer = Result::Printed;
    int calls = 0;
    QString lastJob;
    int lastPageCount = 0;
    Result print(const QString& job, int pageCount, const PaintPage&) override
    {
        ++calls;
        lastJob = job;
        lastPageCount = pageCount;
        return answer;
    }
};

struct FakePreferences : ostrivane::host::Preferences {
    QMap<QString, QString> values;
    bool failWrites = false;
    std::optional<QString> value(const QString& key) override
    {
        auto it = values.constFind(key);
        if (it == values.cend())
            return std::nullopt;
        return *it;
    }
    Status setValue(const QString& key, const QString& v) override
    {
        if (failWrites)
            return {false, QStringLiteral("write refused")};
        values.insert(key, v);
        return {};
    }
    Status remove(const QString& key) override
    {
        if (failWrites)
            return {false, QStringLiteral("write refused")};
        values.remove(key);
        return {};
    }
};

struct FakeLinkOpener : ostrivane::host::LinkOpener {
    QList<QUrl> launched;
    bool launch(const QUrl& url) override
    {
        launched.append(url);
        return true;
    }
};

// A whole fake host: a view, the seven fakes in the host's order, and a context pointing at
// them. Typed pointers stay valid for the fixture's lifetime.
class FakeHost {
public:
    FakeHost();
    ~FakeHost();

    ostrivane::host::HostContext context;
    ostrivane::host::PluginTable registry;
    std::unique_ptr<QWidget> view;

    FakeFileDrop* fileDrop = nullptr;
    FakeFilePicker* filePicker = nullptr;
    FakeFileSave* fileSave = nullptr;
    FakePlatformDirs* dirs = nullptr;
    FakePrint* print = nullptr;
    FakePreferences* preferences = nullptr;
    FakeLinkOpener* links = nullptr;
};

} // namespace testsupport
