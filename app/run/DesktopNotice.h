#pragma once

#include <QString>

#include <chrono>

class ConfigStore;

// A notice through the desktop's notification service on the session bus. Sent without waiting
// for an answer: where no session bus or no service runs, nothing is shown and nothing waits.
// False when there was no session bus to send it on.
bool SendDesktopNotice(const QString& summary, const QString& body);

// Tells of a job's end on the desktop when the job ran long, the window is in the background and
// the notices are not turned off; true when a notice went out.
bool NoticeJobEnd(ConfigStore& config, std::chrono::milliseconds ran, bool windowActive, const QString& summary,
                  const QString& body);
