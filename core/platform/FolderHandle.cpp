/*
 * Keeps one folder open by its path, reusing the open descriptor when Hold is asked again for the
 * same folder.
 */
#include "platform/FolderHandle.h"

#include "platform/LongPath.h"

#include <cerrno>
#include <string_view>

namespace {

// "a/b/" and "a/b" name one folder; the root keeps its "/".
std::string_view WithoutFinalDelimiter(std::string_view path)
{
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    return path;
}

} // namespace

bool FolderHandle::Hold(const std::string& path)
{
    const std::string_view folder = WithoutFinalDelimiter(path);
    // Compared without the final "/", so Hold("a/b/") after Hold("a/b") keeps the open folder.
    if (Held() && folder == m_path) return true;
    // Any other folder is closed first, so a failed Hold leaves nothing held.
    Release();
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    FileDescriptor opened = OpenFolder(path);
    if (!opened) return false;
    m_folder = std::move(opened);
    m_path = std::string(folder);
    return true;
}

void FolderHandle::Release()
{
    m_folder.Reset();
    m_path.clear();
}
