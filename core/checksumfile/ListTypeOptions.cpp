/*
 * Maps type option names to a layout and digest. The four longer-digest names pick the plain or
 * tagged digest layout; any other name goes to LayoutOfTypeOption, and only when untagged.
 */
#include "checksumfile/ListTypeOptions.h"

#include <utility>

ChecksumLayout LayoutOfTypeOption(std::string_view type)
{
    if (type == "sfv") return ChecksumLayout::Sfv;
    if (type == "md5v1") return ChecksumLayout::Md5Plain;
    if (type == "md5v2") return ChecksumLayout::Md5Binary;
    if (type == "md5v3") return ChecksumLayout::Md5Dashed;
    if (type == "md5v4") return ChecksumLayout::Md5Tree;
    return ChecksumLayout::None;
}

ListType ListTypeOfOptions(std::string_view type, bool tagged)
{
    static constexpr std::pair<std::string_view, HashKind> kDigests[] = {{"sha1", HashKind::Sha1},
                                                                         {"sha256", HashKind::Sha256},
                                                                         {"sha512", HashKind::Sha512},
                                                                         {"blake2b", HashKind::Blake2b}};
    for (const auto& [name, digest] : kDigests)
        if (type == name) return {tagged ? ChecksumLayout::DigestTagged : ChecksumLayout::DigestPlain, digest};
    // A tagged non-digest name, such as ("md5v2", true), gives {None, Md5}.
    if (tagged) return {};
    // The digest stays Md5, so "md5v1" gives {Md5Plain, Md5} and "sfv" gives {Sfv, Md5}.
    return {LayoutOfTypeOption(type)};
}
