#pragma once

#include "records/ChecksumLayoutKind.h"
#include "records/HashKind.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines the writer composes, without their line ends.

// "XXXX-XXXX-...-XXXX": a dash before the characters 5, 9, ..., 29 of the digest.
std::string DashedDigest(std::string_view checksum);

// The entry line of a layout. For the fourth MD5 layout `name` is the file's full path and
// `destinationFolder` (ending with "/") the folder the paths are relative to; `digest` is the
// tag of a tagged line.
std::string ComposeEntryLine(ChecksumLayout fileType, std::string_view checksum, std::string_view name,
                             std::string_view destinationFolder = {}, HashKind digest = HashKind::Md5);

// Why a layout cannot hold a name: its line would not read back as that entry, and could
// take other entries with it.
enum class EntryNameProblem {
    None,
    LineBreak,   // CR or LF ends the line when it is read
    ControlByte, // Ctrl-Z ends the text; other control bytes fail the reader's text test
    CommentMark, // SFV: a line beginning with ";" or "#" is no entry
};

// What the layout would write of `name` (arguments as for ComposeEntryLine), checked.
EntryNameProblem CheckEntryName(ChecksumLayout fileType, std::string_view name,
                                std::string_view destinationFolder = {});

// The reason, for the log and the command line: "the name holds a line break".
std::string EntryNameProblemText(EntryNameProblem problem);

// The header and comment block that start a new SFV file.
std::vector<std::string> SfvHeaderLines(std::string_view dateText, std::string_view timeText, bool hasComment,
                                        const std::vector<std::string>& comments);
