#include "files/EntryNameGuard.h"

#include "program/Program.h"

bool StaysInsideFolder(std::string_view name)
{
    if (name.starts_with('/')) return false;
    while (!name.empty()) {
        const std::size_t slash = name.find('/');
        if (name.substr(0, slash) == "..") return false;
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
    }
    return true;
}

bool MayAlterEntryFile(Program& program, std::string_view name)
{
    if (StaysInsideFolder(name)) return true;
    program.Log.LogSubject = program.Lang.LanguageLoaded
                               ? program.Lang.LangText("Errors", "NameLeavesFolder")
                               : "Name leads out of the checksum file's folder, file left untouched :";
    program.Log.LogFolder = std::string(name);
    program.Log.WriteLog(11);
    return false;
}
