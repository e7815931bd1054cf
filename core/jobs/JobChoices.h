#pragma once

#include <string>

// The wizard and tools choices a job reads, as the windows' controls hold them; the desktop
// program fills them from its controls, the command line from its options.
struct JobChoices {
    int MultiSelectTask = 0;          // RadioGroupMultiSelectTask: a ToolsTask
    int FileExistsOption = 0;         // RadioGroupFileExistsOptions: 0 confirm, 1 overwrite
    int SelectFilename = 0;           // RadioGroupSelectFilename: 0 "Automatic 1", 1 "Automatic 2", 2 custom
    int FileTypeBox = 0;              // ComboBox1: 0 SFV, 1 to 4 MD5 V1 to V4
    bool RadioSFV = true;             // the wizard's layout choice is SFV
    std::string CustomFileName;       // CustomEditFileName
    std::string MD5V4DestinationPath; // EditMD5V4DestinationPath (and EditMD5V4DestPath)
    std::string MD5V4Name;            // EditMD5V4Name, copied to EditMD5v4FileName
    std::string MD5v4FileName;        // EditMD5v4FileName
    bool DebugMode = false;           // the Debug menu is shown
};
