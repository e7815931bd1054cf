#pragma once

#include "records/RunRecords.h"

#include <string>
#include <vector>

class Language;

// The status texts of the permission window. They stay between showings: without a language
// file the first three are set to their defaults, and the fourth keeps what it had.
struct PermissionStatusTexts {
    std::string NotAccessible = "Not accessable";
    std::string NotReadable = "Not readable";
    std::string NotWritable = "Not writeable";
    std::string ChecksumFileNotReadable = "Checksum file not readable";
};

void LoadPermissionStatusTexts(Language& language, PermissionStatusTexts& texts);

// One row of the permission window: the node's name and what is wrong with it.
struct PermissionProblemRow {
    std::string Name;
    std::string Status;
};

// What the selection check of a task finds wrong with a node of the Tools tree, by the note
// shown for it.
enum class PermissionProblem { None, NotReadable, NotWritable, NotAccessible, ChecksumFileNotReadable };

// The node's first problem for the task of `flags`. Creating: a folder not writable, not
// readable, not enterable, tested in this order. Verifying: a folder
// not readable or not enterable, and any node whose checksum file cannot be read. A read-only
// folder is no problem for a verify.
PermissionProblem NodePermissionProblem(const JobEntry& record, const JobFlags& flags);
// The problem of the first node that has one, in index order.
PermissionProblem FirstPermissionProblem(const JobTree& tree, const JobFlags& flags);

// The rows for every problem of the tree's nodes, in index order, one row per problem.
// Creating: folders not writable, not readable, not enterable. Verifying: folders not
// readable or not enterable, and any node whose checksum file cannot be read.
std::vector<PermissionProblemRow> ListPermissionProblems(const JobTree& tree, const JobFlags& flags,
                                                         const PermissionStatusTexts& texts);
