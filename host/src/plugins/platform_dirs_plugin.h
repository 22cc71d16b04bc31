#pragma once

#include <ostrivane/host_api.h>

namespace plugins {

// Well-known directories from QStandardPaths, created on first request.
class PlatformDirsPlugin final : public ostrivane::host::PlatformDirs {
public:
    QString applicationSupportDir() override;
    QString temporaryDir() override;
    QString documentsDir() override;
    Folder applicationSupportFolder() override;
};

} // namespace plugins
