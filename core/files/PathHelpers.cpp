#include "files/PathHelpers.h"

#include "base/Text.h"

namespace {

constexpr char kDelimiter = '/';
constexpr std::string_view kFileScheme = "file://";

// The text after the last "/", or the whole text without one.
std::string_view LastName(std::string_view path)
{
    const std::size_t slash = path.rfind(kDelimiter);
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string PathDelimiter()
{
    return std::string(1, kDelimiter);
}

std::string IncludeTrailingDelimiter(std::string_view path)
{
    std::string result(path);
    if (!result.empty() && result.back() != kDelimiter) result += kDelimiter;
    return result;
}

std::string ExcludeTrailingDelimiter(std::string_view path)
{
    // The size check keeps the root: "a/" becomes "a" but "/" stays. Only one slash goes, so "a//"
    // gives "a/".
    if (path.size() > 1 && path.back() == kDelimiter) path.remove_suffix(1);
    return std::string(path);
}

std::string_view WithoutFileScheme(std::string_view path)
{
    // The size check comes first so that the prefix taken is never shorter than the scheme.
    if (path.size() >= kFileScheme.size() && EqualsNoCase(path.substr(0, kFileScheme.size()), kFileScheme))
        path.remove_prefix(kFileScheme.size());
    return path;
}

std::string FolderOf(std::string_view path)
{
    path = WithoutFileScheme(path);
    const std::size_t slash = path.rfind(kDelimiter);
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string FileNameOf(std::string_view path)
{
    path = WithoutFileScheme(path);
    const std::size_t slash = path.rfind(kDelimiter);
    // A bare "x.md5" gives the empty text here, unlike LastName.
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(slash + 1));
}

std::string ExtensionOf(std::string_view path)
{
    const std::string_view name = LastName(WithoutFileScheme(path));
    const std::size_t dot = name.rfind('.');
    // The dot is searched only within the last name, so "v1.2/readme" has no extension.
    // "a/B.TAR.GZ" gives ".gz" with its dot, and ".bashrc" gives ".bashrc".
    return dot == std::string_view::npos ? std::string() : ToLowerAscii(name.substr(dot));
}

std::string NameWithoutExtension(std::string_view path)
{
    const std::string_view name = LastName(WithoutFileScheme(path));
    // Without a dot, rfind gives npos and the whole name is kept. "a/b.c.d" gives "b.c".
    return std::string(name.substr(0, name.rfind('.')));
}

std::string JoinedPath(std::string_view folder, std::string_view name)
{
    // For example, folder "dir" or "dir/" with name "x" both give "dir/x", while "/abs" stays
    // "/abs".
    if (folder.empty() || name.starts_with('/')) return std::string(name);
    return IncludeTrailingDelimiter(folder) + std::string(name);
}
