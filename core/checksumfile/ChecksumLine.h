#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines the writer composes, without their line ends.

// "XXXX-XXXX-...-XXXX": a dash before the characters 5, 9, ..., 29 of the digest.
std::string DashedDigest(std::string_view checksum);

// The entry line of a layout. For the fourth MD5 layout `name` is the file's full path and
// `destinationFolder` (ending with "/") the folder the paths are relative to.
std::string ComposeEntryLine(std::uint8_t fileType, std::string_view checksum, std::string_view name,
                             std::string_view destinationFolder = {});

// The header and comment block that start a new SFV file.
std::vector<std::string> SfvHeaderLines(std::string_view dateText, std::string_view timeText, bool hasComment,
                                        const std::vector<std::string>& comments);
