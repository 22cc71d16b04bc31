#include "engine_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <cstdio>

EngineView::EngineView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("engineView"));
    m_context.engineView = this;
    m_context.plugins = &m_plugins;
}

int EngineView::startApp()
{
    // Only ever the library beside the executable, by absolute path: never a search path,
    // the current directory or LD_LIBRARY_PATH.
    const QString path = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("libApp.so"));
    auto* library = new QLibrary(path, this); // never unloaded: App's code runs until exit
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library->load()) {
        std::fprintf(stderr, "Ostrivane: cannot load %s: %s\n", qPrintable(path), qPrintable(library->errorString()));
        return 69;
    }
    auto entry = reinterpret_cast<ostrivane::host::EntryPoint>(library->resolve(ostrivane::host::kEntryPointSymbol));
    if (!entry) {
        std::fprintf(stderr, "Ostrivane: %s has no entry point %s\n", qPrintable(path), ostrivane::host::kEntryPointSymbol);
        return 69;
    }
    return entry(&m_context);
}
