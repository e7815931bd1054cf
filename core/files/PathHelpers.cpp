#include "files/PathHelpers.h"

#include "base/Text.h"

namespace {

constexpr char kDelimiter = '/';
constexpr std::string_view kFileScheme = "file://";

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
    if (path.size() > 1 && path.back() == kDelimiter) path.remove_suffix(1);
    return std::string(path);
}

std::string_view WithoutFileScheme(std::string_view path)
{
    if (path.size() >= kFileScheme.size() && EqualsNoCase(path.substr(0, kFileScheme.size()), kFileScheme))
        path.remove_prefix(kFileScheme.size());
    return path;
}

std::string PathPart(std::string_view path, int kind)
{
    path = WithoutFileScheme(path);
    const std::size_t slash = path.rfind(kDelimiter);
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    switch (kind) {
    case 1:
        return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
    case 2:
        return slash == std::string_view::npos ? std::string() : std::string(name);
    case 3:
        return dot == std::string_view::npos ? std::string() : ToLowerAscii(name.substr(dot));
    case 4:
        return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
    default:
        return {};
    }
}

std::string JoinedPath(std::string_view folder, std::string_view name)
{
    if (folder.empty() || name.starts_with('/')) return std::string(name);
    return IncludeTrailingDelimiter(folder) + std::string(name);
}
