#pragma once

#include "settings/IniDocument.h"

#include <cstdint>
#include <ctime>
#include <string>

// An INI file on disk. Every Load sees the file's current content: the parse is kept only while
// the file's identity, size and modification time are unchanged (and not too recent to tell a
// second change apart), so repeated reads of an unchanged file stay cheap.
// Save writes a temporary file beside the old one, flushes it to disk and renames it over the
// old one, so a crash halfway leaves either the old or the new file, never a torn one.
class IniFile {
public:
    explicit IniFile(std::string path = {});

    const std::string& Path() const { return m_path; }
    void SetPath(const std::string& path);
    bool Exists() const;

    // The current content; an empty document when the file does not exist or cannot be read.
    const IniDocument& Load();
    // Whether the file existed at the last Load, and whether its content could be read.
    bool Found() const { return m_found; }
    bool Readable() const { return m_readable; }
    // True when the file on disk now holds the document; otherwise `error` tells why.
    bool Save(const IniDocument& document, std::string& error);

private:
    struct Stamp {
        bool Valid = false;
        std::uint64_t Device = 0;
        std::uint64_t Inode = 0;
        std::int64_t Size = 0;
        timespec Modified{};
    };
    static Stamp StampOf(const std::string& path);
    static bool SameStamp(const Stamp& a, const Stamp& b);

    std::string m_path;
    IniDocument m_document;
    Stamp m_stamp;          // of the file the document was parsed from
    bool m_trusted = false; // the stamp is old enough to tell later changes apart
    bool m_found = false;
    bool m_readable = false;
};
