/*
 * Hosts the application's interface in a widget and starts the library that fills it. The
 * constructor points a context at this widget and its plug-in table, and run() hands that context
 * to the starter, at most once. The default starter loads the library beside the executable,
 * compares interface versions and calls its entry point. A non-zero status from any starter is
 * passed on as the program's exit status.
 */
#include "engine_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QDebug>

EngineView::EngineView(QWidget* parent, Starter starter)
    : QWidget(parent)
    , m_starter(std::move(starter))
{
    setObjectName(QStringLiteral("engineView"));
    m_context.abiVersion = ostrivane::host::kAbiVersion;
    m_context.engineView = this;
    m_context.plugins = &m_plugins;
    if (!m_starter)
        m_starter = [](ostrivane::host::HostContext& context) { return startLibrary(defaultLibraryPath(), context); };
}

void EngineView::run()
{
    if (m_started)
        return;
    // Set before the starter runs, so a nested call returns at once and a failed start is not
    // retried.
    m_started = true;
    // exit() acts only on a running event loop; before exec() it has no effect.
    if (const int status = m_starter(m_context); status != 0)
        QCoreApplication::exit(status);
}

QString EngineView::defaultLibraryPath()
{
    // Only ever the library beside the executable, by absolute path: never a search path,
    // the current directory or LD_LIBRARY_PATH.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("libApp.so"));
}

int EngineView::startLibrary(const QString& path, ostrivane::host::HostContext& context)
{
    using namespace ostrivane::host;
    auto fail = [&path](const QString& why) {
        qCritical().noquote() << QStringLiteral("Ostrivane: cannot start the application library %1: %2")
                                     .arg(QDir::toNativeSeparators(path), why);
        return kLoadFailureStatus;
    };
    if (!QDir::isAbsolutePath(path))
        return fail(QStringLiteral("not an absolute path"));
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("the file does not exist"));

    // Never unloaded: App's code and static objects live until the process ends.
    QLibrary library(path);
    if (!library.load())
        return fail(library.errorString());
    // The version is checked before the entry point is looked up, so a library reporting 1 to this
    // host's 2 never receives the context.
    auto version = reinterpret_cast<AbiVersionFunction>(library.resolve(kAbiVersionSymbol));
    if (!version)
        return fail(QStringLiteral("it exports no %1").arg(QLatin1String(kAbiVersionSymbol)));
    if (const int theirs = version(); theirs != kAbiVersion)
        return fail(QStringLiteral("it was built for host interface %1, this host has %2").arg(theirs).arg(kAbiVersion));
    auto entry = reinterpret_cast<EntryPoint>(library.resolve(kEntryPointSymbol));
    if (!entry)
        return fail(QStringLiteral("it exports no %1").arg(QLatin1String(kEntryPointSymbol)));
    return entry(&context);
}
