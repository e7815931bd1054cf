#pragma once

#include "engine/EngineContext.h"

#include <string>

#include <fcntl.h>

// What became of hashing a file: done, given up on the user's Cancel or Skip request, or
// failed to open or read (IOResult and IOMessage tell why).
enum class FileHashResult { Computed, Cancelled, Skipped, IOError };

// Both read the file `fileName`, relative to the open folder `folder` (AT_FDCWD: the current
// folder) unless it is absolute.

// The CRC-32 of a file as eight upper-case hex digits in `crcText` (set only when computed).
// The block-size setting is read before every block; the Cancel and Skip requests are seen
// between blocks. Open and read failures fill IOResult and IOMessage.
FileHashResult GetFileCRC32(EngineContext& context, int folder, const std::string& fileName, std::string& crcText);

// The MD5 of a file as 32 upper-case hex digits in `digestText`: when computed the digest of
// the file, otherwise of the bytes hashed so far. Cancel and Skip are tested after each read,
// and the block just read is then not hashed.
FileHashResult GetFileMD5(EngineContext& context, int folder, const std::string& fileName, std::string& digestText);
