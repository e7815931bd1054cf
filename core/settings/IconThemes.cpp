/*
 * Finds the XDG icon folder, lists the installed icon themes and looks up a 16-pixel icon file by
 * searching a theme, then the themes it inherits, then the hicolor fallback. IconBaseDir is set by
 * IconBaseFolder from FindInstalledIconThemes and CheckIconTheme, and the searches build paths
 * from it, so it must be set before FindThemeIcon. InheritedThemes is filled by SearchTheme while
 * FindThemeIcon walks it. "-1" marks a failure the user has already been shown, and "" marks a
 * plain miss.
 */
#include "settings/IconThemes.h"

#include "host/UiHost.h"
#include "platform/FileAttributes.h"
#include "settings/IniFile.h"
#include "settings/MessageTexts.h"

#include <algorithm>
#include <cstdlib>

#include <dirent.h>

namespace {

IniDocument ReadIniFile(const std::string& path)
{
    IniFile file(path);
    return file.Load();
}

// The XDG data folders in the order they are tried.
std::vector<std::string> DataFolders(std::vector<std::string>& debugLog)
{
    const char* value = std::getenv("XDG_DATA_DIRS");
    // An unset or empty XDG_DATA_DIRS falls back to the two standard folders and notes this in the
    // debug log.
    if (value == nullptr || *value == '\0') {
        debugLog.push_back("<Debug> Warning : Env. Variable \"XDG_DATA_DIRS\" is missing !");
        return {"/usr/local/share/", "/usr/share/"};
    }
    std::vector<std::string> folders;
    const std::string text = value;
    std::size_t begin = 0;
    // Empty pieces from doubled, leading or trailing colons are dropped, so "a::b:" gives a and b;
    // the <= lets the last piece, with no colon after it, be taken.
    while (begin <= text.size()) {
        std::size_t end = text.find(':', begin);
        if (end == std::string::npos) end = text.size();
        if (end > begin) folders.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return folders;
}

// Directory names of an index.theme: commas and blanks both separate them. Empty names are
// left out; they could never name a 16-pixel folder anyway.
std::vector<std::string> SplitDirectories(const std::string& value)
{
    std::vector<std::string> names;
    std::string name;
    for (char c : value) {
        if (c == ',' || c == ' ' || c == '\t') {
            if (!name.empty()) names.push_back(std::move(name));
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.empty()) names.push_back(std::move(name));
    return names;
}

// Unlike SplitDirectories, empty pieces and blanks are kept: "a, b" gives "a" and " b".
std::vector<std::string> SplitAtCommas(const std::string& value)
{
    std::vector<std::string> names;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = value.find(',', begin);
        names.push_back(value.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return names;
}

} // namespace

IconThemes::IconThemes(UiHost& host, const MessageTexts& messages) : m_host(host), m_messages(messages) {}

std::string IconThemes::IconBaseFolder()
{
    std::string folder;
    for (std::string candidate : DataFolders(DebugLog)) {
        // Each folder gets a trailing slash; the last one tried stays in folder for the error
        // text.
        if (candidate.back() != '/') candidate += '/';
        folder = candidate;
        Debug("<Debug> Searching \\icon directory in : " + folder + "icons");
        if (LeadsToFolder(folder + "icons")) {
            const std::string result = folder + "icons/";
            Debug("<Debug> Found Icon Directory : " + result);
            return result;
        }
    }
    m_host.ShowError("No XDG Icon Directory found\r\n" + folder + "icons");
    // "-1" tells callers that no icon folder was found; the error has already been shown.
    return "-1";
}

void IconThemes::FindInstalledIconThemes()
{
    IconBaseDir = IconBaseFolder();
    if (IconBaseDir == "-1") return;
    DIR* folder = ::opendir(IconBaseDir.c_str());
    if (folder == nullptr) return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // A plain folder: hidden and special entries are left out. Whether the user may write
        // into it does not matter, as the installed themes belong to the system.
        const FileEntry facts = LookUpFileEntry(IconBaseDir + name);
        if ((facts.Attributes & ~kAttrReadOnly) != kAttrDirectory) continue;
        const std::string index = IconBaseDir + name + "/index.theme";
        if (!LeadsToFile(index)) continue;
        const IniDocument theme = ReadIniFile(index);
        // A theme counts as installed only when its index.theme has both Name and Example in the
        // Icon Theme section; their values are not checked.
        if (theme.Value("Icon Theme", "Name") && theme.Value("Icon Theme", "Example")) names.push_back(name);
    }
    ::closedir(folder);
    // Listing order differs between file systems; the list is shown to the user.
    std::sort(names.begin(), names.end());
    // The sorted names are appended, so a repeated call adds them after whatever the list already
    // held.
    IconThemeList.insert(IconThemeList.end(), names.begin(), names.end());
}

bool IconThemes::CheckIconTheme(const std::string& theme)
{
    IconBaseDir = IconBaseFolder();
    if (LeadsToFile(IconBaseDir + theme + "/index.theme")) return true;
    m_host.ShowError(m_messages.Text(Msg::ErrorSavedIconTheme_1) + " (" + theme + ")" + "\r\n" +
                     m_messages.Text(Msg::ErrorSavedIconTheme_2));
    return false;
}

std::string IconThemes::FindThemeIcon(const std::string& icon, const std::string& context, const std::string& theme)
{
    // Each call starts with an empty inherited list; a "-1" from the first theme ends the search
    // without trying the fallback.
    InheritedThemes.clear();
    std::string result = SearchTheme(icon, theme);
    if (result == "-1") return result;
    // The list grows while it is walked: each theme searched may add the themes it inherits.
    for (std::size_t i = 0; result.empty() && i < InheritedThemes.size(); ++i) {
        // The callback, when set, sees the list before each inherited search, including names
        // added by the previous search.
        if (InheritedThemesChanged) InheritedThemesChanged(InheritedThemes);
        const std::string next = InheritedThemes[i];
        result = SearchTheme(icon, next);
    }
    // Reached only when every theme missed; context names the subfolder under hicolor/16x16.
    if (result.empty()) result = SearchHicolor(icon, context);
    return result;
}

std::string IconThemes::SearchTheme(const std::string& icon, const std::string& theme)
{
    const std::string folder = IconBaseDir + theme + "/";
    // A missing theme folder or index.theme is a quiet miss, while a broken index.theme is
    // reported and gives "-1".
    if (!LeadsToFolder(folder)) {
        Debug("Theme Directory " + IconBaseDir + theme + " does not exists !");
        return "";
    }
    const std::string indexPath = folder + "index.theme";
    if (!LeadsToFile(indexPath)) {
        Debug("File \"Incdex.theme\" not found in Theme Directory\r\n" + indexPath);
        return "";
    }
    Debug("<Index.Theme>  Found Theme File in folder : " + theme);
    const IniDocument index = ReadIniFile(indexPath);
    const std::string directories = index.Value("Icon Theme", "Directories").value_or("-1");
    // An absent Directories key and one holding "-1" both take this path.
    if (directories == "-1") {
        m_host.ShowError("No section \"Directories\" in Theme Ini File");
        return "-1";
    }
    if (directories.empty()) {
        m_host.ShowError(
            "Wrong or incomplete theme.index file\r\nThis theme.index file has a empty \"Directories\" entry");
        return "-1";
    }
    const std::vector<std::string> names = SplitDirectories(directories);
    Debug("<Theme Dir> : Current Theme : " + theme);
    for (const std::string& name : names) {
        // Only the 16-pixel folders hold pictures of the size the lists use.
        if (name.find("16") == std::string::npos) continue;
        // Directories are tried in the order the index lists them, and the first existing file
        // wins.
        const std::string path = folder + name + "/" + icon;
        if (LeadsToFile(path)) {
            Debug("<Search> : Success : (" + path + ")");
            return path;
        }
        Debug("<Search> : Icon not found : (" + path + ")");
    }

    std::string inherits = index.Value("Icon Theme", "Inherits").value_or("-1");
    // The fallback theme is searched last anyway.
    if (inherits == "-1" || inherits == "hicolor") return "";
    // Only this exact spelling is lowered, and only when it is the whole value.
    if (inherits == "Gnome") inherits = "gnome";
    for (const std::string& name : SplitAtCommas(inherits)) {
        if (std::find(InheritedThemes.begin(), InheritedThemes.end(), name) != InheritedThemes.end()) continue;
        InheritedThemes.push_back(name);
        Debug("<Inherited> : Added inherited theme: " + name);
    }
    return "";
}

std::string IconThemes::SearchHicolor(const std::string& icon, const std::string& context)
{
    const std::string& base = IconBaseDir;
    // The size is fixed at 16x16: icon "x.png" with context "mimetypes" gives the base folder plus
    // "hicolor/16x16/mimetypes/x.png".
    const std::string path = base + "hicolor" + "/16x16/" + context + "/" + icon;
    Debug("<Debug> : Fallback Theme : Looking up for : " + path);
    if (!LeadsToFolder(base + "hicolor")) {
        Debug("Theme Directory hicolor does not exists !");
        return "";
    }
    if (LeadsToFile(path)) {
        Debug("<Debug> : Fallback Theme : Successfully found icon " + path);
        return path;
    }
    Debug("<Debug> : Fallback Theme : Icon not found in this directory");
    return "";
}
