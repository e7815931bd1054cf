#pragma once

#include "records/RunRecords.h"
#include "scanning/SkipListStore.h"

#include <cstddef>
#include <string>
#include <vector>

struct Program;

// Deletes every node whose text matches the list (the directory or the file rule, by `kind`),
// with all its children; folder and file nodes alike are tested. One pass in index order
// gives the same tree as deleting the first match and starting over until none is left,
// since a node's match depends on its own text only. Returns the number of nodes removed.
std::size_t ApplySkipListToTree(Program& program, JobTree& tree, const std::vector<std::string>& list,
                                SkipListKind kind);

// The stored list of that kind applied to the tree, when the list is switched on. Returns the
// number of nodes removed.
std::size_t ApplySkipListIfEnabled(Program& program, JobTree& tree, SkipListKind kind);
