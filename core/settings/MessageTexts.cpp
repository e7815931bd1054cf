/*
 * Holds the program's message texts. MessageTextTable gives one row per message: the language file
 * section, the key, a Cut255 flag and the English text. SetDefaultTexts copies the English column
 * and sets the Page1 and Dialogs texts. LoadMessageTexts asks Language::LangText for each row
 * instead. FillMessageTexts picks between the two by LanguageLoaded, so the file's texts are used
 * only once OpenLanguageFile has accepted a file.
 */
#include "settings/MessageTexts.h"

#include "base/Text.h"
#include "settings/Language.h"

// The array is sized by Msg::Count, and row i fills m_texts[i] in both loaders, so a row's
// position decides which message it is; a new message needs its row at the matching place.
const std::array<MessageTextRow, static_cast<std::size_t>(Msg::Count)>& MessageTextTable()
{
    // A function-local static: built once, on the first call, and kept for the program's life, so
    // the returned reference stays valid.
    static const std::array<MessageTextRow, static_cast<std::size_t>(Msg::Count)> table{{
        {"MessageDlgType", "Confirm", true, "Confirm"},
        {"Message", "MsgScanCancel", true, "Are you sure you want to cancel ?"},
        {"Message", "TooManyChecksumFiles", false,
         "Import not possible since there are more then 1 SFV / MD5 file in this directory !"},
        {"Message", "DupeFound", false, "Found both a SFV and a MD5 file, select witch one you want to import"},
        {"Errors", "DragDropErrorMultiDir", false,
         "One or more files belongs to a different directory, file(s) must always belong to one directory only !"},
        {"Message", "RemoveFile", false, "Removing files not allowed, only directories can be removed !"},
        {"Errors", "DragDropErrorTooManyFile", false,
         "Too many files or folder dropped ! \r\nYou may only drag&drop 1 SFV/MD5 file or one folder at a time which contains a SFV/MD5 file."},
        {"Errors", "DragDropNoChecksum", false, "Sorry ... no SFV/MD5 file found in this directory"},
        {"Message", "TooManyFiles", false, ""},
        {"Filterlist-Help", "Label1", false,
         "This filter list holds the files or directories which should be filtered out.Files which are filtered out will not be displayed anymore into the file selection,therefore they will not be included later in your checksum file."},
        {"Filterlist-Help", "Label2", false,
         "Directories which are filtered out will not appear anymore into the directory selection.All files within a filtered out directory will not get processed."},
        {"Filterlist-Help", "Label3", false, "Example for a filtered out file : *.txt or *.nfo"},
        {"Filterlist-Help", "Label4", false, "Example for a filtered out directory : Sample"},
        {"FileType-Help", "Type0", false, "SFV Type : Normed - no variants exists"},
        {"FileType-Help", "Type1", false,
         "MD5 Type 1 : 3A9D2B8FC7E75FA441EF46B11DDDCBEC ecs12r_de_cd1.iso\r\n -> It does not use/supprt PATHS, and uses one md5 file for each directory.\r\n\r\nThis is the default MD5 Type."},
        {"FileType-Help", "Type2", false,
         "MD5 Type 2 : 3A9D2B8FC7E75FA441EF46B11DDDCBEC *ecs12r_de_cd1.iso         (Exotic Type)\r\n-> It uses a \"*\" as separator before the filename and does not support paths.\r\n\r\nOne MD5 file for each directory is used."},
        {"FileType-Help", "Type3", false,
         "MD5 Type 3 : 3A9D-2B8F-C7E7-5FA4-41EF-46B1-1DDD-CBEC ecs12r_de_cd1.iso   (Exotic Type)\r\n-> Separate a block of numbers with a \"-\" sign, does not support PATHS.\r\n\r\nOne MD5 file for each directory is used"},
        {"FileType-Help", "Type4", false,
         "MD5 Type 4 : 3A9D2B8FC7E75FA441EF46B11DDDCBEC ./SubDir/ecs12r_de_Cd1.iso (Linux Type)\r\n->  Same as Type1 EXCEPT does it uses paths (subdirs) in the filename.\r\n\r\nOne MD5 file for all files and all subdirectories."},
        {"FileType-Help", "Type5", false,
         "SHA-1 / SHA-256 / SHA-512 / BLAKE2b : 3a9d2b8fc7e7...46b11dddcbec  ecs12r_de_cd1.iso\r\n-> The lines sha1sum, sha256sum, sha512sum and b2sum write and check, lower case digest, no paths.\r\n\r\nBSD tag lines : SHA256 (ecs12r_de_cd1.iso) = 3a9d2b8fc7e7...46b11dddcbec\r\n\r\nOne file for each directory is used."},
        {"Errors", "Error", false, "Error"},
        {"Errors", "ErrorFilename", false, "Filename :"},
        {"Message", "DeleteFile", false, "Are you sure you want to delete the following file ?"},
        {"Message", "Query", false, "Confirm file delete"},
        {"Message", "AmountSelectedFile_More", true, "Files"},
        {"Message", "AmountSelectedFile_One", true, "File"},
        {"Message", "Alreadychecked#1", false, "You have already checked this directory some time ago"},
        {"Message", "Alreadychecked#3", false, "Time : "},
        {"Message", "Alreadychecked#2", false, "Date : "},
        {"Errors", "InvalidFileDropped#1", false,
         "Invalid file dropped, hidden files files (\".\" before filename) or checksum files (SFV/MD5) are not allowed"},
        {"Errors", "InvalidFileDropped#2", false, "You may only drop checksum files (SFV/MD5)"},
        {"CharEncoding-Help", "Lang_Stri_CharEncoding_Help_1", false,
         "This switch controls how checksum files (SFV/MD5) will be read from disk into memory and displayed on screen. (Note : The program always writes its created checksum files files in UTF-8 chart set to be compatible with Windows / Linux / Mac-OS"},
        {"CharEncoding-Help", "Lang_Stri_CharEncoding_Help_2", false,
         "Since the program uses default UTF-8 char set, all other none UTF-8 coded checksum files needs to be converted to the UTF-8 code page to get a correctly display on the screen"},
        {"CharEncoding-Help", "Lang_Stri_CharEncoding_Help_3", false,
         "This can be done in 2 ways, either by using \"Automatic\" - Then the program tries to guess the used code page and convert it into UTF-8 , or the user must select which code page the checksumfile has, and select the used code page manually."},
        {"CharEncoding-Help", "Lang_Stri_CharEncoding_Help_4", false,
         "Please note that there is no 100% sure way to detect the used code page, therefore the automatic may fail sometimes."},
        {"CharEncoding-Help", "Lang_Stri_CharEncoding_Help_5", false,
         "In such cases the filename will displayed wrong in the file selection list - either you may see one or more ? marks or some unrecognized signs also a \"closed padlock\" or a \"file not found\" icon can appear left before the filename then."},
        {"Notebook-Page#9", "LabelRemaining", false, "Remaining Files :"},
        {"Message", "NoFilesToImport", false, "No more files for import are available"},
        {"Message", "TimerEnabled", false, "Timer activated : "},
        {"Message", "TimerDisabled", false, "Timer DE-activated (Pause)"},
        {"Message", "TimerTaskComplete", false, "Timer verification task complete"},
        {"Message", "TimerTaskCanceled", false, "Timer verification canceled by user"},
        {"Message", "TimerTaskExecuting", false, "Executing timer event ..."},
        {"Message", "SelectDirectory", false, "Select a directory"},
        {"Message", "PermissionInfoMultiWrite", false,
         "Write permission problem appeart :\r\nFor one or more directories you do not have write permission"},
        {"Message", "PermissionInfoMultiRead", false,
         "Read permission problem appeart :\r\nFor one or more directories you do not have read permission"},
        {"Message", "PermissionInfoMultiExec", false,
         "Access permission problem appeart :\r\nFor one or more directories  you do not have access rights"},
        {"Message", "PermissionInfoChkFileNotReadable", false,
         "Access permission problem appeart :\r\nFor one or more checksumfile (SFV/MD5) you do not have access rights for open or reading (Permission denied)"},
        {"Message", "AccessDirExec", false, "Directory access denied (No permission)"},
        {"Message", "AccessDirLocked", false, "Directory read and write access denied (No permission)"},
        {"Message", "AccessDirWrite", false, "Directory write access denied (No permission)"},
        {"Message", "AccessDirRead", false, "Directory read access denied (No permission)"},
        {"Message", "AccessFileLocked", false, "File read and write access denied (No permission)"},
        {"Message", "AccessFileWrite", false, "File write access denied (No permission)"},
        {"Message", "AccessFileRead", false, "File read access denied (No permission)"},
        {"Message", "AccessFileMissing", false, "Missing File"},
        {"Errors", "ErrorCbecksumFileOpenDenied", false,
         "Error : You do not have the required permission to access this SFV/MD5 file"},
        {"Message", "MissingFiles", false,
         "Information : Missing files detected !\r\nClick the \"i\" symbol button to left to view them"},
        {"Errors", "ErrorZeroFileSize", false,
         "Opening files with zero file size is not possible !+\r\nPlease choose a other file"},
        {"Errors", "ErrorReading", false,
         "Error appeart during reading the SFV/MD5 checksumfile\r\nStorage media is maybe defect"},
        {"Errors", "ErrorOpenFile", false, "Error on opening SFV/MD5 file\r\nSystem Error Message : "},
        {"Errors", "ErrorChdir", false, "Can not change into the specified directory\r\nDirectory :"},
        {"Errors", "ErrorUnkownFileType", false,
         "Error : The specified file is either not a valid SFV/MD5 file or a not supported one"},
        {"Errors", "ErrorSavedIconTheme#1", false, "Could not find requested icon theme anymore "},
        {"Errors", "ErrorSavedIconTheme#2", false, "Icon Theme will now be reseted to the default (Oxygen) theme"},
        {"Errors", "FunctionNotAvailable", false, "Not available under Windows ! (Linux only)"},
        {"FileFilterlist", "InputText", false,
         "Filename or extension for the filter (eg *. txt / *. nfo / Myfile.txt)"},
        {"DirectoryFilterlist", "InputText", false, "Name of the directory which should be filtered (eg: Sample)"},
        {"NewFilter", "Caption", false, "Add / Edit filter"},
        {"Errors", "EntryIsJobFile", false, "a checksum file or marker of this job, not checked as a data file"},
        {"Errors", "EntryWithoutChecksum", false, "invalid entry: the line holds no checksum of its layout"},
        {"Errors", "EntryLine", false, "line"},
        {"Message", "terminate", false, "Are you sure you want to terminate ?"},
        {"Controls", "BtnYes", false, "&Yes"},
        {"Controls", "BtnNO", false, "&No"},
        {"Results", "CheckedBefore", false, "checked before"},
        {"Results", "Failed_One", false, "file failed"},
        {"Results", "Failed_More", false, "files failed"},
        {"Results", "Missing_One", false, "file missing"},
        {"Results", "Missing_More", false, "files missing"},
        {"Results", "IOError_One", false, "I/O error"},
        {"Results", "IOError_More", false, "I/O errors"},
        {"Results", "Skipped_One", false, "file skipped"},
        {"Results", "Skipped_More", false, "files skipped"},
        {"Results", "Invalid_One", false, "invalid entry"},
        {"Results", "Invalid_More", false, "invalid entries"},
        {"Results", "NotWritten_One", false, "file not written"},
        {"Results", "NotWritten_More", false, "files not written"},
        {"Numbers", "DecimalSeparator", false, "."},
        {"Message", "FolderAlreadySelected", false, "This directory is already part of the selection :"},
        {"Message", "Md5TreeOneFolderOnly", false,
         "The MD-5 File Type 4 writes one file for one directory tree : select one directory tree only, or another file type."},
        {"Message", "TimerTickPostponed", false, "Timer event postponed until the open window is closed"},
        {"Errors", "TypedFileNotFound", false, "File not found :"},
        {"Errors", "TypedFolderNotFound", false, "Directory not found :"},
    }};
    // Every caller gets this same array by reference; nothing copies the rows.
    return table;
}

void MessageTexts::SetDefaultTexts()
{
    // The English column is copied as written; CutText is applied only to texts loaded from a
    // file.
    const auto& table = MessageTextTable();
    // Each slot is overwritten, so calling this after LoadMessageTexts brings back the English
    // texts for every table row.
    for (std::size_t i = 0; i < table.size(); ++i) m_texts[i] = table[i].English;
    // The Page1 and Dialogs texts are set only here; LoadMessageTexts leaves them holding whatever
    // they had before.
    Page1.LabelPage1_Caption_verify1 = "Verify Mode";
    Page1.LabelPage1_Note_Verify1 =
        "Click the \"Load File\" button to load a checksums file.\r\nYou can also \"Drag&Drop\" an entire folder or a SFV/MD5 file over here.";
    Page1.LabelPage1_Note_verify2 =
        "Files that should not be checked, can be removed by pressing the DEL button , or click the right mouse button for a popup menu.";
    Page1.LabelPage1_Caption_Create = "Create Mode";
    Page1.LabelPage1_Note_Create1 =
        "Click the \"Select Directory\" button to select a directory.\r\nYou can also \"Drag&Drop\" an folder or one/multiple files over here";
    Page1.LabelPage1_Note_Create2 =
        "Files that should not be checked, can be removed by pressing the DEL button , or click the right mouse button for a popup menu";
    Page1.LabelPage1_Caption_common = "File Overview";
    // Dialog titles are kept separately from the table, so the language file is never asked for
    // them.
    Dialogs.DirectoryDialogTitle = "Select Directory";
    Dialogs.SaveDialogTitle.clear();
    Dialogs.ChecksumFileDialogTitle = "Select File";
    // Labels and their file patterns alternate, separated by "|", and each label is followed by
    // its patterns.
    Dialogs.ChecksumFileFilter =
        "All Supported (SFV-MD-5)|*.sfv;*.md5;*.SFV;*.MD5|SFV|*.sfv;*.SFV|MD5|*.md5;*.MD5|All Files|*.*";
}

void MessageTexts::LoadMessageTexts(Language& language)
{
    // Each row goes through LangText, which holds a loaded file as a precondition and stops the
    // program when a key is missing and the user does not retry; so every row's section and key
    // must be present in any accepted file.
    const auto& table = MessageTextTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // LangText has already turned "@" into CR LF before the Cut255 step sees the text.
        std::string text = language.LangText(table[i].Section, table[i].Key);
        // Rows flagged Cut255 pass through CutText; the others are moved in as read.
        m_texts[i] = table[i].Cut255 ? CutText(text) : std::move(text);
    }
}

void MessageTexts::FillMessageTexts(Language& language)
{
    // With no file loaded the English defaults are set, so every slot holds a text either way.
    if (language.LanguageLoaded) LoadMessageTexts(language);
    else SetDefaultTexts();
}
