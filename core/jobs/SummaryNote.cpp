/*
 * Builds the failure line of the summary and splices it into the page's note. SummaryProblems
 * joins one phrase for each counter above zero and picks the singular or plural text. SummaryNote
 * replaces only the note's first line and keeps its line break and everything after it.
 */
#include "jobs/SummaryNote.h"

#include "settings/MessageTexts.h"

#include <cstdint>

std::string SummaryProblems(const RunCounters& counters, const MessageTexts& texts)
{
    struct Part {
        std::int64_t Count;
        Msg One;
        Msg More;
    } const parts[] = {
        {counters.Bad, Msg::ResultFailed_One, Msg::ResultFailed_More},
        {counters.Skipped, Msg::ResultSkipped_One, Msg::ResultSkipped_More},
        {counters.MissingFiles, Msg::ResultMissing_One, Msg::ResultMissing_More},
        {counters.IOError, Msg::ResultIOError_One, Msg::ResultIOError_More},
        {counters.InvalidEntries, Msg::ResultInvalid_One, Msg::ResultInvalid_More},
        {counters.NotWritten, Msg::ResultNotWritten_One, Msg::ResultNotWritten_More},
    };
    std::string line;
    for (const Part& part : parts) {
        // Zero and negative counts add nothing.
        if (part.Count <= 0) continue;
        if (!line.empty()) line += ", ";
        // For example, Bad 1 and MissingFiles 2 give "1 " plus the singular failed text, then ", 2
        // " plus the plural missing text.
        line += std::to_string(part.Count) + " " + texts.Text(part.Count == 1 ? part.One : part.More);
    }
    return line.empty() ? line : line + ".";
}

std::string SummaryNote(const RunCounters& counters, const MessageTexts& texts, std::string_view note)
{
    const std::string problems = SummaryProblems(counters, texts);
    if (problems.empty()) return std::string(note);
    std::size_t end = note.find('\n');
    // A note of one line is replaced whole.
    if (end == std::string_view::npos) return problems;
    // The cut starts before a carriage return so that a two-character break stays whole:
    // "Done.\r\nStats" becomes the problems line followed by "\r\nStats".
    if (end > 0 && note[end - 1] == '\r') end -= 1;
    return problems + std::string(note.substr(end));
}
