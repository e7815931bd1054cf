/*
 * Works out the configuration folder and file from the environment, falling back from
 * XDG_CONFIG_HOME to HOME to the password database, and checks the folder for the debug command.
 */
#include "settings/ConfigPaths.h"

#include "host/UiHost.h"
#include "platform/FileAttributes.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeFolder()
{
    std::string home = Environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) home = entry->pw_dir;
    }
    return home;
}

} // namespace

std::string XdgConfigHome()
{
    std::string folder = Environment("XDG_CONFIG_HOME");
    if (!folder.empty()) return folder;
    folder = HomeFolder();
    // With no home found the result is "/.config"; a home of "/home/u" gives "/home/u/.config".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + ".config";
}

std::string ConfigFolder()
{
    std::string folder = XdgConfigHome();
    // XDG_CONFIG_HOME is taken as given, so it may lack the trailing slash that is added here.
    if (folder.back() != '/') folder += '/';
    return folder + "quorvane/";
}

std::string ConfigFilePath()
{
    return ConfigFolder() + kConfigFileName;
}

std::string GetXdgConfigHome(UiHost& host)
{
    const std::string folder = XdgConfigHome();
    if (!LeadsToFolder(folder))
        host.ShowError("Directory for \"$XDG_Config_Home\" does not exists\r\nDirectory Name : " + folder);
    return folder;
}
