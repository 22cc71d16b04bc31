#pragma once

#include <ostrivane/host_api.h>

#include <functional>

namespace plugins {

// Opens web and mail addresses in the desktop's handler. Any other scheme (file:, a custom
// handler, a bare path) could run or reveal local things, so it is refused.
class LinkOpenerPlugin final : public ostrivane::host::LinkOpener {
public:
    using Opener = std::function<bool(const QUrl& url)>;

    explicit LinkOpenerPlugin(Opener opener = {});

    bool launch(const QUrl& url) override;

    static bool isAllowed(const QUrl& url);

private:
    Opener m_opener;
};

} // namespace plugins
