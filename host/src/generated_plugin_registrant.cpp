/*
 * Creates the native plug-ins and moves each into the registry under the host interface it
 * implements; the one-argument overload uses the view's own table. Plug-ins that show dialogs get
 * the top-level window as parent, whereas the drop plug-in needs the view itself, whose events it
 * filters.
 */
#include "generated_plugin_registrant.h"

#include "engine_view.h"
#include "plugins/file_drop_plugin.h"
#include "plugins/file_picker_plugin.h"
#include "plugins/file_save_plugin.h"
#include "plugins/link_opener_plugin.h"
#include "plugins/platform_dirs_plugin.h"
#include "plugins/preferences_plugin.h"
#include "plugins/print_plugin.h"

#include <QWidget>

void RegisterGeneratedPlugins(ostrivane::host::PluginRegistry& registry, QWidget* view)
{
    using namespace ostrivane::host;
    // Resolved once, here: moving the view to another window later does not change the dialogs'
    // parent.
    QWidget* window = view ? view->window() : nullptr;
    registry.registerPlugin<FileDrop>(std::make_unique<plugins::FileDropPlugin>(view));
    registry.registerPlugin<FilePicker>(std::make_unique<plugins::FilePickerPlugin>(window));
    registry.registerPlugin<FileSave>(std::make_unique<plugins::FileSavePlugin>(window));
    registry.registerPlugin<PlatformDirs>(std::make_unique<plugins::PlatformDirsPlugin>());
    registry.registerPlugin<Print>(std::make_unique<plugins::PrintPlugin>(window));
    registry.registerPlugin<Preferences>(std::make_unique<plugins::PreferencesPlugin>());
    registry.registerPlugin<LinkOpener>(std::make_unique<plugins::LinkOpenerPlugin>());
}

void RegisterGeneratedPlugins(EngineView* view) { RegisterGeneratedPlugins(view->plugins(), view); }
