#pragma once

#include <cstdint>

// current as a percentage of total, rounded to the nearest whole number with halves going to
// the even neighbour; 0 when total is 0. Not limited to 0..100; a result beyond the range of
// the type is held at its limit.
std::int64_t Percent(std::int64_t current, std::int64_t total);
