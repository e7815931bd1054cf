#include "platform/PlayerProcess.h"

#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

struct PlayerProcess::Child {
    pid_t Pid = 0;
    std::mutex Lock;
    bool Reaped = false;
};

namespace {

// Waits, on a thread of its own, until the player ends, then reaps it. The id is released
// only while holding the lock, after marking the child as gone, so a signal sent under the
// same lock always reaches our player.
void ReapWhenEnded(std::shared_ptr<PlayerProcess::Child> child)
{
    std::thread([child] {
        siginfo_t info{};
        while (::waitid(P_PID, static_cast<id_t>(child->Pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        const std::lock_guard<std::mutex> guard(child->Lock);
        child->Reaped = true;
        int status = 0;
        ::waitpid(child->Pid, &status, 0);
    }).detach();
}

} // namespace

pid_t PlayerProcess::CurrentPid() const
{
    return m_current ? m_current->Pid : 0;
}

void PlayerProcess::StopCurrent()
{
    if (!m_current) return;
    {
        const std::lock_guard<std::mutex> guard(m_current->Lock);
        if (!m_current->Reaped) ::kill(m_current->Pid, SIGTERM);
    }
    m_current.reset();
}

bool PlayerProcess::Start(const std::string& program, const std::string& file)
{
    StopCurrent();
    if (program.empty() || file.empty()) return false;
    if (::access(program.c_str(), X_OK) != 0) return false;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attributes);
    // The player needs no input, and its chatter must not mix with the program's output.
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // A fresh signal state, whatever the program blocks or ignores, so that the player can be ended.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGCHLD}) sigaddset(&defaults, signal);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string programArg = program;
    std::string fileArg = file;
    char* const argv[] = {programArg.data(), fileArg.data(), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    if (error != 0) return false;
    m_current = std::make_shared<Child>();
    m_current->Pid = pid;
    ReapWhenEnded(m_current);
    return true;
}
