#pragma once

#include "records/LogEvent.h"
#include "settings/SettingChoices.h"

#include <cstdint>
#include <functional>

class ConfigStore;
class FileProgress;
class UiHost;
struct JobFlags;
struct ChecksumList;

// What the file routines of the checksum engines read and write around the hashing itself:
// the settings, the user's Cancel and Skip requests, the error fields, the log, the user
// interface's turn between blocks, and the per-file progress bar (none on the command line).
struct EngineContext {
    ConfigStore& Config;
    UiHost& Host;
    JobFlags& Flags;
    ChecksumList& Checksums;
    std::function<void(LogEvent)> WriteLog;
    FileProgress* Progress = nullptr;
    // The pause after a computed file; replaceable so that a test can see it without waiting.
    std::function<void(std::uint32_t)> Pause;
    // The caller has just found the name to be a regular file, so it is not looked at again
    // before it is opened (what was opened is still checked).
    bool NameSeenRegular = false;
};

// Request sizes of the two engines for the read-buffer setting; 0 for a value it cannot hold.
std::size_t Crc32BlockSize(ReadBufferSize setting);
std::size_t Md5BlockSize(ReadBufferSize setting);
