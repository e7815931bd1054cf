#pragma once

#include <string>
#include <unordered_map>

struct RunState;

// Whether the checksum file of the run's checksum record is there as a file that a new one
// written aside can replace; a bare name lies in the record's folder.
bool ChecksumFileReplaceable(RunState& run);

// New checksum files that replace old ones, with or without a question. Each is written under a
// temporary name beside the old file and takes its name only once its folder is complete, so
// that Cancel, Stop or an I/O error part way leaves the old file as it was, never a part of the
// new one or none at all.
class ChecksumFilesAside {
public:
    // The name to write to instead of `name` (a bare name lies in `folder`), kept under `key`,
    // the folder whose completion puts it in place.
    std::string Begin(const std::string& key, const std::string& folder, const std::string& name);
    // The name written to for `key`; empty when none was begun.
    std::string WrittenName(const std::string& key) const;
    // The file written aside for `key` takes the old file's name. A file never written (no entry
    // could be) leaves the old one. 0 or the errno of the rename.
    int PutInPlace(const std::string& key);
    int PutAllInPlace();
    // Removes what was written aside; the old files stay.
    void DiscardAll();

private:
    struct Aside {
        std::string Name;      // as written to
        std::string Temporary; // full paths
        std::string Final;
    };
    std::unordered_map<std::string, Aside> m_files;
};
