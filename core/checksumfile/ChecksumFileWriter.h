#pragma once

#include <string>

struct Program;

// How an entry ended.
enum class ChecksumWriteResult {
    Written,
    NameNotHeld, // the layout cannot hold the name: nothing was written; LastError tells why
    Cancelled,   // the file could not be opened and the user chose Cancel: the job ends
    Failed,      // writing or closing failed after the open; LastError tells why
};

// Appends one entry to the checksum file ChecksumFileName of the checksum record (a
// relative name lies in the record's folder, ChecksumFileFolder), in the layout of the job
// (its ListFamily and Layout). The file is opened, written and closed for every
// entry, so it is complete on disk after each one: it only ever gains whole
// lines (a write that fails part way is cut back), and a file this call creates appears with
// its first entry, after the header and comment block for SFV, or not at all. A name the layout
// cannot hold is never written (the file is not even created for it). When the file cannot be
// opened, or is a link or a special file, which are never written through, the user is asked
// Retry or Cancel; Cancel sets CancelRequested. For the fourth MD5 layout `name` is the
// file's full path below MD5V4DestinationFolder.
ChecksumWriteResult WriteChecksumLine(Program& program, const std::string& checksum, const std::string& name);
