/*
 * Fetches pictures over a network access manager and decodes them under fixed limits. load()
 * starts one request and hangs its checks on the reply's signals: several handlers abort a
 * transfer that is announced or grows past maxBytes, and the finished handler runs decode() and
 * passes the result on. An abort also ends in finished, so that handler is the one place where a
 * started request is counted off and answered.
 */
#include "core/network_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#ifndef OSTRIVANE_PICTURE_BASE
#define OSTRIVANE_PICTURE_BASE "qrc:/images/"
#endif

namespace ostrivane {

QUrl pictureBaseAddress()
{
    return QUrl(QStringLiteral(OSTRIVANE_PICTURE_BASE));
}

QUrl pictureAddress(const QUrl& base, const QString& name)
{
    QUrl folder = base;
    QString path = folder.path();
    // resolved() replaces what follows the last slash: "a.png" against "qrc:/images" would give
    // "qrc:/a.png", against "qrc:/images/" it gives "qrc:/images/a.png".
    if (!path.endsWith(QLatin1Char('/')))
        folder.setPath(path + QLatin1Char('/'));
    return folder.resolved(QUrl(name));
}

NetworkPictureLoader::NetworkPictureLoader(QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
}

NetworkPictureLoader::~NetworkPictureLoader() = default;

QImage NetworkPictureLoader::decode(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before the pixels are decoded, so an oversized picture is refused
    // without that work. A format that cannot tell its size beforehand is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxEdge || size.height() > maxEdge)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

void NetworkPictureLoader::load(const QUrl& url, QObject* receiver, std::function<void(const QImage&)> done)
{
    QPointer<QObject> guard(receiver);
    auto answer = [guard, done = std::move(done)](const QImage& image) {
        if (guard && done)
            done(image);
    };
    if (!m_manager || !url.isValid()) {
        // Queued, so that `done` does not run inside load() even when no request can be made.
        QMetaObject::invokeMethod(this, [answer] { answer(QImage()); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setMaximumRedirectsAllowed(3);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_manager->get(request);
    ++m_started;
    ++m_pending;
    reply->setParent(this);
    QPointer<QNetworkReply> replyGuard(reply);
    auto tooBig = [replyGuard](qint64 received, qint64 total) {
        // `total` is -1 while the length is unknown; then `received` alone decides.
        if (replyGuard && (received > maxBytes || total > maxBytes))
            replyGuard->abort();
    };
    connect(reply, &QNetworkReply::downloadProgress, this, tooBig);
    connect(reply, &QNetworkReply::readyRead, this, [replyGuard] {
        if (replyGuard && replyGuard->bytesAvailable() > maxBytes)
            replyGuard->abort();
    });
    // An announced length over the limit ends the transfer before the body comes.
    connect(reply, &QNetworkReply::metaDataChanged, this, [replyGuard] {
        if (!replyGuard)
            return;
        const QVariant length = replyGuard->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            replyGuard->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, answer] {
        // Counted off before the answer, so a callback that reads pending() no longer sees this
        // request.
        --m_pending;
        QImage image;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Addresses such as "qrc:" carry no HTTP status, so a missing one passes; 204 / 100 is 2
        // and passes, 304 / 100 is 3 and fails.
        const bool httpOk = !status.isValid() || status.toInt() / 100 == 2;
        if (reply->error() == QNetworkReply::NoError && httpOk && reply->bytesAvailable() <= maxBytes)
            image = decode(reply->readAll());
        reply->deleteLater();
        answer(image);
    });
}

} // namespace ostrivane
