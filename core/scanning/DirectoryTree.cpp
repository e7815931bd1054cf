/*
 * Builds job trees from folders and checksum lists. BuildDirectoryTree walks a whole folder tree
 * depth first with an explicit stack of FolderScan frames, each holding one folder's full listing
 * and a cursor. The two ListDirectoryIntoTree overloads fill a single level from either a folder's
 * files or a loaded checksum list. Each node's record comes from CreateJobEntry and is appended
 * under its parent's node index. Every builder ends with MarkTreeNodes. All scans share
 * program.Run: its cancel flag, its counters, and Checksums, which LoadChecksumFile fills and
 * whose layout CreateJobEntry reads.
 */
#include "scanning/DirectoryTree.h"

#include "checksumfile/ChecksumFileReader.h"
#include "files/CheckRecordInfo.h"
#include "files/MarkerFiles.h"
#include "files/PathHelpers.h"
#include "platform/CurrentFolder.h"
#include "platform/FolderHandle.h"
#include "program/Program.h"
#include "scanning/ChecksumFileExclusion.h"
#include "scanning/FolderEntries.h"
#include "scanning/JobEntryFactory.h"
#include "scanning/TreeMarks.h"
#include "scanning/TreeRemoval.h"

#include <vector>

namespace {

// The trees hold full paths, which mean the same whatever the current folder.
std::string AbsolutePath(const std::string& path)
{
    // An empty path stays empty instead of becoming the current folder.
    return path.empty() ? path : JoinedPath(CurrentFolderPath(), path);
}

// One folder of a tree scan, with its own checksum-file flag; the scan keeps a stack of these
// instead of recursing, so deep trees cost neither stack nor open folders.
struct FolderScan {
    std::string Folder; // ends with "/"
    // Index of this folder's node in the tree; every child found in the folder is appended under
    // it.
    std::size_t Node = 0;
    std::vector<FolderEntry> Entries;
    // Cursor into Entries; the frame is popped once it reaches Entries.size().
    std::size_t Next = 0;
    // Set by the first checksum-file name met in this folder; any later one is logged as a
    // duplicate.
    bool ChecksumFileSeen = false;
};

// Holds what stays fixed for one scan (program, tree, mode, file-fact settings) and the count of
// folders that hold a checksum file. m_checkRecordInfo is passed to every LoadChecksumFile call,
// so each load overwrites it.
class TreeScan {
public:
    TreeScan(Program& program, JobTree& tree, bool listChecksumEntries)
        : m_program(program), m_run(program.Run), m_tree(tree), m_list(listChecksumEntries),
          m_facts(ReadFileFactsSettings(program.Config, program.Messages))
    {}

    // The number of folders in which a checksum file was met.
    std::size_t ChecksumFilesFound() const { return m_checksumFiles; }

    // A subfolder is entered as soon as it is met; the rest of its parent's entries wait in the
    // parent's frame.
    void Run(const std::string& root)
    {
        m_run.Counters.RemainingFiles = 0;
        const std::size_t rootNode =
            m_tree.Append(JobTree::NoParent, root, CreateJobEntry(m_program, true, root, "", "", m_facts));
        std::vector<FolderScan> stack;
        stack.push_back(Begin(root, rootNode));
        while (!stack.empty()) {
            // This reference into the vector is valid only until the next push_back.
            FolderScan& scan = stack.back();
            if (scan.Next == scan.Entries.size()) {
                stack.pop_back();
                continue;
            }
            const FolderEntry entry = std::move(scan.Entries[scan.Next++]);
            // Skipped entries are dropped before events are processed, so they cost no event round
            // and never reach the cancel check.
            if (entry.Hidden && !m_run.Flags.ShowHiddenEntries) continue;
            if (entry.Type == EntryType::Special || entry.Type == EntryType::FolderLink) continue;
            m_program.Host.ProcessEvents();
            // The frames are discarded, but the nodes already appended stay in the tree.
            if (m_run.Flags.CancelRequested) return;
            if (entry.Type == EntryType::Folder) {
                const std::string path = scan.Folder + entry.Name;
                const std::size_t node =
                    m_tree.Append(scan.Node, entry.Name, CreateJobEntry(m_program, true, path, "", "", m_facts));
                // push_back may reallocate the stack and leave `scan` dangling; the loop takes
                // stack.back() afresh on each pass.
                stack.push_back(Begin(path, node)); // `scan` is not used past this point
            } else {
                AddFile(scan, entry.Name);
            }
        }
    }

private:
    // Every folder begun clears RemainingFiles and MissingFileList, so these hold nothing added
    // before the most recent Begin.
    FolderScan Begin(const std::string& folder, std::size_t node)
    {
        m_run.Counters.RemainingFiles = 0;
        m_run.Checksums.MissingFileList.clear();
        FolderScan scan;
        scan.Folder = IncludeTrailingDelimiter(folder);
        scan.Node = node;
        // The listing is read whole here and the folder is closed again, so a deep tree keeps only
        // these vectors.
        scan.Entries = ListFolderEntries(scan.Folder);
        return scan;
    }

    void AddFile(FolderScan& scan, const std::string& name)
    {
        if (!IsChecksumFileName(name)) {
            // In a verify scan, plain files reach the tree only through checksum lists, so the
            // folder's own files are skipped.
            if (m_list || IsMarkerFile(scan.Folder + name)) return;
            m_tree.Append(scan.Node, name, CreateJobEntry(m_program, false, name, scan.Folder, "", m_facts));
            return;
        }
        ChecksumList& rec = m_run.Checksums;
        if (scan.ChecksumFileSeen) {
            // Name and folder go into Checksums before the log call, so the duplicate entry can
            // name them; the file itself is not read.
            rec.ChecksumFileName = name;
            rec.ChecksumFileFolder = ExcludeTrailingDelimiter(scan.Folder);
            m_program.Log.WriteLog(LogEvent::DuplicateChecksumFile);
            return;
        }
        scan.ChecksumFileSeen = true;
        // This count is taken in both modes, so a create scan also returns the number of folders
        // that hold a checksum file.
        ++m_checksumFiles;
        if (!m_list) return;
        const std::string checksumFile = scan.Folder + name;
        if (!LoadChecksumFile(m_program, checksumFile, m_checkRecordInfo)) {
            // An unreadable list becomes a node of its own with ChecksumFileReadable false, so the
            // tree shows which file failed.
            auto record = CreateJobEntry(m_program, false, name, scan.Folder, "", m_facts);
            record->ChecksumFileReadable = false;
            m_tree.Append(scan.Node, name, std::move(record));
            return;
        }
        const bool missingOnly = m_run.Flags.MissingFileMode;
        // The entries are looked at through the folder held open; without it, by their paths.
        FolderHandle entriesFolder;
        // When the folder cannot be held, AT_FDCWD makes CreateJobEntry look every entry up by its
        // full path.
        const int from = entriesFolder.Hold(scan.Folder) ? entriesFolder.Descriptor() : AT_FDCWD;
        for (std::size_t i = 0; i < rec.FileName.size(); ++i) {
            m_program.Host.ProcessEvents();
            const std::string entryName = rec.FileName[i];
            auto record = CreateJobEntry(m_program, false, entryName, scan.Folder, rec.Checksum[i], m_facts, from);
            record->ChecksumFileName = checksumFile;
            if (missingOnly && !record->FileMissing) {
                // CurrentEntry points at the record that is destroyed at `continue`; clearing it
                // keeps the pointer from dangling.
                m_run.CurrentEntry = nullptr; // the record is dropped here
                continue;
            }
            if (missingOnly) rec.MissingFileList.push_back(entryName);
            m_tree.Append(scan.Node, entryName, std::move(record));
        }
    }

    Program& m_program;
    RunState& m_run;
    JobTree& m_tree;
    const bool m_list;
    // Read once per scan instead of once per entry.
    const FileFactsSettings m_facts;
    CheckRecordInfo m_checkRecordInfo;
    std::size_t m_checksumFiles = 0;
};

// Non-folder entries, special files included, are collected first, so an empty folder returns
// before a root node exists. The root is named after ChecksumFileFolder, not after `folder`.
void ListFolderFilesIntoTree(Program& program, JobTree& tree, const std::string& folder)
{
    RunState& run = program.Run;
    std::vector<FolderEntry> files;
    for (FolderEntry& entry : ListFolderEntries(AbsolutePath(folder))) {
        if (entry.Type == EntryType::Folder || entry.Type == EntryType::FolderLink) continue;
        if (entry.Hidden && !run.Flags.ShowHiddenEntries) continue;
        files.push_back(std::move(entry));
    }
    if (files.empty()) return;
    const FileFactsSettings facts = ReadFileFactsSettings(program.Config, program.Messages);
    const std::string root = AbsolutePath(run.Checksums.ChecksumFileFolder);
    const std::size_t rootNode =
        tree.Append(JobTree::NoParent, root, CreateJobEntry(program, true, root, "", "", facts));
    const std::string filesFolder = IncludeTrailingDelimiter(root);
    for (const FolderEntry& entry : files) {
        program.Host.ProcessEvents();
        if (run.Flags.CancelRequested) return;
        // This filter runs after the cancel check, so each listed file, even one that is skipped,
        // gives a chance to cancel.
        if (IsChecksumFileName(entry.Name) || IsMarkerFile(filesFolder + entry.Name)) continue;
        tree.Append(rootNode, entry.Name, CreateJobEntry(program, false, entry.Name, filesFolder, "", facts));
    }
}

// LoadChecksumFile fills FileName, Checksum and InvalidLines in Checksums. The root uses
// ChecksumFileFolder as it is stored.
void ListChecksumEntriesIntoTree(Program& program, JobTree& tree, CheckRecordInfo& checkInfo)
{
    ChecksumList& rec = program.Run.Checksums;
    if (!LoadChecksumFile(program, AbsolutePath(rec.ChecksumFileName), checkInfo)) return;
    const FileFactsSettings facts = ReadFileFactsSettings(program.Config, program.Messages);
    // Room for the root and every entry is reserved up front, so the appends in the loop do not
    // grow the tree piecemeal.
    tree.Reserve(tree.Count() + 1 + rec.FileName.size());
    const std::size_t rootNode = tree.Append(JobTree::NoParent, rec.ChecksumFileFolder,
                                             CreateJobEntry(program, true, rec.ChecksumFileFolder, "", "", facts));
    const std::string folder = IncludeTrailingDelimiter(rec.ChecksumFileFolder);
    for (std::size_t i = 0; i < rec.FileName.size(); ++i) {
        program.Host.ProcessEvents();
        auto record = CreateJobEntry(program, false, rec.FileName[i], folder, rec.Checksum[i], facts);
        // InvalidLines maps an entry's index to the text of its line; such an entry is shown with
        // that text instead of its name.
        const auto invalid = rec.InvalidLines.find(i);
        if (invalid != rec.InvalidLines.end()) record->InvalidLine = invalid->second;
        const std::string shown = record->InvalidLine.empty() ? rec.FileName[i] : record->InvalidLine;
        tree.Append(rootNode, shown, std::move(record));
    }
}

} // namespace

std::size_t BuildDirectoryTree(Program& program, JobTree& tree, const std::string& rootFolder, bool listChecksumEntries)
{
    // An empty root returns 0 and leaves the tree and MarkTreeNodes untouched.
    if (rootFolder.empty()) return 0;
    TreeScan scan(program, tree, listChecksumEntries);
    scan.Run(AbsolutePath(rootFolder));
    // Runs even after a cancel, over the nodes added so far.
    MarkTreeNodes(program, tree);
    return scan.ChecksumFilesFound();
}

void ListDirectoryIntoTree(Program& program, JobTree& tree, const std::string& folder, CheckRecordInfo& checkInfo)
{
    ClearTree(program.Run, tree);
    program.Host.ProcessEvents();
    // Only a verify job reads the checksum list; every other kind lists the folder's files.
    if (program.Run.Flags.Kind == JobKind::Verify) ListChecksumEntriesIntoTree(program, tree, checkInfo);
    else ListFolderFilesIntoTree(program, tree, folder);
    MarkTreeNodes(program, tree);
}

// For callers that do not need the check record; it lives in a local that is discarded.
void ListDirectoryIntoTree(Program& program, JobTree& tree, const std::string& folder)
{
    CheckRecordInfo checkInfo;
    ListDirectoryIntoTree(program, tree, folder, checkInfo);
}
