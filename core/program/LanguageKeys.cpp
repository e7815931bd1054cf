/*
 * Gathers every language-file key read through a table: one per message-text row, seven fixed
 * labels of section "Notebook-Page#1", and one per logged event.
 */
#include "program/LanguageKeys.h"

#include "program/MessageLog.h"
#include "settings/MessageTexts.h"

std::vector<LanguageKey> TableLanguageKeys()
{
    std::vector<LanguageKey> keys;
    for (const MessageTextRow& row : MessageTextTable()) keys.push_back({row.Section, row.Key});
    for (const char* key : {"LabelPage1_Caption_verify1", "LabelPage1_Note_Verify1", "LabelPage1_Note_verify2",
                            "LabelPage1_Caption_Create", "LabelPage1_Note_Create1", "LabelPage1_Note_Create2",
                            "LabelPage1_Caption_common"})
        keys.push_back({"Notebook-Page#1", key});
    // Event keys are the event numbers as decimal text, the same keys WriteLog looks up.
    for (const LogEvent event : MessageLog::LoggedEvents())
        keys.push_back({"MessageLog", std::to_string(LogNumber(event))});
    return keys;
}
