#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

struct FileEntry;

// The checksum files a job reads, known by what they are rather than by how they are named,
// so that an entry naming one of them ("./all.md5", a link, "sub/../all.md5") is recognised.
class JobFileSet {
public:
    void Clear() { m_files.clear(); }
    // Remembers the file at `path` when it exists.
    void Add(const std::string& path);
    bool Holds(const FileEntry& entry) const;

private:
    std::set<std::pair<std::uint64_t, std::uint64_t>> m_files; // device, inode
};
