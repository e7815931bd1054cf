#pragma once

#include "files/FileInfo.h"
#include "records/RunRecords.h"

#include <memory>
#include <string>

#include <fcntl.h>

struct Program;

// Makes the record of one tree node with the file facts and access rights it holds, so that
// the tree's icons and the permission window need no further file-system calls. A folder
// node passes its full path as `name` and an empty `folder`; a file node its name and its
// folder with a trailing delimiter. The new record becomes CurrentEntry; whoever drops a
// record without adding it to a tree must clear that pointer.
// The change-into test of a folder leaves the process in that folder, as every such test does.
// A file's bare name is looked up through `from`, the folder held open, when one is given:
// the look then walks one name instead of the whole path.
std::unique_ptr<JobEntry> CreateJobEntry(Program& program, bool isFolder, const std::string& name,
                                         const std::string& folder, const std::string& checksumText,
                                         const FileFactsSettings& facts, int from = AT_FDCWD);
// The texts of the size and modification time of the entry as it was looked at when it was
// made: "???" for a file that was missing, nothing for an entry made without a look.
FactsTexts EntryFactsTexts(const JobEntry& entry, const FileFactsSettings& settings);
// The same with the file-fact settings read from the configuration.
std::unique_ptr<JobEntry> CreateJobEntry(Program& program, bool isFolder, const std::string& name,
                                         const std::string& folder, const std::string& checksumText);
