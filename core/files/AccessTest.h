#pragma once

#include <string_view>

struct FileEntry;

// Modes of AccessTest.
inline constexpr int kAccessChangeInto = 1; // is this a folder that may be entered (searched)?
inline constexpr int kAccessWrite = 2;      // can a file be created in this folder, or this file be written?
inline constexpr int kAccessRead = 3;       // can this folder be listed, or this file be read?

// Answers one access question for a folder or a file; a path that does not exist fails every
// test. No test changes the process's current folder, and the write test writes nothing: for a
// folder the system is asked whether a file could be made in it. Files are never opened: the
// system answers whether opening would be allowed (permissions, groups, a read-only mount, an
// immutable file), so a test cannot block on a special file. Linux has no mandatory locks: a
// file that another program holds open passes. An unknown mode answers true.
bool AccessTest(std::string_view path, int mode);

// The read and the write test together, as AccessTest gives them one by one, for an entry just
// looked up (which tells a folder from a file without another look); a file that may be both
// read and written needs a single question.
struct ReadWriteAccess {
    bool Readable = false;
    bool Writable = false;
};
ReadWriteAccess AccessTestReadWrite(std::string_view path, const FileEntry& entry);
// The same for a file (not a folder) named relative to the open folder `from`.
ReadWriteAccess AccessTestReadWriteAt(int from, const std::string& name, const FileEntry& entry);
