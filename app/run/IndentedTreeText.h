#pragma once

#include "records/RunRecords.h"

#include <QString>

#include <string>

// A tree as text: one line per node in tree order, the node's text after one tab for each
// level of nesting (none for a top-level node), every line ended by CR LF.
std::string IndentedTreeText(const JobTree& tree);

// Writes that text to the file; false when the file cannot be written.
bool SaveIndentedTreeText(const JobTree& tree, const QString& path);
