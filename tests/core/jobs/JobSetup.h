/*
 * Test harness for the job engine. ScriptedJobView records each phase, outcome, rename, missing
 * file, summary and wait the engine reports, and answers each wait from queued answers.
 * RecordingSounds logs sound events, and JobSetup ties a TestProgram, a TempDir, the view, the
 * sounds and a JobEngine together, with helpers to load checksum files, build job trees and run a
 * verify. Members are built in declaration order, so app exists before the view and the engine
 * that take its Program.
 */
#pragma once

#include "checksumfile/ChecksumFileReader.h"
#include "files/CheckRecordInfo.h"
#include "files/FileInfo.h"
#include "files/PathHelpers.h"
#include "jobs/JobButtons.h"
#include "jobs/JobEngine.h"
#include "jobs/JobView.h"
#include "settings/SoundSink.h"
#include "support/TempDir.h"

#include <filesystem>
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A job view whose questions are answered from a script, recording what the job shows.
class ScriptedJobView : public JobView {
public:
    // Holds the program by reference, so the program must outlive the view, as it does in JobSetup
    // where app is declared first.
    explicit ScriptedJobView(Program& program) : m_program(program) {}

    enum class IOAnswer { Retry, Ignore, Cancel };

    void ReportPhase(JobPhase phase) override { Phases.push_back(phase); }
    void SetOutcome(std::size_t index, EntryOutcome outcome, const JobEntry& node) override
    {
        // Stores, next to the entry's name, the note the program's RunState holds at the moment of
        // the call.
        Outcomes.push_back({index, outcome, node.Name, m_program.Run.OutcomeNote});
    }
    void ShowRenamedEntry(std::size_t index, const std::string& newName) override
    {
        // Renames are stored with Wrong as the code and an empty note; only the index and the new
        // name carry meaning.
        Renamed.push_back({index, EntryOutcome::Wrong, newName, {}});
    }
    void ShowProgress(const JobProgressText& text) override
    {
        if (OnProgress) OnProgress(text);
    }
    void AddMissingFiles(const std::string& folder, const std::vector<std::string>& names) override
    {
        for (const std::string& name : names) Missing.push_back(folder + name);
    }
    void ShowSummary(const RunCounters& counters) override { Summaries.push_back(counters); }
    // Logs the wait, lets BeforeAnswer inspect state, then presses the button that matches the
    // next queued answer. An empty queue cancels, or for the delete question answers no. Any wait
    // other than IOError or Replace is treated as the delete question.
    void WaitForDecision(JobWait what) override
    {
        Waits.push_back(what);
        if (BeforeAnswer) BeforeAnswer(what);
        RunState& run = m_program.Run;
        if (what == JobWait::IOError) {
            const IOAnswer answer = Next(IOAnswers, IOAnswer::Cancel);
            if (answer == IOAnswer::Retry) PressIOErrorRetry(run);
            if (answer == IOAnswer::Ignore) PressIOErrorIgnore(run);
            if (answer == IOAnswer::Cancel) PressIOErrorCancel(run);
        } else if (what == JobWait::Replace) {
            const ReplaceAnswer answer = Next(ReplaceAnswers, ReplaceAnswer::Cancel);
            if (answer == ReplaceAnswer::GoOn) PressReplaceFile(m_program);
            if (answer == ReplaceAnswer::Cancel) PressReplaceFileCancel(run);
            if (answer == ReplaceAnswer::Stop) PressReplaceFileStop(run);
        } else {
            if (Next(DeleteAnswers, false)) PressDeleteFileYes(run);
            else PressDeleteFileNo(run);
        }
    }

    struct Outcome {
        std::size_t Index;
        EntryOutcome Code;
        std::string Name;
        std::string Note;
    };
    std::vector<JobPhase> Phases;
    std::vector<Outcome> Outcomes;
    std::vector<Outcome> Renamed; // the names entries were renamed to
    std::vector<std::string> Missing;
    std::vector<RunCounters> Summaries;
    std::vector<JobWait> Waits;
    std::deque<IOAnswer> IOAnswers;           // Cancel when none is left
    std::deque<ReplaceAnswer> ReplaceAnswers; // GoOn presses Replace; Cancel when none is left
    std::deque<bool> DeleteAnswers;           // true yes; no when none is left
    std::function<void(const JobProgressText&)> OnProgress;
    std::function<void(JobWait)> BeforeAnswer;

    std::vector<EntryOutcome> Codes() const
    {
        std::vector<EntryOutcome> codes;
        for (const Outcome& outcome : Outcomes) codes.push_back(outcome.Code);
        return codes;
    }

private:
    // Pops the front answer, or returns the fallback and leaves an empty queue as it is.
    template <typename T> static T Next(std::deque<T>& answers, T fallback)
    {
        if (answers.empty()) return fallback;
        const T answer = answers.front();
        answers.pop_front();
        return answer;
    }
    Program& m_program;
};

class RecordingSounds : public SoundSink {
public:
    // The second argument is ignored.
    void PlaySoundEvent(SoundEvent event, bool) override { Events.push_back(event); }
    std::vector<SoundEvent> Events;
};

// A whole job setting: a program, a temporary folder, the view, sounds and the engine.
// Each test, or each case of a table, makes one of its own.
class JobSetup {
public:
    // Sets up the checksum lists, then the settings: bad files are ignored, and complete tags are
    // created under the site name "T". The destructor frees the lists, and copying is deleted so
    // that no two objects free the same lists.
    JobSetup()
    {
        InitChecksumLists(State().Checksums);
        app.Prog.Config.Set<BadFileAction>(Setting::BadFileAction, BadFileAction::Ignore);
        app.Prog.Config.Set<CompleteTagMode>(Setting::CompleteTag, CompleteTagMode::Create);
        app.Prog.Config.Set<std::string>(Setting::CompleteTagSiteName, "T");
    }
    ~JobSetup() { FreeChecksumLists(State().Checksums); }
    JobSetup(const JobSetup&) = delete;
    JobSetup& operator=(const JobSetup&) = delete;

    RunState& State() { return app.Prog.Run; }

    // Loads a checksum file as the wizard does and builds its tree, one node per entry.
    bool Load(const std::string& path, JobTree& into)
    {
        CheckRecordInfo checkInfo;
        // When loading fails, the tree is left untouched.
        if (!LoadChecksumFile(app.Prog, path, checkInfo)) return false;
        AddEntries(into);
        return true;
    }

    // One file node per entry of the checksum list in memory.
    void AddEntries(JobTree& into, std::size_t parent = JobTree::NoParent)
    {
        // Indexes Checksum by FileName's positions, so both arrays must be the same length. By
        // default nodes are appended at the top level.
        const ChecksumList& rec = State().Checksums;
        for (std::size_t i = 0; i < rec.FileName.size(); ++i) {
            auto node = FileNode(rec.ChecksumFileFolder, rec.FileName[i]);
            node->ExpectedChecksum = rec.Checksum[i];
            node->ChecksumFileName = rec.ChecksumFileName;
            into.Append(parent, rec.FileName[i], std::move(node));
        }
    }

    static std::unique_ptr<JobEntry> FileNode(const std::string& folder, const std::string& name)
    {
        auto node = std::make_unique<JobEntry>();
        node->Name = name;
        // The folder gets a trailing delimiter before joining. Size and FileMissing are read from
        // disk when the node is built, with default fact settings.
        node->FilePath = IncludeTrailingDelimiter(folder);
        const FileFacts facts = GetFileInfo(JoinedPath(node->FilePath, name), FileFactsSettings{});
        node->Size = facts.Size;
        node->FileMissing = !facts.Exists;
        return node;
    }

    static std::size_t AddFolderNode(JobTree& into, const std::string& folder, std::size_t parent = JobTree::NoParent)
    {
        auto node = std::make_unique<JobEntry>();
        node->IsFolder = true;
        // A folder node carries only its name and IsFolder. The returned index lets file nodes be
        // appended beneath it.
        node->Name = folder;
        return into.Append(parent, folder, std::move(node));
    }

    void Verify(const std::string& checksumFile, bool quick = false)
    {
        // ASSERT_TRUE returns from this helper only, so a failed load leaves the caller running
        // without the job having run.
        ASSERT_TRUE(Load(checksumFile, tree));
        State().Flags.Kind = JobKind::Verify;
        State().Flags.QuickVerifyMode = quick;
        engine.FilesTree = &tree;
        engine.RunSingleJob();
    }

    static bool Has(const std::string& path) { return FileExists(path); }
    bool Logged(const std::string& part) const
    {
        return std::any_of(app.Log.Lines.begin(), app.Log.Lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // The files below `folder` that a job wrote aside and left there.
    static std::vector<std::string> FilesWrittenAside(const std::string& folder)
    {
        std::vector<std::string> aside;
        // Walks every subfolder; any name containing ".tmp-" counts as written aside.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos)
                aside.push_back(entry.path().string());
        return aside;
    }
    bool HasCompleteTag() const { return HasCompleteTagIn(dir.Path()); }
    static bool HasCompleteTagIn(const std::string& folder)
    {
        // Searches only the folder itself, not its subfolders; any name containing "COMPLETE"
        // matches.
        return std::any_of(
            std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator(),
            [](const auto& entry) { return entry.path().filename().string().find("COMPLETE") != std::string::npos; });
    }

    TestProgram app;
    TempDir dir;
    // Declared after app, so it is built from a Program that already exists. The engine likewise
    // needs view and sounds to be built first.
    ScriptedJobView view{app.Prog};
    RecordingSounds sounds;
    JobEngine engine{app.Prog, view, sounds};
    JobTree tree;
};

// A check record's text with the file lines' states left out ("a=ok 6 ..." and "a=ok recent"
// read "a=ok"), for tests of its layout: a state depends on when the test's files were written.
inline std::string WithoutFileStates(const std::string& record)
{
    // Splits on '\n', cuts each line just after the first "=ok" that is followed by a space, and
    // adds the newline back only where one was. For example, "a=ok 6 x\nb" becomes "a=ok\nb". A
    // trailing newline ends the loop with start equal to the size, so it is kept.
    std::string plain;
    std::size_t start = 0;
    while (start < record.size()) {
        std::size_t end = record.find('\n', start);
        if (end == std::string::npos) end = record.size();
        std::string line = record.substr(start, end - start);
        const std::size_t ok = line.find("=ok ");
        if (ok != std::string::npos) line.resize(ok + 3);
        plain += line + (end < record.size() ? "\n" : "");
        start = end + 1;
    }
    return plain;
}

// MD5 digests of the texts the tests use.
inline const char* const kMd5Hello = "B1946AC92492D2347C6235B4D2611184"; // "hello\n"
inline const char* const kMd5World = "591785B794601E212B260E25925636FD"; // "world\n"
inline const char* const kCrcHello = "363A3020";
inline const char* const kCrcWorld = "DD3861A8";
