#pragma once

#include <cstdint>
#include <string>
#include <vector>

class UiHost;

// The internal-error notice: reports an impossible setting. Its lines for a notice number
// (number 19: a block-size setting outside 0 to 3, with the stored value).
std::vector<std::string> BugNoticeLines(std::uint8_t number, long long value);

// Shows the notice; when the user confirms it with "Ok" the program ends. Closed through
// its window frame, it returns and the caller goes on.
void ShowBugNotice(UiHost& host, std::uint8_t number, long long value);
