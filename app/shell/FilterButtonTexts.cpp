/*
 * Sets the captions and tooltips of the two skip-list buttons groups. For each list it picks the
 * built-in English texts or the language file's, then chooses the on or off caption by whether
 * that list is enabled in the configuration.
 */
#include "shell/FilterButtonTexts.h"

#include "shell/WindowText.h"
#include "program/Program.h"
#include "scanning/SkipListStore.h"

#include <QAbstractButton>
#include <QWidget>

namespace {

// The caption while the list is enabled, the caption while it is not, and a tooltip shared by
// both.
struct FilterButtonTexts {
    const char* On;
    const char* Off;
    const char* Hint;
};

// Used when no language file is loaded.
constexpr FilterButtonTexts kDirectoryTexts = {
    "Directory Filterlist (active)", "Directory Filterlist (off)",
    "Displays the directory filter manager dialog which let you add or modify filters for directorys"};
constexpr FilterButtonTexts kFileTexts = {
    "File Filterlist (active)", "File Filterlist (off)",
    "Displays the file filter manager dialog which let you add or modify filters for files"};

// The three texts of one list, from the language file when one is loaded.
void ApplyTo(QWidget& window, Program& program, SkipListKind kind, std::initializer_list<const char*> buttons)
{
    const bool directories = kind == SkipListKind::Directories;
    const FilterButtonTexts& english = directories ? kDirectoryTexts : kFileTexts;
    std::string on = english.On;
    std::string off = english.Off;
    std::string hint = english.Hint;
    // With a language loaded, all three texts come from section "Controls", under keys such as
    // "BitBtnFileFilter_ON", "BitBtnFileFilter_OFF" and "BitBtnFileFilter_Hint".
    if (program.Lang.LanguageLoaded) {
        const char* prefix = directories ? "BitBtnDirectoryFilter_" : "BitBtnFileFilter_";
        on = program.Lang.LangText("Controls", std::string(prefix) + "ON");
        off = program.Lang.LangText("Controls", std::string(prefix) + "OFF");
        hint = program.Lang.LangText("Controls", std::string(prefix) + "Hint");
    }
    // Only the caption depends on this; the hint is the same either way.
    const bool enabled = SkipListEnabled(program.Config, kind);
    for (const char* name : buttons) {
        auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
        // A button not found in this window is skipped, so the same call serves windows that lack
        // one.
        if (!button) continue;
        button->setText(WindowText(enabled ? on : off));
        button->setToolTip(WindowText(hint));
    }
}

} // namespace

void ApplyFilterButtonTexts(QWidget& window, Program& program)
{
    ApplyTo(window, program, SkipListKind::Directories, {"ButtonFilterDirectory"});
    // The file list has one button for each mode, and both get the same texts.
    ApplyTo(window, program, SkipListKind::Files, {"ButtonFilterFiles_SingleMode", "ButtonFilterFiles_MultiMode"});
}
