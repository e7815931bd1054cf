/*
 * Remembers files by the device and inode pair that LookUpFileEntry reports, and Holds matches
 * only found entries against those pairs.
 */
#include "jobs/JobFileSet.h"

#include "platform/FileAttributes.h"

void JobFileSet::Add(const std::string& path)
{
    if (path.empty()) return;
    const FileEntry entry = LookUpFileEntry(path);
    if (entry.Found) m_files.emplace(entry.Device, entry.Inode);
}

bool JobFileSet::Holds(const FileEntry& entry) const
{
    return entry.Found && m_files.contains({entry.Device, entry.Inode});
}
