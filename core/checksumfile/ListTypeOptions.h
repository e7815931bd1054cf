#pragma once

#include "records/ChecksumLayoutKind.h"
#include "records/HashKind.h"

#include <string_view>

// The names of the list types the create jobs write: "sfv", "md5v1" ... "md5v4", "sha1",
// "sha256", "sha512", "blake2b".

// The layout of a type name; None for an unknown one and for those of the longer digests.
ChecksumLayout LayoutOfTypeOption(std::string_view type);

// What a type name (with BSD tag lines or without) writes: the layout and the digest of a list
// that is not SFV. The layout is None for an unknown name, and for tag lines with a type that
// has no tag lines.
struct ListType {
    ChecksumLayout Layout = ChecksumLayout::None;
    HashKind Digest = HashKind::Md5;
};
ListType ListTypeOfOptions(std::string_view type, bool tagged);
