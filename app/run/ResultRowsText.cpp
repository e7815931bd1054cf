/*
 * Turns the chosen rows of the result list into clipboard text. Each public function supplies one
 * line per row, and JoinLines puts the lines in the given order. Rows out of range read as empty
 * texts, because the model's accessors return empty for them.
 */
#include "run/ResultRowsText.h"

#include "run/ResultListModel.h"
#include "base/Text.h"

#include <functional>

namespace {

std::string JoinLines(const std::vector<int>& rows, const std::function<std::string(int)>& line)
{
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // No newline goes before the first line, so none trails the last; an empty row list gives
        // an empty string.
        if (i > 0) text += '\n';
        text += line(rows[i]);
    }
    return text;
}

} // namespace

std::string RowsAsText(const ResultListModel& list, const std::vector<int>& rows)
{
    return JoinLines(rows, [&list](int row) {
        std::string line;
        for (int column = 0; column < ResultListModel::ColumnCount; ++column) {
            if (column > 0) line += '\t';
            // Sizes are padded to line up in the list, not in a sheet they are pasted into.
            line += Trim(list.Text(row, static_cast<ResultListModel::Column>(column)));
        }
        return line;
    });
}

std::string ChecksumsAsText(const ResultListModel& list, const std::vector<int>& rows)
{
    return JoinLines(rows, [&list](int row) {
        // A note in brackets stands where no checksum was computed.
        const std::string computed = list.Text(row, ResultListModel::Computed);
        // An empty computed checksum, or one that starts with '(', falls back to the expected one.
        if (!computed.empty() && !computed.starts_with('(')) return computed;
        return list.Text(row, ResultListModel::Expected);
    });
}

std::string PathsAsText(const ResultListModel& list, const std::vector<int>& rows)
{
    return JoinLines(rows, [&list](int row) { return list.Path(row); });
}

std::string ContainingFolder(const ResultListModel& list, int row)
{
    const std::string path = list.Path(row);
    if (list.IsFolder(row)) return path;
    // Only '/' is looked for. "/d/a.bin" gives "/d", "/a.bin" gives "/", and a path without a '/'
    // gives an empty string.
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}
