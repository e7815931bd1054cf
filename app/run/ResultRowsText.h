#pragma once

#include <string>
#include <vector>

class ResultListModel;

// What the result views put on the clipboard for the rows chosen, one line per row in the order
// given, lines joined by "\n" without one at the end.

// Every column of each row, separated by tabs, as the list shows them without blanks at the ends.
std::string RowsAsText(const ResultListModel& list, const std::vector<int>& rows);
// The checksum of each row: the computed one where there is one, else the one the list holds.
std::string ChecksumsAsText(const ResultListModel& list, const std::vector<int>& rows);
// The full path of each row.
std::string PathsAsText(const ResultListModel& list, const std::vector<int>& rows);
// The folder a file lies in; a folder's row stands for the folder itself.
std::string ContainingFolder(const ResultListModel& list, int row);
