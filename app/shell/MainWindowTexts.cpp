/*
 * Holds the tables that tie the main window's controls to their texts in the language file and to
 * the icon set's slots, and the two routines that walk those tables. ApplyMainWindowTexts first
 * has the message texts loaded, then hands kWindowTexts and kNamedControls to shared helpers. It
 * then copies the File Overview's and the file dialogs' texts, which belong to no control, into
 * the MessageTexts it is given through member pointers. ApplyMainWindowIcons works on its own: it
 * matches each kWindowIcons row's object name among the window's descendants and sets that slot's
 * picture in the way the control's type takes it.
 */
#include "shell/MainWindowTexts.h"

#include "shell/AccessibleNames.h"
#include "shell/TextRows.h"
#include "icons/ImageList.h"
#include "shell/WindowText.h"
#include "base/Text.h"
#include "settings/Language.h"
#include "settings/MessageTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace {

// Section and key as stored in the language files, letter case as written there.
constexpr TextRow kWindowTexts[] = {
    Caption("PopupMenu", "RemoveEntry", "PopUpMenuItemRemove"),
    Caption("PopupMenu", "Properties", "PopUpMenuItemProperties"),
    Caption("PopupMenu", "Options", "PopUpSubMenuOptions"),
    Caption("PopUpMenu", "ShowHidden", "MenuItemShowHidden"),
    Caption("PopUpMenu", "Sorting", "MenuItemSorting"),

    Caption("Notebook-Page#0", "LabelPage0_Caption"),
    Caption("Notebook-Page#0", "LabelPage0_Note"),
    Caption("Notebook-Page#0", "RadioGrpTask", "RadioGroupSelectTask"),
    RadioItem("Notebook-Page#0", "item#0", "RadioGroupSelectTask", 0),
    RadioItem("Notebook-Page#0", "item#1", "RadioGroupSelectTask", 1),

    Caption("Notebook-Page#1", "GroupBoxDirectoryName"),
    Caption("Notebook-Page#1", "GroupBoxFileName", "GroupBoxFilename"),
    Caption("Notebook-Page#1", "ButtonComment", "ButtonDisplayComment"),

    Caption("Message", "ImportSuccess", "StaticTextImportSuccessfull"),
    Caption("Message", "Wait", "StaticTextWait"),

    Caption("Notebook-Page#4", "LabelPage4_Caption", "LabelPage1_Caption"),
    Caption("Notebook-Page#4", "LabelPage4_note", "LabelPage1_Note"),
    Caption("Notebook-Page#4", "GroupBoxInfo"),
    Caption("Notebook-Page#4", "GroupBoxPage4Function", "GroupBoxCreateChecksumFileType"),
    Caption("Notebook-Page#4", "RadioSFV"),
    Caption("Notebook-Page#4", "RadioMD5V1"),
    Caption("Notebook-Page#4", "RadioMD5V2"),
    Caption("Notebook-Page#4", "RadioMD5V3"),
    Caption("Notebook-Page#4", "RadioMD5V4"),
    Caption("Notebook-Page#4", "RadioSHA1"),
    Caption("Notebook-Page#4", "RadioSHA256"),
    Caption("Notebook-Page#4", "RadioSHA512"),
    Caption("Notebook-Page#4", "RadioBLAKE2b"),
    Caption("Notebook-Page#4", "CheckBoxBsdTags"),

    Caption("Notebook-Page#6", "LabelPage6_Caption", "LabelPage5_Caption"),
    Caption("Notebook-Page#6", "LabelPage6_Note", "LabelPage5_Note"),
    Caption("Notebook-Page#6", "RadioGroupSelectFileName", "RadioGroupSelectFilename"),
    RadioItem("Notebook-Page#6", "Item#0", "RadioGroupSelectFilename", 0),
    RadioItem("Notebook-Page#6", "Item#1", "RadioGroupSelectFilename", 1),
    RadioItem("Notebook-Page#6", "Item#2", "RadioGroupSelectFilename", 2),
    Caption("Notebook-Page#6", "GroupBoxCustomFileName"),
    AccessibleName("Notebook-Page#6", "GroupBoxCustomFileName", "CustomEditFileName"),
    Caption("Notebook-Page#6", "StaticTextFilename"),
    AccessibleName("Notebook-Page#6", "StaticTextFilename", "EditMD5V4Name"),
    Caption("Notebook-Page#6", "StaticTextPathname"),
    AccessibleName("Notebook-Page#6", "StaticTextPathname", "EditMD5V4DestPath"),
    Caption("Notebook-Page#6", "GroupBoxMD5V4"),

    Caption("Notebook-Page#7", "LabelPage7_Caption"),
    Caption("Notebook-Page#7", "LabelPage7_Note"),
    Caption("Notebook-Page#7", "Note#1", "StaticTextFileExistsNote1"),
    Caption("Notebook-Page#7", "Note#2", "LabelFileExistsNote2"),

    Caption("Notebook-Page#9", "LabelLegend", "GroupBoxCheckingLegend"),
    Caption("Notebook-Page#9", "GroupBoxProgress", "GroupBoxCheckProgress"),
    Caption("Notebook-Page#9", "LabelGood", "LabelChecksumGood"),
    Caption("Notebook-Page#9", "LabelBad", "LabelChecksumBad"),
    Caption("Notebook-Page#9", "LabelWrite", "LabelChecksumWrite"),
    Caption("Notebook-Page#9", "LabelSkip", "LabelChecksumSkiped"),
    Caption("Notebook-Page#9", "LabelMissingFile", "LabelChecksumMissingFile"),
    Caption("Notebook-Page#9", "LabelIOError", "LabelChecksumIOError"),
    Column("Notebook-Page#9", "Header#0", "ListViewChecksum", 0),
    Column("Notebook-Page#9", "Header#1", "ListViewChecksum", 1),
    Column("Notebook-Page#9", "Header#2", "ListViewChecksum", 2),
    Column("Notebook-Page#9", "Header#3", "ListViewChecksum", 3),
    Column("Notebook-Page#9", "Header#4", "ListViewChecksum", 4),
    Column("Notebook-Page#9", "Header#5", "ListViewChecksum", 5),
    Caption("Notebook-Page#9", "LabelShowOutcomes"),
    Caption("Notebook-Page#9", "ButtonShowCorrect"),
    Caption("Notebook-Page#9", "ButtonShowWrong"),
    Caption("Notebook-Page#9", "ButtonShowMissing"),
    Caption("Notebook-Page#9", "ButtonShowSkipped"),
    Caption("Notebook-Page#9", "ButtonShowIOError"),
    Caption("Notebook-Page#9", "ButtonNextProblem"),
    Hint("Notebook-Page#9", "ButtonNextProblemHint", "ButtonNextProblem"),
    Caption("Notebook-Page#9", "PopUpMenuItemCopyRows"),
    Caption("Notebook-Page#9", "PopUpMenuItemCopyChecksum"),
    Caption("Notebook-Page#9", "PopUpMenuItemCopyPath"),
    Caption("Notebook-Page#9", "PopUpMenuItemOpenFolder"),
    Caption("Notebook-Page#9", "LabelLegend", "Timer_GroupBoxCheckingLegend"),
    Caption("Notebook-Page#9", "LabelGood", "Timer_LabelChecksumGood"),
    Caption("Notebook-Page#9", "LabelBad", "Timer_LabelChecksumBad"),
    Caption("Notebook-Page#9", "LabelWrite", "Timer_LabelChecksumWrite"),
    Caption("Notebook-Page#9", "LabelSkip", "Timer_LabelChecksumSkiped"),
    // The legend's pictures are called what the labels beside them say.
    AccessibleName("Notebook-Page#9", "LabelGood", "Image_icon_OK"),
    AccessibleName("Notebook-Page#9", "LabelBad", "Image_Icon_Bad"),
    AccessibleName("Notebook-Page#9", "LabelWrite", "Image_Icon_Wrote"),
    AccessibleName("Notebook-Page#9", "LabelSkip", "Image_Icon_Skiped"),
    AccessibleName("Notebook-Page#9", "LabelMissingFile", "Image_Icon_Missing_File"),
    AccessibleName("Notebook-Page#9", "LabelIOError", "Image_Icon_IO_Error"),
    AccessibleName("Notebook-Page#9", "LabelGood", "Timer_Image_icon_OK"),
    AccessibleName("Notebook-Page#9", "LabelBad", "Timer_Image_Icon_Bad"),
    AccessibleName("Notebook-Page#9", "LabelWrite", "Timer_Image_Icon_Wrote"),
    AccessibleName("Notebook-Page#9", "LabelSkip", "Timer_Image_Icon_Skiped"),

    Caption("Notebook-Page#10", "LabelCaption", "LabelPage10_Caption"),
    Caption("Notebook-Page#10", "LabelNote", "LabelPage10_Note"),
    Hint("Notebook-Page#10", "StaticTextQueue", "ProgressBarQueue"),
    Caption("Notebook-Page#10", "StaticTextErrorCaption"),
    Caption("Notebook-Page#10", "BitBtnErrorRetry", "BitBtnIoErrorRetry"),
    Hint("Notebook-Page#10", "BitBtnErrorRetryHint", "BitBtnIoErrorRetry"),
    Caption("Notebook-Page#10", "BitBtnIOErrorIgnore"),
    Hint("Notebook-Page#10", "BitBtnIOErrorIgnoreHint", "BitBtnIOErrorIgnore"),
    Caption("Notebook-Page#10", "BitBtnIOErrorCancel"),
    Hint("Notebook-Page#10", "BitBtnIOErrorCancelHint", "BitBtnIOErrorCancel"),
    Caption("Notebook-Page#10", "LabelStatistic", "GroupBox9"),
    Caption("Notebook-Page#10", "LabelPassed", "Passed"),
    Caption("Notebook-Page#10", "LabelFailed", "Failed"),
    Caption("Notebook-Page#10", "LabelSkiped", "Skiped"),
    Caption("Notebook-Page#10", "LabelIOError", "IOError"),
    Caption("Notebook-Page#10", "LabelMissing", "MissingFiles"),
    Caption("Notebook-Page#10", "ButtonSaveReport"),
    Caption("Notebook-Page#10", "ButtonShowProblems"),
    Hint("Notebook-Page#10", "ButtonShowProblemsHint", "ButtonShowProblems"),

    Caption("Notebook-Page#12", "LabelPage12_Caption"),
    Caption("Notebook-Page#12", "LabelPage12_Note"),
    Caption("Notebook-Page#12", "GroupBoxMssingFiles"),
    Caption("Notebook-Page#12", "ButtonSaveReport", "ButtonSaveReportMissing"),

    Caption("Notebook-Page#15", "LabelPage15_Caption"),
    Caption("Notebook-Page#15", "LabelPage15_Note"),
    Caption("Notebook-Page#15", "Group", "RadioGroupMultiSelectTask"),
    RadioItem("Notebook-Page#15", "Item#0", "RadioGroupMultiSelectTask", 0),
    RadioItem("Notebook-Page#15", "Item#1", "RadioGroupMultiSelectTask", 1),
    RadioItem("Notebook-Page#15", "Item#2", "RadioGroupMultiSelectTask", 2),
    RadioItem("Notebook-Page#15", "Item#3", "RadioGroupMultiSelectTask", 3),

    Caption("Notebook-Page#16", "LabelPage16_Caption"),
    AccessibleName("Notebook-Page#16", "LabelPage16_Caption", "TreeView1"),
    Caption("Notebook-Page#16", "LabelPage16_Note"),
    Caption("Notebook-Page#16", "LabelDirProgress"),
    AccessibleName("Notebook-Page#16", "LabelDirProgress", "ProgressBarWaiting"),
    Caption("Notebook-Page#16", "TreeScanStopBtn"),

    Caption("Notebook-Page#19", "GroupBoxSelectCreateFileType", "GroupBoxSelectCreateFileType1"),
    AccessibleName("Notebook-Page#19", "GroupBoxSelectCreateFileType", "ComboBox1"),
    Caption("Notebook-Page#19", "LabelPage19_Caption"),
    Caption("Notebook-Page#19", "LabelPage19_Note"),
    Caption("Notebook-Page#19", "CheckBoxBsdTags", "CheckBoxBsdTags_MultiMode"),
    Caption("Notebook-Page#19", "RadioGroupSelectMultiFilename"),
    RadioItem("Notebook-Page#19", "Item#0", "RadioGroupSelectMultiFilename", 0),
    RadioItem("Notebook-Page#19", "Item#1", "RadioGroupSelectMultiFilename", 1),
    RadioItem("Notebook-Page#19", "Item#2", "RadioGroupSelectMultiFilename", 2),
    AccessibleName("Notebook-Page#19", "Item#2", "CustomEditFileName1"),
    Caption("Notebook-Page#19", "RadioGroupFileExistsOptions"),
    RadioItem("Notebook-Page#19", "Item#3", "RadioGroupFileExistsOptions", 0),
    RadioItem("Notebook-Page#19", "Item#4", "RadioGroupFileExistsOptions", 1),
    {"Notebook-Page#19", "ComboboxItem#", "ComboBox1", Target::ComboItems},
    Caption("Notebook-Page#19", "LabelMD5V4DestinationDir"),
    AccessibleName("Notebook-Page#19", "LabelMD5V4DestinationDir", "EditMD5V4DestinationPath"),
    Caption("Notebook-Page#19", "LabelFilenameMD5V4"),
    AccessibleName("Notebook-Page#19", "LabelFilenameMD5V4", "EditMD5v4FileName"),

    Caption("Notebook-Page#24", "LabelPage24_Caption"),
    Caption("Notebook-Page#24", "LabelPage24_Note"),

    Caption("Notebook-Page#26", "LabelPage26_Caption"),
    Caption("Notebook-Page#26", "LabelPage26_Note"),
    Caption("Notebook-Page#26", "RadioGroupVerifyOptions", "RadioGroupVerifyOption"),
    RadioItem("Notebook-Page#26", "Item#0", "RadioGroupVerifyOption", 0),
    RadioItem("Notebook-Page#26", "Item#1", "RadioGroupVerifyOption", 1),

    Caption("Notebook-Page#30", "LabelPage30_Caption"),
    Caption("Notebook-Page#30", "LabelPage30_Note1"),
    Caption("Notebook-Page#30", "LabelPage30_Note2"),
    Caption("Notebook-Page#30", "GroupBoxTimerVerifyOption"),
    RadioItem("Notebook-Page#30", "item#0", "GroupBoxTimerVerifyOption", 0),
    RadioItem("Notebook-Page#30", "item#1", "GroupBoxTimerVerifyOption", 1),
    Caption("Notebook-Page#30", "GroupBoxDisplayProtocol_Timer"),
    Caption("Notebook-Page#30", "GroupBoxTimerControl"),
    AccessibleName("Notebook-Page#30", "GroupBoxTimerControl", "MemoTimer"),
    Caption("Notebook-Page#30", "LabelTimerInetrval"),
    AccessibleName("Notebook-Page#30", "LabelTimerInetrval", "SpinEditTimerInterval"),

    Caption("Controls", "ButtonNext"),
    Caption("Controls", "ButtonPrev"),
    Caption("Controls", "ButtonScanCancel"),
    Hint("Controls", "ButtonScanCancelHint", "ButtonScanCancel"),
    Caption("Controls", "BitBtnIncompleteScanOk", "BitBtnMissingFileDisplayOk"),
    Caption("Controls", "BitBtnSaveLog", "BitBtnMissingFileDisplaySave"),
    Caption("Controls", "AddTree", "ButtonAddTreeViewEntry"),
    Hint("Controls", "AddTreeHint", "ButtonAddTreeViewEntry"),
    Caption("Controls", "ButtonSkip", "ButtonSkipFile"),
    Hint("Controls", "ButtonSkipHint", "ButtonSkipFile"),
    Hint("Controls", "BitBtnViewListviewHint", "BitBtnViewListview"),
    Hint("Controls", "BitBtnViewTreeViewHint", "BitBtnViewTreeView"),
    Hint("Controls", "ButtonImportChecksumHint", "ButtonImportChecksum"),
    Caption("Controls", "ButtonImportChecksum"),
    Caption("Controls", "BitBtnStartTimer"),
    Hint("Controls", "BitBtnStartTimerHint", "BitBtnStartTimer"),
    Caption("Controls", "BitBtnStopTimer"),
    Hint("Controls", "BitBtnStopTimerHint", "BitBtnStopTimer"),
    Caption("Controls", "ButtonStoreComment", "BitBtnStoreComment"),
    Hint("Controls", "ButtonStoreCommentHint", "BitBtnStoreComment"),
    // BtnYes and BtnNO of the question dialogs are message texts (Msg::BtnYes, Msg::BtnNo).
    {"Controls", "BtnCancel", nullptr, Target::Unused},
    {"Controls", "BtnRetry", nullptr, Target::Unused},
    {"Controls", "BtnAbort", nullptr, Target::Unused},
    Caption("Controls", "BitBtnTimerViewStatistic"),
    Hint("Controls", "BitBtnTimerViewStatisticHint", "BitBtnTimerViewStatistic"),
    Caption("Controls", "BitBtnViewMultiResults"),
    Hint("Controls", "BitBtnViewMultiResultsHint", "BitBtnViewMultiResults"),
    Caption("Controls", "BtnYes", "BitBtnDeleteFileYes"),
    Hint("Controls", "BtnDeleteHint", "BitBtnDeleteFileYes"),
    Caption("Controls", "BtnNo", "BitBtnDeleteFileNo"),
    Hint("Controls", "BtnCancelHint", "BitBtnDeleteFileNo"),
    Caption("Controls", "BitBtnReplace", "BitBtnReplaceFile"),
    Hint("Controls", "BitBtnReplaceHint", "BitBtnReplaceFile"),
    Caption("Controls", "BitBtnReplaceCancel", "BitBtnReplaceFileCancel"),
    Hint("Controls", "BitBtnReplaceCancelHint", "BitBtnReplaceFileCancel"),
    Caption("Controls", "BitBtnReplaceFileStop"),
    Hint("Controls", "BitBtnReplaceFileStopHint", "BitBtnReplaceFileStop"),
    Caption("Controls", "ButtonShowProtocol", "ButtonShowProtocol_Timer"),
    Caption("Controls", "ButtonShowProtocol", "ButtonShowProtocol_MultiCreate"),
    Caption("Controls", "ButtonRemovePermDeniedDirectorys"),
    Hint("Controls", "ButtonRemovePermDeniedDirectorysHint", "ButtonRemovePermDeniedDirectorys"),
    Caption("Controls", "ButtonViewPermDeniedDirectorys"),
    Hint("Controls", "ButtonViewPermDeniedDirectorysHint", "ButtonViewPermDeniedDirectorys"),

    // Texts of controls that the key table above leaves out, each under its control's name.
    Caption("ControlTexts", "ButtonSelectChecksumFile"),
    Caption("ControlTexts", "ButtonSelectDirectory"),
    Hint("ControlTexts", "ButtonDisplayMissingFilesHint", "ButtonDisplayMissingFiles"),
    Caption("ControlTexts", "InvalidEntries"),
    Caption("ControlTexts", "NotWritten"),
    Caption("ControlTexts", "LabelSpeedCaption"),
    Caption("ControlTexts", "LabelTimeLeftCaption"),
    Caption("Notebook-Page#1", "LabelPage1_Caption_common", "LabelPage4_Caption"),
    Caption("Notebook-Page#9", "LabelRemaining", "LabelRemainingFiles"),
    Caption("Notebook-Page#9", "LabelIOError", "GroupBoxErrorCaption"),
    Caption("Notebook-Page#10", "StaticTextErrorCaption", "StaticTextIOErrorNote"),
    Caption("Message", "Query", "GroupBoxConfirmDelete"),
    Caption("Message", "DeleteFile", "StaticTextConfirmDeleteMessage"),
    Caption("MessageLogForm", "Caption", "FormMessagelog"),
    Caption("MessageLogForm", "ButtonClose"),
    Tab("MessageLogForm", "Tab#0", "MessageLogTabs", 0),
    Tab("MessageLogForm", "Tab#1", "MessageLogTabs", 1),

    Caption("MainMenu", "MenuItemFile"),
    Caption("MainMenu", "MenuItemQuit"),
    Caption("MainMenu", "MenuItemSettings"),
    Caption("MainMenu", "SubMenuSettings", "SubMenuItemSettings"),
    Caption("MainMenu", "SubMenuItemViewLog"),
    Caption("MainMenu", "MenuItemTools"),
    Caption("MainMenu", "SubMenuTools", "SubMenuItemTools"),
    Caption("MainMenu", "MenuItemHelp"),
    Caption("MainMenu", "MenuItemAbout"),
    {"MainMenu", "SubmenuShortcut", "SubMenuItemSettings", Target::Shortcut},
};

// The File Overview's texts, held in 255-character variables.
struct Page1TextRow {
    // Key inside section "Notebook-Page#1", the only section these rows are read from, so the row
    // carries no section of its own.
    const char* Key;
    // Pointer to a member of FirstPageTexts, so that one loop can fill every member by applying it
    // to messages.Page1 with .*; it must point at a std::string member, since the loop assigns a
    // string to it.
    std::string FirstPageTexts::*Text;
};
// Seven rows, each key spelled as its member is named. LabelPage1_Caption_common is also a Caption
// row of kWindowTexts (for LabelPage4_Caption), so that one key is read twice: once onto a control
// and once into Page1.
const Page1TextRow kPage1Texts[] = {
    {"LabelPage1_Caption_Create", &FirstPageTexts::LabelPage1_Caption_Create},
    {"LabelPage1_Note_Create1", &FirstPageTexts::LabelPage1_Note_Create1},
    {"LabelPage1_Note_Create2", &FirstPageTexts::LabelPage1_Note_Create2},
    {"LabelPage1_Caption_verify1", &FirstPageTexts::LabelPage1_Caption_verify1},
    {"LabelPage1_Note_Verify1", &FirstPageTexts::LabelPage1_Note_Verify1},
    {"LabelPage1_Note_verify2", &FirstPageTexts::LabelPage1_Note_verify2},
    {"LabelPage1_Caption_common", &FirstPageTexts::LabelPage1_Caption_common},
};

// Like Page1TextRow but with its own section, because its four texts come from two sections,
// "Dialogs" and "FileNameEdit".
struct DialogTextRow {
    // Section of the language file that the text is read from.
    const char* Section;
    // Key within Section; the same key name may appear in another section without clashing.
    const char* Key;
    // Member of FileDialogTexts that receives the text, applied to messages.Dialogs with .*.
    std::string FileDialogTexts::*Text;
};
// Four rows fill the four FileDialogTexts members named here in table order; a member listed twice
// would end up with the later row's text.
const DialogTextRow kDialogTexts[] = {
    {"Dialogs", "DirectoryDlgTitle", &FileDialogTexts::DirectoryDialogTitle},
    {"Dialogs", "FileSaveDlgTitle", &FileDialogTexts::SaveDialogTitle},
    {"FileNameEdit", "Filter", &FileDialogTexts::ChecksumFileFilter},
    {"FileNameEdit", "DialogTitle", &FileDialogTexts::ChecksumFileDialogTitle},
};

// The controls whose names a screen reader speaks have no caption to take them from; their
// names stand in section "AccessibleNames" under the control's name.
constexpr const char* kNamedControls[] = {
    "FileNameEditSelectChecksumFile",
    "ButtonSelectChecksumFile",
    "DirectoryEditSelectDirectory",
    "ButtonSelectDirectory",
    "TreeViewFiles",
    "PermissionImage",
    "ButtonDisplayMissingFiles",
    "NotifyImage1",
    "NotifyErrorImage",
    "ProgressBarScanning",
    "TreeViewMissingFiles",
    "PermissionImage1",
    "ImagePermissionWarning",
    "ProgressBarCalc",
    "ListViewChecksum",
    "TreeViewProgressChecking",
    "ProgressBar1",
    "ProgressBarQueue",
    "BitBtnViewListview",
    "BitBtnViewTreeView",
    "TimerTreeViewTimerProgressInfo",
};

// The pictures of the icon set's slots on the controls that show them.
struct IconRow {
    // Index into the ImageList given to ApplyMainWindowIcons; the same index is asked of Icon for
    // buttons, menus and actions and of Picture for labels.
    int Slot;
    // Object name, matched exactly and in full against the window's descendants; every object that
    // bears it is set, and a name no object bears sets nothing.
    const char* Control;
};
// Several rows share one slot, so those controls show the same picture: for example slot 11 goes
// to four save and replace buttons, and slot 33 to three stop buttons. A control listed nowhere
// here keeps whatever icon or picture it already had.
constexpr IconRow kWindowIcons[] = {
    {8, "Image_Icon_Missing_File"},
    {9, "PopUpMenuItemProperties"},
    {10, "BitBtnStoreComment"},
    {11, "BitBtnReplaceFile"},
    {11, "BitBtnMissingFileDisplaySave"},
    {11, "ButtonSaveReport"},
    {11, "ButtonSaveReportMissing"},
    {14, "Image_icon_OK"},
    {14, "Timer_Image_icon_OK"},
    {14, "ButtonShowCorrect"},
    {15, "Image_Icon_Bad"},
    {15, "ButtonShowWrong"},
    {8, "ButtonShowMissing"},
    {16, "ButtonShowSkipped"},
    {18, "ButtonShowIOError"},
    {15, "Timer_Image_Icon_Bad"},
    {16, "Image_Icon_Skiped"},
    {16, "Timer_Image_Icon_Skiped"},
    {17, "Image_Icon_Wrote"},
    {17, "Timer_Image_Icon_Wrote"},
    {18, "Image_Icon_IO_Error"},
    {21, "PopUpSubMenuOptions"},
    {21, "SubMenuItemSettings"},
    {22, "MenuItemQuit"},
    {25, "BitBtnReplaceFileCancel"},
    {25, "ButtonScanCancel"},
    {25, "BitBtnIOErrorCancel"},
    {26, "PopUpMenuItemRemove"},
    {27, "ButtonDisplayMissingFiles"},
    {28, "ButtonSkipFile"},
    {29, "ButtonFilterDirectory"},
    {30, "ButtonFilterFiles_SingleMode"},
    {30, "ButtonFilterFiles_MultiMode"},
    {31, "ButtonAddTreeViewEntry"},
    {33, "BitBtnReplaceFileStop"},
    {33, "TreeScanStopBtn"},
    {33, "BitBtnStopTimer"},
    {34, "BitBtnViewTreeView"},
    {35, "BitBtnViewListview"},
};

} // namespace

// Does three things in turn: loads the message texts, puts the texts of kWindowTexts and
// kNamedControls onto controls, and fills messages.Page1 and messages.Dialogs. The last two loops
// touch only messages, not the window, so a window lacking a control still gets every stored text.
void ApplyMainWindowTexts(QWidget& window, Language& language, MessageTexts& messages)
{
    // Takes the same Language object that every later step reads from.
    messages.LoadMessageTexts(language);
    // One key can feed several rows. On page 9 the LabelLegend text captions both
    // GroupBoxCheckingLegend and Timer_GroupBoxCheckingLegend, and LabelGood captions two labels
    // and names two pictures, so one text reaches every control listed for it. Rows marked
    // Target::Unused carry no control name.
    ApplyTextRows(window, language, kWindowTexts);
    // Covers the 21 controls of kNamedControls, which have no caption whose key a row could share.
    // Controls that sit beside a caption get their accessible names from AccessibleName rows of
    // kWindowTexts instead.
    ApplyAccessibleNames(window, language, "", kNamedControls);
    // Each text is read from section Notebook-Page#1 under the row's key and passes through
    // CutText before it is stored. For example, the key LabelPage1_Note_Verify1 ends up in
    // messages.Page1.LabelPage1_Note_Verify1.
    for (const Page1TextRow& row : kPage1Texts)
        messages.Page1.*row.Text = CutText(language.LangText("Notebook-Page#1", row.Key));
    // Unlike the File Overview's texts, these are stored as read, without CutText, each from its
    // own row's section.
    for (const DialogTextRow& row : kDialogTexts) messages.Dialogs.*row.Text = language.LangText(row.Section, row.Key);
}

// Reads only kWindowIcons and images and sets nothing but icons and pixmaps; nothing from
// ApplyMainWindowTexts is used here.
void ApplyMainWindowIcons(QWidget& window, const ImageList& images)
{
    // Rows are applied in table order, and the image list is asked for a picture once for each
    // control matched, so a row whose name several objects bear asks again for each one.
    for (const IconRow& row : kWindowIcons) {
        // findChildren searches every descendant, not the window itself, and returns all objects
        // with exactly this name, so menus as QMenu and menu items as QAction are found along with
        // widgets.
        for (QObject* control : window.findChildren<QObject*>(QString::fromLatin1(row.Control))) {
            // The casts are tried in this order and the first that fits wins; an object of none of
            // the four types is passed over. A label is given a pixmap from Picture rather than an
            // icon, which is how the legend pictures show their slot.
            if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setIcon(images.Icon(row.Slot));
            else if (auto* picture = qobject_cast<QLabel*>(control)) picture->setPixmap(images.Picture(row.Slot));
            else if (auto* menu = qobject_cast<QMenu*>(control)) menu->setIcon(images.Icon(row.Slot));
            else if (auto* action = qobject_cast<QAction*>(control)) action->setIcon(images.Icon(row.Slot));
        }
    }
}
