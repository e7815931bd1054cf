#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CheckRecordCache;
struct Program;
struct CheckRecordInfo;

// The "Complete" tag: an empty folder inside a folder whose files were all found good,
// named after the site name and the size and number of those files.

// "[site] - ( <MiB>M <files>F - COMPLETE ) - [site]", the MiB rounded to the nearest whole
// number with halves going to the even neighbour.
std::string CompleteTagName(std::string_view siteName, std::int64_t totalBytes, std::int64_t goodFiles);

// Removes the empty folders of the checksum file's folder whose name holds "Complete" in any
// letter case (hidden ones and links excepted); a folder that cannot be removed is logged
// (and, in debug mode, shown).
void RemoveCompleteTags(Program& program, bool debugMode);

// Replaces old tags by a new one for the counters of the folder just verified and stores the
// date of this complete verification in the check record (`checkInfo` gets it too). No tag
// while files are missing or when the setting switches tags off.
void CreateCompleteTag(Program& program, CheckRecordInfo& checkInfo, bool debugMode);
// The same with the date stored through the folder's check record held in memory.
void CreateCompleteTag(Program& program, CheckRecordCache& record, CheckRecordInfo& checkInfo, bool debugMode);
// The tag folder alone, after the date is stored.
void CreateTagFolder(Program& program);
