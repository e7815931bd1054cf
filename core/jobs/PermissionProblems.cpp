/*
 * Turns the access flags of a tree's records into permission problems for the job kind in the
 * flags. NodePermissionProblem and FirstPermissionProblem give one problem and stop at the first
 * failed test. ListPermissionProblems gives a row for each failed test instead. Nodes without a
 * record are passed over, and job kinds other than create and verify find nothing. The status
 * texts come from the loaded language or from the struct's built-in defaults.
 */
#include "jobs/PermissionProblems.h"

#include "settings/Language.h"

void LoadPermissionStatusTexts(Language& language, PermissionStatusTexts& texts)
{
    // A loaded language supplies all four texts from its FormViewPermissionDirectorys section.
    if (language.LanguageLoaded) {
        texts.NotAccessible = language.LangText("FormViewPermissionDirectorys", "StatusNotAccessable");
        texts.NotReadable = language.LangText("FormViewPermissionDirectorys", "StatusNotReadable");
        texts.NotWritable = language.LangText("FormViewPermissionDirectorys", "StatusNotWriteable");
        texts.ChecksumFileNotReadable = language.LangText("FormViewPermissionDirectorys", "StatusChkFileNotReadable");
        return;
    }
    // The texts are copied member by member from a fresh struct, so the caller's object is updated
    // in place rather than replaced.
    const PermissionStatusTexts defaults;
    texts.NotAccessible = defaults.NotAccessible;
    texts.NotReadable = defaults.NotReadable;
    texts.NotWritable = defaults.NotWritable;
}

PermissionProblem NodePermissionProblem(const JobEntry& record, const JobFlags& flags)
{
    // Each failed test returns at once, so a folder that is both unwritable and unreadable reports
    // NotWritable.
    if (flags.Kind == JobKind::Create && record.IsFolder) {
        if (!record.Writable) return PermissionProblem::NotWritable;
        if (!record.Readable) return PermissionProblem::NotReadable;
        if (!record.Enterable) return PermissionProblem::NotAccessible;
    }
    if (flags.Kind == JobKind::Verify) {
        if (record.IsFolder && !record.Readable) return PermissionProblem::NotReadable;
        if (record.IsFolder && !record.Enterable) return PermissionProblem::NotAccessible;
        if (!record.ChecksumFileReadable) return PermissionProblem::ChecksumFileNotReadable;
    }
    // Job kinds other than create and verify also end here, since neither block tests them.
    return PermissionProblem::None;
}

PermissionProblem FirstPermissionProblem(const JobTree& tree, const JobFlags& flags)
{
    // The walk follows the tree's iteration order and stops at the first problem, so later nodes
    // are never tested.
    for (const auto& node : tree) {
        if (!node.Data) continue;
        const PermissionProblem problem = NodePermissionProblem(*node.Data, flags);
        if (problem != PermissionProblem::None) return problem;
    }
    return PermissionProblem::None;
}

std::vector<PermissionProblemRow> ListPermissionProblems(const JobTree& tree, const JobFlags& flags,
                                                         const PermissionStatusTexts& texts)
{
    std::vector<PermissionProblemRow> rows;
    for (const auto& node : tree) {
        const JobEntry* record = node.Data.get();
        if (!record) continue;
        // Unlike NodePermissionProblem, every failed test adds its own row. A folder that is
        // neither writable, readable nor enterable therefore gives three rows.
        if (flags.Kind == JobKind::Create && record->IsFolder) {
            if (!record->Writable) rows.push_back({record->Name, texts.NotWritable});
            if (!record->Readable) rows.push_back({record->Name, texts.NotReadable});
            if (!record->Enterable) rows.push_back({record->Name, texts.NotAccessible});
        }
        if (flags.Kind == JobKind::Verify) {
            if (record->IsFolder && !record->Readable) rows.push_back({record->Name, "(Not Readable)"});
            if (record->IsFolder && !record->Enterable) rows.push_back({record->Name, "(Not Accessable)"});
            if (!record->ChecksumFileReadable) rows.push_back({record->Name, texts.ChecksumFileNotReadable});
        }
    }
    return rows;
}
