#pragma once

#include <functional>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a check in a forked child and reports how the child ended. Used for checks that must
// run as an unprivileged user (root passes every permission test) and for checks that must
// not block: the child is killed by SIGALRM after `timeoutSeconds`.
struct ChildResult {
    bool Exited = false;
    int ExitCode = -1;
    int Signal = 0;
};

inline constexpr uid_t kNobodyId = 65534;

// The check returns the child's exit code (0 to 255). With `asNobody` a root process first
// becomes user and group 65534 without supplementary groups; a non-root process stays as it is,
// since permission bits already apply to it.
inline ChildResult RunInChild(const std::function<int()>& check, bool asNobody, unsigned timeoutSeconds = 60)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(timeoutSeconds);
        if (asNobody && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobodyId) != 0 || ::setuid(kNobodyId) != 0) ::_exit(255);
        }
        ::_exit(check() & 0xff);
    }
    ChildResult result;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return result;
    result.Exited = WIFEXITED(status);
    if (result.Exited) result.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.Signal = WTERMSIG(status);
    return result;
}

// For a forked child: writes that would make a file larger than `bytes` stop there and then
// fail with EFBIG, as they do on a full disk (ENOSPC), without a full disk.
inline bool LimitFileSize(rlim_t bytes)
{
    const rlimit limit{bytes, bytes};
    return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}
