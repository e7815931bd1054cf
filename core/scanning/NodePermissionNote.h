#pragma once

#include "records/RunRecords.h"
#include "scanning/TreeMarks.h"

#include <string>

class MessageTexts;

// What the note beside a file tree says about the selected node's access, and its picture.
struct NodePermissionNote {
    std::string Text;            // empty when nothing is wrong
    int Picture = kNoStateImage; // the icon slot; kNoStateImage hides the picture
};

// The note for one node's record. A file that may not be written is mentioned only while the
// setting CheckBoxAllowDisplayWritePermission (`showWritePermission`) is on.
NodePermissionNote DescribeNodePermission(const JobEntry& record, bool showWritePermission, const MessageTexts& texts);
