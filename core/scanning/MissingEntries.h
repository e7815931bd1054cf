#pragma once

#include "program/RunState.h"
#include "records/RunRecords.h"

#include <cstddef>

// A verify that passes over the entries whose files are absent (one image downloaded of a
// list that names ten): removes the file nodes the list names but the folder lacks, and
// forgets them as missing files. Returns how many went.
std::size_t LeaveOutMissingEntries(RunState& run, JobTree& tree);

// Whether the tree holds an entry of a file at all.
bool HoldsFileEntries(const JobTree& tree);
