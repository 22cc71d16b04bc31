#pragma once

// Pictures fetched by address: one request per picture, no retry, a bounded wait and size, the
// bytes decoded by QImageReader (which keeps Qt's allocation limit) after a check of the
// picture's dimensions. A failure of any kind hands the caller a null image, so the item that
// wanted the picture stays empty. The answer goes only to a receiver that still exists.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace ostrivane {

// Where the showcase's demonstration pictures are published. Set once when the build is
// configured (OSTRIVANE_PICTURE_BASE); by default the copies compiled into the application.
QUrl pictureBaseAddress();

// `name` under `base` (a base without a trailing slash gets one).
QUrl pictureAddress(const QUrl& base, const QString& name);

class NetworkPictureLoader : public QObject {
    Q_OBJECT
public:
    static constexpr int timeoutMs = 10000;
    static constexpr qint64 maxBytes = 16 * 1024 * 1024;
    static constexpr int maxEdge = 8192;

    // The access manager is the caller's and must outlive the loader.
    explicit NetworkPictureLoader(QNetworkAccessManager* manager, QObject* parent = nullptr);
    ~NetworkPictureLoader() override;

    // Starts one request; `done` runs once, later, with the picture or a null image, unless
    // `receiver` is gone by then.
    void load(const QUrl& url, QObject* receiver, std::function<void(const QImage&)> done);

    int requestsStarted() const { return m_started; }
    int pending() const { return m_pending; }

    // Decodes `bytes` with the same limits; a null image when they are not a sound picture.
    static QImage decode(const QByteArray& bytes);

private:
    QPointer<QNetworkAccessManager> m_manager;
    int m_started = 0;
    int m_pending = 0;
};

} // namespace ostrivane
