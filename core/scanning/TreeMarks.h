#pragma once

#include "records/RunRecords.h"

struct Program;

// Icon slots of the tree views besides the file kinds (2 to 20).
inline constexpr int kImageClosedFolder = 0;
inline constexpr int kImageOpenFolder = 1;
inline constexpr int kStateMissing = 8;
inline constexpr int kStateNoReadOrWrite = 23;
inline constexpr int kStateLocked = 24;
inline constexpr int kNoStateImage = -1;

// Gives every node its image (folder, or the file kind of its name) and its state image
// (missing, read or write not allowed, locked) from the facts its record holds, and counts
// the folder nodes into TotalDirs. Missing write permission shows on files only while the
// setting CheckBoxAllowDisplayWritePermission is on.
void MarkTreeNodes(Program& program, JobTree& tree);

// The image a node shows while selected: the open folder for folders, else its image.
int SelectedImageIndex(const JobTree::Node& node);
