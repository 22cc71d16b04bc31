/*
 * Builds a host context out of fakes. The constructor creates each plug-in, keeps a typed pointer
 * for the tests, moves the object into the registry, and finally points the context at the
 * registry and the view. The directory fakes create their folders on request under one temporary
 * root.
 */
#include "support/fake_host.h"

#include <QDir>

namespace testsupport {
namespace {
QString made(const QTemporaryDir& root, const QString& name)
{
    const QString path = root.filePath(name);
    // mkpath also succeeds for an existing folder, so repeated calls give the same path; a failure
    // gives an empty string.
    return QDir().mkpath(path) ? path : QString();
}
} // namespace

QString FakePlatformDirs::applicationSupportDir()
{
    return useOverride ? supportOverride : made(root, QStringLiteral("support"));
}
QString FakePlatformDirs::temporaryDir() { return made(root, QStringLiteral("tmp")); }
QString FakePlatformDirs::documentsDir() { return made(root, QStringLiteral("documents")); }

FakeHost::FakeHost()
    : view(std::make_unique<QWidget>())
{
    using namespace ostrivane::host;
    auto add = [this](auto plugin, auto*& typed, auto tag) {
        using Interface = typename decltype(tag)::type;
        // Taken before the move, which leaves plugin empty.
        typed = plugin.get();
        registry.registerPlugin<Interface>(std::move(plugin));
    };
    add(std::make_unique<FakeFileDrop>(), fileDrop, std::type_identity<FileDrop>{});
    add(std::make_unique<FakeFilePicker>(), filePicker, std::type_identity<FilePicker>{});
    add(std::make_unique<FakeFileSave>(), fileSave, std::type_identity<FileSave>{});
    add(std::make_unique<FakePlatformDirs>(), dirs, std::type_identity<PlatformDirs>{});
    add(std::make_unique<FakePrint>(), print, std::type_identity<Print>{});
    add(std::make_unique<FakePreferences>(), preferences, std::type_identity<Preferences>{});
    add(std::make_unique<FakeLinkOpener>(), links, std::type_identity<LinkOpener>{});
    context.abiVersion = kAbiVersion;
    context.engineView = view.get();
    context.plugins = &registry;
}

FakeHost::~FakeHost() = default;

} // namespace testsupport
