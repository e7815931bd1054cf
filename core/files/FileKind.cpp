/*
 * Maps file names to kind numbers by their lower-case extension, using a table turned into a hash
 * map on first use, with a fallback for numbered archive parts. It also maps checksum layouts and
 * digests to file extensions. ApplyChecksumExtension uses those to give a checksum file name the
 * right extension and store the full path in the list's ChecksumFileName.
 */
#include "files/FileKind.h"

#include "files/PathHelpers.h"
#include "records/RunRecords.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace {

// The kinds the trees and the properties window name; beside the old formats the ones in
// common use today (lossless and open audio, current video and picture containers, newer
// archives), so that a file named as audio is shown as audio.
constexpr std::pair<std::string_view, int> kKinds[] = {
    {".rar", kKindArchive},
    {".zip", kKindArchive},
    {".tar", kKindArchive},
    {".gz", kKindArchive},
    {".deb", kKindArchive},
    {".7z", kKindArchive},
    {".bz2", kKindArchive},
    {".xz", kKindArchive},
    {".zst", kKindArchive},
    {".tgz", kKindArchive},
    {".lz", kKindArchive},
    {".lzma", kKindArchive},
    {".cab", kKindArchive},
    {".arj", kKindArchive},
    {".ace", kKindArchive},
    {".rpm", kKindArchive},
    {".gif", kKindPicture},
    {".jpg", kKindPicture},
    {".bmp", kKindPicture},
    {".jpeg", kKindPicture},
    {".png", kKindPicture},
    {".tif", kKindPicture},
    {".tiff", kKindPicture},
    {".webp", kKindPicture},
    {".svg", kKindPicture},
    {".ico", kKindPicture},
    {".heic", kKindPicture},
    {".heif", kKindPicture},
    {".avif", kKindPicture},
    {".txt", kKindText},
    {".nfo", kKindText},
    {".log", kKindText},
    {".md", kKindText},
    {".csv", kKindText},
    {".exe", kKindExecutable},
    {".com", kKindExecutable},
    {".bat", kKindExecutable},
    {".msi", kKindExecutable},
    {".mp3", kKindAudio},
    {".mp2", kKindAudio},
    {".wav", kKindAudio},
    {".flc", kKindAudio},
    {".flac", kKindAudio},
    {".ogg", kKindAudio},
    {".oga", kKindAudio},
    {".opus", kKindAudio},
    {".m4a", kKindAudio},
    {".aac", kKindAudio},
    {".wma", kKindAudio},
    {".aif", kKindAudio},
    {".aiff", kKindAudio},
    {".ape", kKindAudio},
    {".wv", kKindAudio},
    {".mka", kKindAudio},
    {".mpc", kKindAudio},
    {".mid", kKindAudio},
    {".midi", kKindAudio},
    {".ac3", kKindAudio},
    {".iso", kKindDiscImage},
    {".img", kKindDiscImage},
    {".nrg", kKindDiscImage},
    {".mpg", kKindVideo},
    {".mp4", kKindVideo},
    {".3gp", kKindVideo},
    {".mpeg", kKindVideo},
    {".mkv", kKindVideo},
    {".avi", kKindVideo},
    {".m2ts", kKindVideo},
    {".mov", kKindVideo},
    {".wmv", kKindVideo},
    {".webm", kKindVideo},
    {".m4v", kKindVideo},
    {".flv", kKindVideo},
    {".ogv", kKindVideo},
    {".vob", kKindVideo},
    {".mts", kKindVideo},
    {".divx", kKindVideo},
    {".md5", kKindChecksumFile},
    {".sfv", kKindChecksumFile},
    {".sha1", kKindChecksumFile},
    {".sha256", kKindChecksumFile},
    {".sha512", kKindChecksumFile},
    {".b2", kKindChecksumFile},
    {".blake2b", kKindChecksumFile},
};

// The number after ".r"; a text that is not a valid number reads as 0.
std::uint64_t PartNumber(std::string_view digits)
{
    // from_chars must consume every character. "07" gives 7, while any leftover or failure gives
    // 0.
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

} // namespace

int FileKind(std::string_view name)
{
    // Asked for every file of a job more than once: one look-up instead of a walk over the list.
    static const std::unordered_map<std::string_view, int> kinds(std::begin(kKinds), std::end(kKinds));
    // `lowered` owns the text the view refers to, so it must stay alive while `extension` is used.
    // The extension includes its leading dot, which is why the check below tests positions 1 and
    // 2.
    const std::string lowered = ExtensionOf(name);
    const std::string_view extension = lowered;
    if (extension.empty()) return kKindOrdinary;
    if (const auto known = kinds.find(extension); known != kinds.end()) return known->second;
    // Reached only by extensions missing from the table, so ".rar" never gets here. For example,
    // ".r00" gives 0 and ".r99" gives 99, both archives, while ".r100" gives 100 and is ordinary.
    if (extension.size() >= 3 && extension[1] == 'r' && extension[2] >= '0' && extension[2] <= '9')
        return PartNumber(extension.substr(2)) < 100 ? kKindArchive : kKindOrdinary;
    return kKindOrdinary;
}

std::string ChecksumExtension(ChecksumLayout layout, HashKind digest)
{
    switch (layout) {
    case ChecksumLayout::Sfv: return ".sfv";
    case ChecksumLayout::Md5Plain:
    case ChecksumLayout::Md5Binary:
    case ChecksumLayout::Md5Dashed: return ".md5";
    // The fourth MD5 layout writes a plain text list, so its file is a ".txt".
    case ChecksumLayout::Md5Tree: return ".txt";
    case ChecksumLayout::DigestPlain:
    case ChecksumLayout::DigestTagged: return DigestExtension(digest);
    // Layouts not listed get an empty extension.
    default: return {};
    }
}

std::string DigestExtension(HashKind digest)
{
    switch (digest) {
    case HashKind::Crc32: return ".sfv";
    case HashKind::Md5: return ".md5";
    case HashKind::Sha1: return ".sha1";
    case HashKind::Sha256: return ".sha256";
    case HashKind::Sha512: return ".sha512";
    case HashKind::Blake2b: return ".b2";
    }
    // Reached only by a value outside the listed kinds.
    return {};
}

std::string ApplyChecksumExtension(ChecksumList& checksums, std::string_view name)
{
    const std::string extension = ChecksumExtension(checksums.Layout, checksums.Digest);
    // BLAKE2b lists go by two extensions, and the readers take either.
    const bool otherBlake2bName = extension == ".b2" && ExtensionOf(name) == ".blake2b";
    // A matching name comes back as given, folder part included, and ChecksumFileName is left
    // untouched.
    if (ExtensionOf(name) == extension || otherBlake2bName) return std::string(name);
    // For example, "list.md5" under the Sfv layout gives "list.sfv". The record then stores it
    // joined to ChecksumFileFolder, while the caller receives the short name.
    std::string result = NameWithoutExtension(name) + extension;
    checksums.ChecksumFileName = IncludeTrailingDelimiter(checksums.ChecksumFileFolder) + result;
    return result;
}
