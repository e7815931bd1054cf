#pragma once

#include "engine/EngineContext.h"
#include "records/HashKind.h"

#include <cstddef>
#include <optional>
#include <string>

#include <fcntl.h>

class ReadAhead;
struct FileState;

// What became of hashing a file: done, given up on the user's Cancel or Skip request, or
// failed to open or read (the checksum list's LastError tells why).
enum class FileHashResult { Computed, Cancelled, Skipped, IOError };

// Both read the file `fileName`, relative to the open folder `folder` (AT_FDCWD: the current
// folder) unless it is absolute.

// The CRC-32 of a file as eight upper-case hex digits in `crcText` (set only when computed).
// The block-size setting is read before every block; the Cancel and Skip requests are seen
// between blocks. Open and read failures are recorded in LastError.
FileHashResult GetFileCRC32(EngineContext& context, int folder, const std::string& fileName, std::string& crcText);

// The MD5 of a file as 32 upper-case hex digits in `digestText`: when computed the digest of
// the file, otherwise of the bytes hashed so far. Cancel and Skip are tested after each read,
// and the block just read is then not hashed.
FileHashResult GetFileMD5(EngineContext& context, int folder, const std::string& fileName, std::string& digestText);

// The same for the digest `kind` (MD5, SHA-1, SHA-256, SHA-512, BLAKE2b), as upper-case hex
// digits; the request sizes are MD5's.
FileHashResult GetFileDigest(EngineContext& context, HashKind kind, int folder, const std::string& fileName,
                             std::string& digestText);

// The checksum of queue entry `index` as a worker of `ahead` read it, taken the way the engines
// would hand it over: the log line of the CRC engine once the file is open, the Cancel and Skip
// requests seen after every turn of the user interface (the worker then stops within one block),
// the progress bar, the pause after a computed file. `look` is the job's look at the file just
// now: a worker's result counts only for the same file in the same state. Nothing when the job
// must read the file itself: not planned, not begun by a worker, failed (the engine then finds
// out why), or changed since it was read.
std::optional<FileHashResult> TakeHashedAhead(EngineContext& context, ReadAhead& ahead, std::size_t index,
                                              HashKind kind, const FileState& look, std::string& checksumText);
