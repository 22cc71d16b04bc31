#pragma once

#include <ostrivane/host_api.h>

class EngineView;
class QWidget;

// Registers the seven native plug-ins, each under its class name, in this fixed order:
// file drop, file picker, file saver, platform directories, printing, preferences, links.
// `view` is the engine view: drops land on it and dialogs open over its window.
void RegisterGeneratedPlugins(ostrivane::host::PluginRegistry& registry, QWidget* view);

// The engine view is the registry.
void RegisterGeneratedPlugins(EngineView* view);
