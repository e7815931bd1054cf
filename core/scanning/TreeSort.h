#pragma once

#include "records/RunRecords.h"

// Puts the children of every node in the order of their texts (byte by byte, equal texts
// keeping their order), and the nodes' indexes with them, so that a job walks the tree in the
// order the view shows it. Records stay where they are in memory.
void SortTreeByText(JobTree& tree);
