/*
 * Picks the access note and state picture for one node's record. Cases are tested from the most
 * severe down, and the first that holds is the only note returned.
 */
#include "scanning/NodePermissionNote.h"

#include "settings/MessageTexts.h"

NodePermissionNote DescribeNodePermission(const JobEntry& record, bool showWritePermission, const MessageTexts& texts)
{
    const auto note = [&texts](Msg text, int picture) { return NodePermissionNote{texts.Text(text), picture}; };
    if (record.IsFolder) {
        // A folder that cannot be entered is shown locked whatever its read and write rights are.
        if (!record.Enterable) return note(Msg::AccessDirExec, kStateLocked);
        if (!record.Readable && !record.Writable) return note(Msg::AccessDirLocked, kStateLocked);
        if (!record.Writable) return note(Msg::AccessDirWrite, kStateNoReadOrWrite);
        if (!record.Readable) return note(Msg::AccessDirRead, kStateNoReadOrWrite);
        return {};
    }
    // A missing file takes precedence over any rights. A readable file that cannot be written gets
    // no note while `showWritePermission` is off.
    if (record.FileMissing) return note(Msg::AccessFileMissing, kStateMissing);
    if (!record.Readable && !record.Writable) return note(Msg::AccessFileLocked, kStateLocked);
    if (!record.Writable && showWritePermission) return note(Msg::AccessFileWrite, kStateNoReadOrWrite);
    if (!record.Readable) return note(Msg::AccessFileRead, kStateNoReadOrWrite);
    return {};
}
