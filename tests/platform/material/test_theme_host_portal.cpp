// The desktop's light/dark preference through a desktop portal on a private session bus.
#include "support/test_main.h"

#include <material/theme_host.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace material;

namespace {

// An older portal: it knows Read (the value wrapped twice) but not ReadOne.
class OldPortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 1;  // prefers dark
    int reads = 0;

public slots:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        // Counts each call before the key is looked at, so a total of 1 means the host asked once,
        // whatever it asked for.
        ++reads;
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant());
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(scheme))));
    }
};

} // namespace

class TestThemeHostPortal : public QObject {
    Q_OBJECT
    QProcess bus;
    OldPortalSettings portal;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("no dbus-daemon on this machine");
        // --nofork keeps the daemon as a direct child, so that killing it at the end works, and
        // --print-address writes the address that is read below.
        bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address")});
        QVERIFY(bus.waitForStarted());
        QVERIFY(bus.waitForReadyRead(5000));
        const QByteArray address = bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Set before a test starts the watch: Qt opens its shared session bus connection on first
        // use and keeps it, so a later change would not be seen.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        QDBusConnection service = QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("portal"));
        QVERIFY(service.isConnected());
        // The object goes up before the name is claimed, so whoever finds the name also finds the
        // object.
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    void cleanupTestCase()
    {
        // The named connection is closed while the daemon still runs. Waiting after the kill keeps
        // the QProcess from being destroyed with its process alive.
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        bus.kill();
        bus.waitForFinished();
    }

    void startUpReadsThePreferenceWithoutWaiting()
    {
        ThemeHost& host = ThemeHost::instance();
        QSignalSpy spy(&host, &ThemeHost::systemBrightnessChanged);
        host.watchSystemBrightness();
        QCOMPARE(host.systemBrightness(), Brightness::light);  // nothing has answered yet
        // This runs the event loop until the reply arrives; light to dark is one change and so one
        // signal.
        QTRY_COMPARE(host.systemBrightness(), Brightness::dark);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(portal.reads, 1);  // after ReadOne was refused
    }

    void aChangeSignalUpdatesThePreference()
    {
        // Starts from the dark preference and the running watch that the test before left in the
        // host.
        ThemeHost& host = ThemeHost::instance();
        QSignalSpy spy(&host, &ThemeHost::systemBrightnessChanged);
        // A connection with this name is already open, so the call returns it and the empty
        // address is not used.
        QDBusConnection service = QDBusConnection::connectToBus(QString(), QStringLiteral("portal"));
        auto emitChange = [&](const QString& group, const QString& key, uint value) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                             QStringLiteral("org.freedesktop.portal.Settings"),
                                                             QStringLiteral("SettingChanged"));
            signal << group << key << QVariant::fromValue(QDBusVariant(QVariant(value)));
            QVERIFY(service.send(signal));
        };
        emitChange(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 2);
        emitChange(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
        QTRY_COMPARE(host.systemBrightness(), Brightness::light);
        // The preference goes from dark to light once, for scheme value 2; the accent colour
        // signal sent before adds no count.
        QCOMPARE(spy.count(), 1);
    }
};

OSTRIVANE_TEST_MAIN(TestThemeHostPortal)
#include "test_theme_host_portal.moc"
