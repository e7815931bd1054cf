/*
 * Turns the three request kinds into engine state and runs the matching job. Each Run writes the
 * job kind and the choices into the program's RunState and the engine's Choices first, so the
 * later steps read them from there. A verify builds its own tree from the checksum file and must
 * pass several checks before it runs. A create uses the caller's tree. A Tools create may set the
 * layout and leave existing checksum files out of the tree first.
 */
#include "jobs/JobEngine.h"

#include "files/FileInfo.h"
#include "program/Program.h"
#include "scanning/ChecksumFileExclusion.h"
#include "scanning/DirectoryTree.h"
#include "scanning/MissingEntries.h"

namespace {

// Only the SFV layout maps to the SFV family; every other layout, the MD5 tree included, counts as
// Digest.
ListFamily FamilyOf(ChecksumLayout layout)
{
    return layout == ChecksumLayout::Sfv ? ListFamily::Sfv : ListFamily::Digest;
}

// A file of the name chosen, already there, is no file to hash into itself.
void LeaveOutNewChecksumFiles(RunState& run, JobTree& tree, const NewChecksumFile& file)
{
    // The tree layout writes one file at one path, so only that file is left out. A custom name
    // may recur in every folder. Other namings leave nothing out here.
    if (file.Layout == ChecksumLayout::Md5Tree) {
        LeaveOutChecksumFile(run, tree, file.TreeFileFolder + file.TreeFileName);
    } else if (file.Naming == FileNaming::Custom && !file.CustomFileName.empty()) {
        LeaveOutChecksumFileInEveryFolder(run, tree, file.CustomFileName);
    }
}

} // namespace

JobResult JobEngine::Run(const VerifyRequest& request)
{
    RunState& run = m_program.Run;
    // The wizard's road: the tree lists the checksum file's entries below its folder.
    run.Flags.Kind = JobKind::Verify;
    run.Checksums.ChecksumFileName = request.ChecksumFile;
    // The reader's own note for a file it cannot open speaks of permissions only.
    if (!GetFileInfo(m_program.Config, request.ChecksumFile).Exists)
        return Ended(JobEnd::NotStarted, JobNotStartedReason::ChecksumFileMissing);
    JobTree tree;
    // An empty result is taken to mean that the file could not be read.
    ListDirectoryIntoTree(m_program, tree, "");
    if (tree.Empty()) return Ended(JobEnd::NotStarted, JobNotStartedReason::ChecksumFileUnreadable);
    // Nothing would be checked: no success to report.
    if (run.Checksums.FileName.empty()) return Ended(JobEnd::NotStarted, JobNotStartedReason::NoEntries);
    // HoldsFileEntries is asked only when some entries were removed; if none were removed, the job
    // goes ahead.
    if (request.IgnoreMissing && LeaveOutMissingEntries(run, tree) > 0 && !HoldsFileEntries(tree))
        return Ended(JobEnd::NotStarted, JobNotStartedReason::NothingToVerify);
    // These are set only once the job will surely start, so an early return leaves
    // QuickVerifyMode, GoodSingle and TotalBytes as they were.
    run.Flags.QuickVerifyMode = request.Quick;
    run.Counters.GoodSingle = 0;
    run.Counters.TotalBytes = 0;
    // RunSingleJob reaches the local tree through FilesTree and finds the checksum file marked as
    // already loaded.
    FilesTree = &tree;
    ChecksumFileLoaded = true;
    const JobResult result = RunSingleJob();
    // The tree goes with this call.
    FilesTree = nullptr;
    // It is cleared along with FilesTree so that run state keeps no pointer from the finished job.
    run.CurrentEntry = nullptr;
    return result;
}

// Both create paths call this before starting. It copies the checksum-file choice into Choices and
// sets the list family from the layout.
void JobEngine::TakeNewChecksumFile(const NewChecksumFile& file)
{
    m_program.Run.Flags.Family = FamilyOf(file.Layout);
    Choices.Layout = file.Layout;
    Choices.Naming = file.Naming;
    Choices.CustomFileName = file.CustomFileName;
    Choices.TreeFileFolder = file.TreeFileFolder;
    Choices.TreeFileName = file.TreeFileName;
}

JobResult JobEngine::Run(const CreateRequest& request)
{
    JobFlags& flags = m_program.Run.Flags;
    flags.Kind = JobKind::Create;
    flags.ImportMode = request.Continue;
    TakeNewChecksumFile(request.File);
    FilesTree = request.Files;
    return StartCreateJob();
}

JobResult JobEngine::Run(const ToolsRequest& request)
{
    RunState& run = m_program.Run;
    Choices.Task = request.Task;
    // Any Create given with a task other than create is ignored.
    if (request.Task == ToolsTask::Create && request.Create) {
        const ToolsCreate& create = *request.Create;
        TakeNewChecksumFile(create.File);
        Choices.IfExists = create.IfExists;
        run.Checksums.Layout = create.File.Layout;
        run.Checksums.Digest = create.Digest;
        // Only the tree layout sets this folder; for other layouts it keeps its earlier value.
        if (create.File.Layout == ChecksumLayout::Md5Tree)
            run.Flags.MD5V4DestinationFolder = create.File.TreeFileFolder;
        // This runs before RunMultiJob, so the named checksum files are not queued for hashing.
        LeaveOutNewChecksumFiles(run, *request.Tree, create.File);
    }
    return RunMultiJob(*request.Tree);
}
