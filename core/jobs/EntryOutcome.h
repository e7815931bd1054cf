#pragma once

// What became of one entry of a job. Each is shown with a picture of the icon set; which one
// is the pictures' business.
enum class EntryOutcome {
    Correct,
    Wrong,
    Skipped,
    Written,
    IOError,
    Missing,
    // A line whose checksum is malformed: nothing to judge the file by.
    InvalidEntry,
    // The name cannot be held by the layout of the checksum file, so no line was written for it.
    NotWritten,
};
