#pragma once

#include "support/CliRun.h"

#include <cstddef>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__x86_64__)
inline constexpr unsigned kThisArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr unsigned kThisArchitecture = AUDIT_ARCH_AARCH64;
#endif

// For a child process: from here on the system ends the process (SIGSYS) at its first attempt
// to change its current folder (chdir, fchdir), whatever code makes it. False when the system
// takes no such filter.
inline bool EndProcessOnFolderChange()
{
#if defined(__x86_64__) || defined(__aarch64__)
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kThisArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_chdir, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchdir, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    };
    const sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    return false;
#endif
}

// How a command line run under that filter ended.
struct GuardedCliRun {
    CliRun Run;
    bool FilterTaken = false;
    bool EndedAtAFolderChange = false; // killed by SIGSYS
};

// Runs quorvane-cli with `arguments` in `folder` (the configuration is wherever XDG_CONFIG_HOME
// points) in a process that the system ends at its first change of folder.
inline GuardedCliRun RunCliWithoutFolderChanges(const std::string& folder, const std::vector<std::string>& arguments)
{
    const std::string program = QUORVANE_BIN_DIR "/quorvane-cli";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    constexpr int kNoFilter = 125;
    GuardedCliRun result;
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) return result;
    const pid_t child = ::fork();
    if (child == 0) {
        // The test's own move into the folder comes before the filter.
        if (::dup2(output[1], STDOUT_FILENO) < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
        if (!EndProcessOnFolderChange()) ::_exit(kNoFilter);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(output[0], buffer, sizeof buffer)) > 0)
        result.Run.Output.append(buffer, static_cast<std::size_t>(count));
    ::close(output[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return result;
    result.FilterTaken = !(WIFEXITED(status) && WEXITSTATUS(status) == kNoFilter);
    if (WIFEXITED(status)) result.Run.ExitCode = WEXITSTATUS(status);
    result.EndedAtAFolderChange = WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS;
    return result;
}
