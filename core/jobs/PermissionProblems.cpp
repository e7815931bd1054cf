#include "jobs/PermissionProblems.h"

#include "settings/Language.h"

void LoadPermissionStatusTexts(Language& language, PermissionStatusTexts& texts)
{
    if (language.LanguageLoaded) {
        texts.NotAccessable = language.LangText("FormViewPermissionDirectorys", "StatusNotAccessable");
        texts.NotReadable = language.LangText("FormViewPermissionDirectorys", "StatusNotReadable");
        texts.NotWriteable = language.LangText("FormViewPermissionDirectorys", "StatusNotWriteable");
        texts.ChkFileNotReadable = language.LangText("FormViewPermissionDirectorys", "StatusChkFileNotReadable");
        return;
    }
    const PermissionStatusTexts defaults;
    texts.NotAccessable = defaults.NotAccessable;
    texts.NotReadable = defaults.NotReadable;
    texts.NotWriteable = defaults.NotWriteable;
}

std::vector<PermissionProblemRow> ListPermissionProblems(const JobTree& tree, const TCheckTypeRecord& checkType,
                                                         const PermissionStatusTexts& texts)
{
    std::vector<PermissionProblemRow> rows;
    for (const auto& node : tree) {
        const tNodeInfo* record = node.Data.get();
        if (!record) continue;
        if (checkType.Mode_Create && record->Path) {
            if (!record->Writeable) rows.push_back({record->Name, texts.NotWriteable});
            if (!record->Readable) rows.push_back({record->Name, texts.NotReadable});
            if (!record->Execute) rows.push_back({record->Name, texts.NotAccessable});
        }
        if (checkType.MODE_Verify) {
            if (record->Path && !record->Readable) rows.push_back({record->Name, "(Not Readable)"});
            if (record->Path && !record->Execute) rows.push_back({record->Name, "(Not Accessable)"});
            if (!record->ChecksumFileReadable) rows.push_back({record->Name, texts.ChkFileNotReadable});
        }
    }
    return rows;
}
