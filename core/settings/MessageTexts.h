#pragma once

#include <array>
#include <string>
#include <string_view>

class Language;

// The message texts that belong to no single window: questions, errors, hints, timer and
// permission notices. Filled from the language file when one is loaded, else built-in English.
enum class Msg {
    MessageDlgType_Confirm,
    MsgScanCancel,
    TooManyChecksumFiles,
    DupeFound,
    DragDropErrorMultiDir,
    RemoveFile,
    DragDropErrorTooManyFile,
    DragDropNoChecksum,
    TooManyFiles,
    FilterlistHelp_Label1,
    FilterlistHelp_Label2,
    FilterlistHelp_Label3,
    FilterlistHelp_Label4,
    Type0,
    Type1,
    Type2,
    Type3,
    Type4,
    TypeDigest,
    Errors_Error,
    ErrorFilename,
    DeleteFile,
    Query,
    AmountSelectedFile_More,
    AmountSelectedFile_One,
    Alreadychecked_1,
    Alreadychecked_3,
    Alreadychecked_2,
    InvalidFileDropped_1,
    InvalidFileDropped_2,
    Lang_Stri_CharEncoding_Help_1,
    Lang_Stri_CharEncoding_Help_2,
    Lang_Stri_CharEncoding_Help_3,
    Lang_Stri_CharEncoding_Help_4,
    Lang_Stri_CharEncoding_Help_5,
    LabelRemaining,
    NoFilesToImport,
    TimerEnabled,
    TimerDisabled,
    TimerTaskComplete,
    TimerTaskCanceled,
    TimerTaskExecuting,
    SelectDirectory,
    PermissionInfoMultiWrite,
    PermissionInfoMultiRead,
    PermissionInfoMultiExec,
    PermissionInfoChkFileNotReadable,
    AccessDirExec,
    AccessDirLocked,
    AccessDirWrite,
    AccessDirRead,
    AccessFileLocked,
    AccessFileWrite,
    AccessFileRead,
    AccessFileMissing,
    ErrorChecksumFileOpenDenied,
    MissingFiles,
    ErrorZeroFileSize,
    ErrorReading,
    ErrorOpenFile,
    ErrorChdir,
    ErrorUnknownFileType,
    ErrorSavedIconTheme_1,
    ErrorSavedIconTheme_2,
    FunctionNotAvailable,
    FileFilterlist_InputText,
    DirectoryFilterlist_InputText,
    NewFilter_Caption,
    EntryIsJobFile,
    EntryWithoutChecksum,
    EntryLine,
    Terminate,
    BtnYes,
    BtnNo,
    ResultCheckedBefore,
    ResultFailed_One,
    ResultFailed_More,
    ResultMissing_One,
    ResultMissing_More,
    ResultIOError_One,
    ResultIOError_More,
    ResultSkipped_One,
    ResultSkipped_More,
    ResultInvalid_One,
    ResultInvalid_More,
    ResultNotWritten_One,
    ResultNotWritten_More,
    DecimalSeparator,
    FolderAlreadySelected,
    Md5TreeOneFolderOnly,
    TimerTickPostponed,
    TypedFileNotFound,
    TypedFolderNotFound,
    Count
};

struct MessageTextRow {
    const char* Section;
    const char* Key;
    bool Cut255; // held in a 255-character variable
    const char* English;
};

// The table in its loading order.
const std::array<MessageTextRow, static_cast<std::size_t>(Msg::Count)>& MessageTextTable();

// The seven texts of the wizard's second page that start out with built-in English values.
struct FirstPageTexts {
    std::string LabelPage1_Caption_verify1;
    std::string LabelPage1_Note_Verify1;
    std::string LabelPage1_Note_verify2;
    std::string LabelPage1_Caption_Create;
    std::string LabelPage1_Note_Create1;
    std::string LabelPage1_Note_Create2;
    std::string LabelPage1_Caption_common;
};

// The titles and the file-type filter of the file dialogs the main window opens. The filter is
// given as pairs of a description and its patterns, all separated by vertical bars
// ("SFV|*.sfv;*.SFV|All Files|*.*"). An empty title leaves the dialog's own.
struct FileDialogTexts {
    std::string DirectoryDialogTitle;    // the folder picker of the Tools pages and the directory chooser
    std::string SaveDialogTitle;         // the save dialog of a checksum file's name and the missing-files list
    std::string ChecksumFileDialogTitle; // the checksum-file chooser
    std::string ChecksumFileFilter;      // the checksum-file chooser's file types
};

class MessageTexts {
public:
    const std::string& Text(Msg id) const { return m_texts[static_cast<std::size_t>(id)]; }

    // Every text to its built-in English value.
    void SetDefaultTexts();
    // Every text from the language file, key by key in table order.
    void LoadMessageTexts(Language& language);
    // From the language file when one is loaded, else the built-in English texts.
    void FillMessageTexts(Language& language);

    FirstPageTexts Page1;
    FileDialogTexts Dialogs;

private:
    std::array<std::string, static_cast<std::size_t>(Msg::Count)> m_texts{};
};
