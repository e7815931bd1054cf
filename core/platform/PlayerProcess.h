#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

// Starts a sound player program in the background with one file as its only argument, never
// through a shell, so that no character of the file name is interpreted. A new start ends the
// player this object started before. Each player is reaped the moment it ends, so none
// lingers as a zombie, and a player that has been reaped is never signalled (its id may
// belong to another process by then).
class PlayerProcess {
public:
    PlayerProcess() = default;
    // A player still playing goes on when the program ends; the system reaps it then.
    ~PlayerProcess() = default;
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    // Returns at once. Starts nothing (and returns false) for an empty program or file name
    // or a program that cannot be run.
    bool Start(const std::string& program, const std::string& file);
    // Ends the player started last, if it still plays.
    void StopCurrent();
    // The process id of the player started last, 0 when none was started.
    pid_t CurrentPid() const;

    struct Child; // shared with the thread that waits for the player to end

private:
    std::shared_ptr<Child> m_current;
};
