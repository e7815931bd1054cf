#pragma once

#include "platform/RegularFile.h"
#include "settings/IniDocument.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

// The INI files the program reads (the configuration, language files, check records) are
// small; a larger file is not one of them and reads as unreadable, so that a record the size
// of a disk cannot exhaust the memory.
inline constexpr std::size_t kIniFileSizeLimit = std::size_t{64} << 20;

// An INI file on disk. Every Load sees the file's current content: the parse is kept only while
// the file's identity, size and modification time are unchanged (and not too recent to tell a
// second change apart), so repeated reads of an unchanged file stay cheap.
// Save writes the new content into a file beside the old one, unnamed until it is complete,
// flushes it to disk and renames it over the old one, so a crash or a kill halfway leaves
// either the old or the new file, never a torn one, and no temporary file.
// A file that is not a regular file (or, with Links::Refuse, a symbolic link) reads as
// unreadable.
class IniFile {
public:
    explicit IniFile(std::string path = {}, Links links = Links::Follow);

    const std::string& Path() const { return m_path; }
    void SetPath(const std::string& path);
    bool Exists() const;

    // The current content; an empty document when the file does not exist or cannot be read.
    const IniDocument& Load();
    // While a trusted parse is younger than this, Load does not look at the file again: a
    // change by another program is then seen within that time, and a value read over and
    // over (the block size, before every block) costs no system call. Zero looks every time.
    void SetRecheckInterval(std::chrono::milliseconds interval) { m_recheckInterval = interval; }

    // Changes whenever the document Load gives may have changed.
    std::uint64_t Generation() const { return m_generation; }

    // Whether the file existed at the last Load, and whether its content could be read.
    bool Found() const { return m_found; }
    bool Readable() const { return m_readable; }
    // True when the file on disk now holds the document; otherwise `error` tells why. With
    // Durability::ByCaller neither the content nor the rename is flushed to disk: the caller
    // makes the file durable later (SyncFiles), so that many saves in many folders share one
    // flush, and reads a file that a power loss left empty or cut short as none.
    enum class Durability { Now, ByCaller };
    bool Save(const IniDocument& document, std::string& error, Durability durability = Durability::Now);

private:
    struct Stamp {
        bool Valid = false;
        std::uint64_t Device = 0;
        std::uint64_t Inode = 0;
        std::int64_t Size = 0;
        timespec Modified{};
    };
    Stamp StampOf(const std::string& path) const;
    // Where Save puts the file: its path, or where a followed link leads.
    std::string WrittenPath() const;
    static bool SameStamp(const Stamp& a, const Stamp& b);

    std::string m_path;
    Links m_links;
    IniDocument m_document;
    Stamp m_stamp;          // of the file the document was parsed from
    bool m_trusted = false; // the stamp is old enough to tell later changes apart
    std::chrono::milliseconds m_recheckInterval{0};
    std::chrono::steady_clock::time_point m_checked{}; // when the stamp was last compared
    std::uint64_t m_generation = 0;
    bool m_found = false;
    bool m_readable = false;
};
