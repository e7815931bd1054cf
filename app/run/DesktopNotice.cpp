#include "run/DesktopNotice.h"

#include "jobs/JobEndNotice.h"
#include "settings/ConfigStore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>

namespace {

// Without an address the bus library would try to launch a bus of its own; a desktop session
// always names one, or has it at its usual place.
bool SessionBusNamed()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

bool SendDesktopNotice(const QString& summary, const QString& body)
{
    if (!SessionBusNamed()) return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the server's choice)
    notify << QStringLiteral("Quorvane") << 0U << QStringLiteral("quorvane") << summary << body << QStringList()
           << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("quorvane")}} << -1;
    // The answer, or the error of a bus without the service, is not waited for.
    return bus.send(notify);
}

bool NoticeJobEnd(ConfigStore& config, std::chrono::milliseconds ran, bool windowActive, const QString& summary,
                  const QString& body)
{
    if (!JobEndWorthNotice(ran, windowActive)) return false;
    if (config.Find<bool>(Setting::NotificationsOff).value_or(false)) return false;
    return SendDesktopNotice(summary, body);
}
