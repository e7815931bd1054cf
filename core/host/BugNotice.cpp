/*
 * Builds the German lines of the internal-error notice and hands them to the host. Only number 19
 * adds detail lines after the number.
 */
#include "host/BugNotice.h"

#include "host/UiHost.h"

std::vector<std::string> BugNoticeLines(std::uint8_t number, long long value)
{
    std::vector<std::string> lines{"Fehlernummer : " + std::to_string(number)};
    if (number == 19) {
        lines.insert(lines.end(), {"Unit Checkfileunit_md5",
                                   "Problem : ItemIndex wert für \"Buffergröße\" hat einen ungültigen Wert !",
                                   "Programm Ini muß einen Eintrag \"Buffersize\" mit Wert von 0 - 3 besitzen !",
                                   "ItemIndex Wert von \"Buffersize\" : " + std::to_string(value)});
    }
    return lines;
}

void ShowBugNotice(UiHost& host, std::uint8_t number, long long value)
{
    // On Ok, EndProgram with code 0 never returns. On Closed, control returns to the caller.
    if (host.ShowBugNotice(BugNoticeLines(number, value)) == BugNoticeAnswer::Ok) EndProgram(host, 0);
}
