#pragma once

#include "engine/EngineContext.h"

#include <string>

// Result codes of the file routines.
enum FileHashResult { HashComputed = 1, HashCancelled = 2, HashSkipped = 5, HashIOError = -1 };

// The CRC-32 of a file as eight upper-case hex digits in `crcText` (set only for HashComputed).
// The block-size setting is read before every block; the Cancel and Skip requests are seen
// between blocks. Open and read failures fill IOResult and IOMessage.
int GetFileCRC32(EngineContext& context, const std::string& fileName, std::string& crcText);

// The MD5 of a file as 32 upper-case hex digits in `digestText`: for HashComputed the digest of
// the file, otherwise of the bytes hashed so far. Cancel and Skip are tested after each read,
// and the block just read is then not hashed.
int GetFileMD5(EngineContext& context, const std::string& fileName, std::string& digestText);
