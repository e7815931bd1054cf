#pragma once

#include <cstdint>

// What the running job does with the files of its queue. A missing-file scan neither verifies
// nor creates and leaves the kind as it found it; a job that ended with a summary leaves None.
enum class JobKind : std::uint8_t {
    None,
    Verify, // compares each file with the checksum its list gives
    Create, // writes each file's checksum into a checksum file
};

// Which family of checksum lists the job works in.
enum class ListFamily : std::uint8_t {
    None,
    Sfv,    // SFV files of CRC-32 values
    Digest, // lists of one digest (MD5 and the longer ones): the checksum list's Layout and Digest say which
};
