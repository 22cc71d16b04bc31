#pragma once

#include <QString>

#include <stdexcept>

namespace ostrivane {

class AppDataDirError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's application-support directory for this application, from the host's
// platform-directories plug-in. Throws AppDataDirError when there is no plug-in or it reports
// no directory: an empty path must never turn into the file-system root.
QString getAppDataDir();

} // namespace ostrivane
