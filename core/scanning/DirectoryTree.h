#pragma once

#include "records/RunRecords.h"

#include <cstddef>
#include <string>

struct Program;
struct CheckRecordInfo;

// The job trees built from folders and checksum files. Every builder processes pending events
// for each directory entry and stops at the next entry once CancelRequested is set,
// keeping the nodes added so far (the caller resets the request). Relative folders are taken
// from the current folder, and the trees hold them as full paths.

// Adds a root node for `rootFolder` and below it the whole folder tree in the listing order of
// the file system. Create task (`listChecksumEntries` false): every file but checksum files
// (IsChecksumFileName) and the marker files. Verify tasks (true): the entries of the first
// checksum file of each folder (with MissingFileMode only the missing ones, which also go into
// MissingFileList); a later checksum file of the same folder is logged as a duplicate (150) and
// not read; one that cannot be read stands as a node of its own with ChecksumFileReadable false.
// Hidden entries are listed only with ShowHiddenEntries; special files and links to folders
// never are. Several roots may be added one after another; an empty root folder adds nothing.
// Ends with MarkTreeNodes. Gives the number of folders in which a checksum file was found, so
// that a verify over trees that hold none can say so.
std::size_t BuildDirectoryTree(Program& program, JobTree& tree, const std::string& rootFolder,
                               bool listChecksumEntries);

// Clears the tree and fills it with one root and one level of children. Create task
// (no verify job): the files of `folder` (no folders; special files included; hidden ones
// only with ShowHiddenEntries; never checksum files (IsChecksumFileName) or marker files) below a root named
// ChecksumFileFolder, which the caller has made name the same folder; an empty folder gives
// an empty tree. Verify task: the entries of the checksum file ChecksumFileName, read into
// Checksums (its check record into `checkInfo`); a failed read leaves the tree empty.
// Ends with MarkTreeNodes.
void ListDirectoryIntoTree(Program& program, JobTree& tree, const std::string& folder, CheckRecordInfo& checkInfo);
void ListDirectoryIntoTree(Program& program, JobTree& tree, const std::string& folder);
