// Runs on a session bus of its own (see tests/CMakeLists.txt), where it stands in for the
// desktop's notification service.
#include "support/ConfigHomeForWindows.h"
#include "support/RecordingQtHost.h"
#include "run/DesktopNotice.h"
#include "program/Program.h"
#include "settings/ConfigStore.h"
#include "settings/StartupLoad.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Well-known bus name and object path of the notification service; Register claims both for the
// fake, and Unregister releases them.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

// The three arguments of each Notify call that the tests check; the fake drops the rest.
struct Notice {
    QString AppName;
    QString Summary;
    QString Body;
};

} // namespace

// The notification service as a desktop offers it, keeping what it is asked to show.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Notices in the order the bus delivered them, which lets a test check that a later marker
    // arrived while nothing before it did.
    QList<Notice> Received;

public slots:
    uint Notify(const QString& appName, uint /*replacesId*/, const QString& /*appIcon*/, const QString& summary,
                const QString& body, const QStringList& /*actions*/, const QVariantMap& /*hints*/,
                int /*expireTimeout*/)
    {
        Received.push_back({appName, summary, body});
        // Returns the count as the notice id, so ids start at 1 and rise by one per call.
        return static_cast<uint>(Received.size());
    }
};

class DesktopNoticeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every test but the first talks to the session bus, so a missing bus address fails the
        // run here.
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "the test runs on a session bus");
    }

    // A program with the configuration of a first start.
    void init()
    {
        // A fresh temporary directory per test keeps settings stored by one test out of the next.
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHome(*m_home);
        m_program = std::make_unique<Program>(m_host);
        LoadSettingsAtStartup(m_program->Config, m_program->Lang, m_program->Startup);
    }

    void cleanup()
    {
        // Releases the service name and object path so the next test's Register can claim them
        // again.
        Unregister();
        m_program.reset();
    }

    // First, before anything has connected to the bus: without one, nothing is sent and nothing waits.
    void withoutASessionBusNothingIsSent()
    {
        const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Points the runtime directory at the empty temporary directory, so no bus can be found
        // there either once the address is gone.
        qputenv("XDG_RUNTIME_DIR", m_home->path().toUtf8());
        const bool sent = SendDesktopNotice(QStringLiteral("Task Complete"), QStringLiteral("nowhere"));
        // The environment is restored before QVERIFY, which returns on failure and would otherwise
        // leave later tests without a bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY(!sent);
    }

    // A bus without the service: the notice goes out, its error answer is not waited for.
    void withoutTheServiceNothingBreaks()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(!bus.interface()->isServiceRegistered(QString::fromLatin1(kService)).value());
        // True means the call was sent; no reply is awaited, so the absent service's error does
        // not block or fail it.
        QVERIFY(SendDesktopNotice(QStringLiteral("Task Complete"), QStringLiteral("unheard")));
        // The bus still serves this program.
        QVERIFY(bus.interface()->isServiceRegistered(bus.baseService()).value());
    }

    void aLongJobThatEndsBehindTheWindowIsTold()
    {
        FakeNotificationService service;
        Register(service);
        // Eleven seconds with the window in the background is a case that must be notified.
        QVERIFY(NoticeJobEnd(m_program->Config, seconds(11), false, QStringLiteral("Task Complete"),
                             QStringLiteral("1 file failed, 2 files missing.")));
        // Delivery is asynchronous, so QTRY_COMPARE spins the event loop until the fake has
        // received the notice or the wait times out.
        QTRY_COMPARE(service.Received.size(), 1);
        const Notice& notice = service.Received.constFirst();
        QCOMPARE(notice.AppName, QStringLiteral("Quorvane"));
        QCOMPARE(notice.Summary, QStringLiteral("Task Complete"));
        QCOMPARE(notice.Body, QStringLiteral("1 file failed, 2 files missing."));
    }

    void noNoticeWhenItIsNotWanted_data()
    {
        QTest::addColumn<bool>("turnedOff");
        QTest::addColumn<int>("ranMs");
        QTest::addColumn<bool>("windowActive");
        // Each row changes exactly one condition from the notified case in
        // aLongJobThatEndsBehindTheWindowIsTold.
        QTest::newRow("the setting turns notices off") << true << 60'000 << false;
        QTest::newRow("a short job") << false << 3'000 << false;
        QTest::newRow("the window in front") << false << 60'000 << true;
    }

    void noNoticeWhenItIsNotWanted()
    {
        QFETCH(bool, turnedOff);
        QFETCH(int, ranMs);
        QFETCH(bool, windowActive);
        FakeNotificationService service;
        Register(service);
        m_program->Config.Set<bool>(Setting::NotificationsOff, turnedOff);
        QVERIFY(!NoticeJobEnd(m_program->Config, milliseconds(ranMs), windowActive, QStringLiteral("Task Complete"),
                              QStringLiteral("unwanted")));
        // A notice sent after it arrives after anything sent before it.
        QVERIFY(SendDesktopNotice(QStringLiteral("marker"), QString()));
        QTRY_VERIFY(!service.Received.isEmpty());
        // Exactly one notice, and it is the marker, shows the unwanted one never reached the bus.
        QCOMPARE(service.Received.size(), 1);
        QCOMPARE(service.Received.constFirst().Summary, QStringLiteral("marker"));
    }

    // Until the settings dialog stores the switch, notices are on.
    void noticesAreOnUntilTurnedOff()
    {
        // Find gives nullopt for a setting never stored, which is the state of a first start.
        QCOMPARE(m_program->Config.Find<bool>(Setting::NotificationsOff), std::nullopt);
        FakeNotificationService service;
        Register(service);
        QVERIFY(NoticeJobEnd(m_program->Config, seconds(11), false, QStringLiteral("Task Complete"), QString()));
        QTRY_COMPARE(service.Received.size(), 1);
    }

private:
    void Register(FakeNotificationService& service)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // ExportAllSlots makes Notify callable over the bus; the object is registered before the
        // name so a caller that finds the name also finds the object.
        QVERIFY(bus.registerObject(QString::fromLatin1(kPath), &service, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QString::fromLatin1(kService)));
    }

    void Unregister()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(QString::fromLatin1(kService));
        bus.unregisterObject(QString::fromLatin1(kPath));
    }

    std::unique_ptr<QTemporaryDir> m_home;
    // Declared before m_program, so the host outlives the Program built on it.
    RecordingQtHost m_host;
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(DesktopNoticeTest)
#include "tst_desktopnotice.moc"
