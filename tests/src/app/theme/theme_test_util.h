#pragma once

// A settings store in a fresh application-support folder, with a controller on it that can be
// restarted, and helpers to write and read raw box frames.

#include "support/fake_host.h"

#include "app/theme/theme_controller.h"
#include "core/host_access.h"
#include "service/theme_service_brisvel.h"

#include <boxstore/box.h>
#include <boxstore/crc32.h>

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <bit>
#include <memory>
#include <optional>

namespace themetest {

inline QStringList g_lines;

inline void captureMessage(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    g_lines << msg;
}

// Payload bytes for the tags the settings use.
inline QByteArray doublePayload(double v)
{
    char d[8];
    qToLittleEndian(std::bit_cast<quint64>(v), d);
    return QByteArray(d, 8);
}

inline QByteArray frame(const QByteArray& key, int tag, const QByteArray& payload = {})
{
    QByteArray f(4, '\0');
    f += char(1);
    f += char(key.size());
    f += key;
    f += char(tag);
    f += payload;
    f.append(4, '\0');
    qToLittleEndian(quint32(f.size()), f.data());
    qToLittleEndian(boxstore::crc32(f.constData(), std::size_t(f.size() - 4)), f.data() + f.size() - 4);
    return f;
}

struct Frame {
    QByteArray key;
    QByteArray bytes;  // the whole frame
    int tag = -1;
};

// Splits a box file into its frames (text keys only, which is all this application writes).
inline QList<Frame> framesOf(const QByteArray& data)
{
    QList<Frame> out;
    qsizetype at = 0;
    while (at + 8 <= data.size()) {
        const quint32 len = qFromLittleEndian<quint32>(data.constData() + at);
        if (len < 8 || at + qsizetype(len) > data.size())
            break;
        const QByteArray f = data.mid(at, len);
        const int keyLen = quint8(f[5]);
        Frame fr{f.mid(6, keyLen), f, 6 + keyLen < f.size() - 4 ? int(quint8(f[6 + keyLen])) : -1};
        out << fr;
        at += len;
    }
    return out;
}

inline QList<QByteArray> keysOf(const QList<Frame>& frames)
{
    QList<QByteArray> keys;
    for (const Frame& f : frames)
        keys << f.key;
    return keys;
}

class Store {
public:
    Store()
    {
        host = std::make_unique<testsupport::FakeHost>();
        ostrivane::setHostContext(&host->context);
        start();
    }
    ~Store()
    {
        stop();
        ostrivane::setHostContext(nullptr);
    }

    QString dataPath() const { return host->dirs->applicationSupportDir() + "/corvalinth_dashboard.brisvel"; }

    QByteArray fileBytes() const
    {
        QFile f(dataPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Puts raw bytes in place of the box file; the next start reads them.
    void writeFile(const QByteArray& bytes)
    {
        stop();
        QFile f(dataPath());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
        f.close();
        start();
    }

    // Lets every queued write reach the file.
    void settle()
    {
        if (service && service->box())
            service->box()->flush();
        QCoreApplication::processEvents();
    }

    // Closes the box and opens it again with a new controller, loaded.
    void restart()
    {
        stop();
        start();
        controller->loadAll();
    }

    std::unique_ptr<testsupport::FakeHost> host;
    std::unique_ptr<ostrivane::ThemeServiceBrisvel> service;
    std::unique_ptr<ostrivane::ThemeController> controller;

private:
    void start()
    {
        service = std::make_unique<ostrivane::ThemeServiceBrisvel>();
        service->init();
        controller = std::make_unique<ostrivane::ThemeController>(*service);
    }
    void stop()
    {
        settle();
        controller.reset();
        service.reset();
    }
};

} // namespace themetest
