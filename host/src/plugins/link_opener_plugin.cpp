/*
 * Checks a URL against a short list of schemes and passes it to a replaceable opener, by default
 * the desktop's; a refusal is logged and returns false, as does an opener that fails.
 */
#include "plugins/link_opener_plugin.h"

#include <QDesktopServices>
#include <QDebug>

namespace plugins {

LinkOpenerPlugin::LinkOpenerPlugin(Opener opener)
    : m_opener(opener ? std::move(opener) : Opener([](const QUrl& url) { return QDesktopServices::openUrl(url); }))
{
}

bool LinkOpenerPlugin::isAllowed(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    // A mailto URL has no host; its recipient is in the path.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

bool LinkOpenerPlugin::launch(const QUrl& url)
{
    if (!isAllowed(url)) {
        // toDisplayString() leaves out a password held in the URL, so it stays out of the log.
        qWarning().noquote() << "Ostrivane: refused to open" << url.toDisplayString();
        return false;
    }
    return m_opener(url);
}

} // namespace plugins
