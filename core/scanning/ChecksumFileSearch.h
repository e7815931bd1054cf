#pragma once

#include <string>

class UiHost;

// The checksum files found directly in one folder.
struct ChecksumFilesFound {
    bool SfvAndMd5 = false;   // exactly one SFV file and exactly one MD5 file
    std::string SfvFileName;  // the last SFV file listed (no folder), empty if none
    std::string Md5FileName;  // the last MD5 file listed (no folder), empty if none
    bool MoreThanOne = false; // more than one SFV file, or more than one MD5 file
    bool OneSfv = false;      // exactly one SFV file
    bool OneMd5 = false;      // exactly one MD5 file, and SfvAndMd5 false
};

// Looks for SFV and MD5 files (by lower-case extension) in `folder` itself, not below it;
// hidden entries and special files are never looked at. True when at least one was found.
bool FindChecksumFiles(UiHost& host, const std::string& folder, ChecksumFilesFound& result);
