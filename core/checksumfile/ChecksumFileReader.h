#pragma once

#include <string>

struct Program;
struct ChecksumList;
struct CheckRecordInfo;

// The checksum list in memory is usable between these two calls, made at program start and
// end; a read outside them is an internal error.
void InitChecksumLists(ChecksumList& rec);
void FreeChecksumLists(ChecksumList& rec);

// Empties the lists and clears the fields of the last read, its error too.
void ResetChecksumList(ChecksumList& rec);

// Loads the checksum file `path` (best given as a full path) into the program's checksum
// list: access test, its folder held open (the names it lists are relative to that folder),
// text test, lines through the configured character encoding, layout recognition, entries,
// comments and missing files. On false the record's LastError tells why: its Note is the
// message for the user. The folder's check record is read into `checkInfo` and
// gives AlreadyChecked.
bool LoadChecksumFile(Program& program, const std::string& path, CheckRecordInfo& checkInfo);
