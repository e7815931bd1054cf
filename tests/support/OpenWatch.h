#pragma once

#include <map>
#include <string>
#include <utility>

#include <sys/inotify.h>
#include <unistd.h>

// Counts the opens of the files of one folder (not of its subfolders) from the moment it is
// made, as the kernel reports them: every open, whoever makes it, thread or not.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& folder) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, folder.c_str(), IN_OPEN) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~OpenWatch()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool Watching() const { return m_fd >= 0; }

    // The opens reported since the last call, by file name.
    std::map<std::string, int> Opens()
    {
        alignas(inotify_event) char buffer[1 << 16];
        while (m_fd >= 0) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) m_opens[event->name] += 1;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return std::exchange(m_opens, {});
    }

private:
    int m_fd;
    std::map<std::string, int> m_opens;
};
