/*
 * Carries a checking job's events to the wizard pages. Queue rows go to a ResultListModel, a copy
 * of the job tree to one JobTreeModel, and missing files to a second tree. The calls follow an
 * order: BeginQueue resets the report and the list, AddQueueRow gathers rows, and EndQueue
 * publishes them and maps node numbers to list rows. After that, SetOutcome, FocusEntry and the
 * rename calls address entries by node number. Three single-shot timers batch bursts of
 * missing-tree redraws, focus moves and progress texts, so each burst repaints once. The report
 * filled along the way is written by SaveReport.
 */
#include "run/QtJobView.h"

#include "icons/IconSets.h"
#include "icons/ImageList.h"
#include "run/DesktopNotice.h"
#include "run/IndentedTreeText.h"
#include "run/JobTreeModel.h"
#include "run/QtFileProgress.h"
#include "run/ResultFilterModel.h"
#include "run/ResultListModel.h"
#include "run/ResultRowsText.h"
#include "shell/WindowText.h"
#include "wizard/PhasePage.h"
#include "wizard/Wizard.h"
#include "wizard/WizardPages.h"
#include "files/FileKind.h"
#include "jobs/ProgressFigures.h"
#include "jobs/SummaryNote.h"
#include "program/Program.h"
#include "reports/ReportText.h"
#include "scanning/JobEntryFactory.h"
#include "scanning/TreeMarks.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// How long the missing-files view waits for more folders before it is drawn again.
constexpr int kMissingRedrawMs = 50;
// How long the result views and the progress texts wait before they show the entry handled last:
// a person reads a few changes a second, and each one repaints the page.
constexpr int kFocusDelayMs = 200;
// How often the preparation bar moves at most.
constexpr qint64 kProgressRedrawMs = 100;

} // namespace

QtJobView::QtJobView(Program& program, Wizard& wizard, WizardPages& pages, QWidget* window)
    : QObject(window), m_program(program), m_wizard(wizard), m_window(window), m_pages(pages),
      m_list(new ResultListModel(this)), m_resultTreeModel(new JobTreeModel(m_resultTree, this)),
      m_missingModel(new JobTreeModel(m_missingTree, this)), m_missingRedraw(new QTimer(this)),
      m_focusDelay(new QTimer(this)), m_fileBar(new QtFileProgress(pages.Progress->FileBar(), this))
{
    m_missingRedraw->setSingleShot(true);
    m_missingRedraw->setInterval(kMissingRedrawMs);
    // Rebuilding the model once per burst takes the place of a row insertion for every name.
    // Expanding afterwards reopens every folder in the rebuilt model.
    connect(m_missingRedraw, &QTimer::timeout, this, [this] {
        m_missingModel->Reset();
        m_pages.MissingFiles->ExpandAll();
    });
    m_focusDelay->setSingleShot(true);
    m_focusDelay->setInterval(kFocusDelayMs);
    connect(m_focusDelay, &QTimer::timeout, this, &QtJobView::ApplyFocus);
    m_progressDelay = new QTimer(this);
    m_progressDelay->setSingleShot(true);
    m_progressDelay->setInterval(kFocusDelayMs);
    connect(m_progressDelay, &QTimer::timeout, this, &QtJobView::ShowPendingProgress);
    SetUpViews();
    ConnectButtons();
}

QtJobView::~QtJobView() = default;

void QtJobView::SetUpViews()
{
    m_pages.Progress->SetResultModels(m_list, m_resultTreeModel);
    m_pages.MissingFiles->SetModel(m_missingModel);
}

QWidget* QtJobView::Window() const
{
    return m_window;
}

void QtJobView::SetImages(const ImageList* images)
{
    m_images = images;
    m_list->SetImages(images);
    m_resultTreeModel->SetImages(images);
    m_missingModel->SetImages(images);
}

void QtJobView::Clear()
{
    // Resets what BeginQueue does, plus the trees, timers and bars. m_badFiles is left to
    // ClearBadFiles.
    m_runEnded = false;
    m_pages.Progress->ResetResultList();
    m_pages.Summary->OfferProblems(false);
    m_list->Clear();
    m_rowOfNode.clear();
    m_resultTree.Clear();
    m_resultTreeModel->Reset();
    m_missingRedraw->stop();
    m_focusDelay->stop();
    m_missingTree.Clear();
    m_missingModel->Reset();
    m_pages.Progress->ShowProgress(WindowText(m_program.Messages.Text(Msg::LabelRemaining)), {}, {}, 0);
    m_pages.Progress->ShowRate({}, {});
    m_fileBar->Reset();
    m_pages.Preparations->SetProgress(0);
}

void QtJobView::ClearBadFiles()
{
    m_badFiles.clear();
}

void QtJobView::SetProgressBarStyle(bool marquee)
{
    m_fileBar->SetMarquee(marquee);
}

void QtJobView::EnterProgressPage()
{
    ProgressPage& page = *m_pages.Progress;
    page.ShowBottomPage(BottomPage::Buttons);
    m_nextOffered = true;
    ShowResultsAsTree(m_program.Config.Get<bool>(Setting::FileOverviewAsTree));
    const JobFlags& flags = m_program.Run.Flags;
    // Run buttons are offered only when a job kind is set. The argument tells whether the job is a
    // Verify.
    if (flags.Kind != JobKind::None) page.OfferRunButtons(flags.Kind == JobKind::Verify);
    // Back from Task Complete there is nothing left to stop or skip; Next leads there again.
    if (m_runEnded) page.SetRunButtonsEnabled(false);
}

void QtJobView::EnterMissingFilesPage()
{
    m_missingModel->SetImages(m_images);
}

void QtJobView::ShowResultsAsTree(bool tree)
{
    m_pages.Progress->ShowResultsAsTree(tree);
}

QTreeView* QtJobView::ShownResultView() const
{
    return m_pages.Progress->ShownResultView();
}

void QtJobView::ReportPhase(JobPhase phase)
{
    // Progress text still held back is shown first, so the page being left ends on the newest
    // figures.
    ShowPendingProgress();
    if (phase == JobPhase::Preparing) {
        // Preparing starts the clock that TellJobEnd reads, and it zeroes the missing-name count
        // that AddMissingFiles adds to.
        m_jobClock.start();
        m_missingNames = 0;
    }
    const WizardPage page = PageOfPhase(phase);
    if (m_wizard.Current() != page) m_wizard.Show(page);
    // Listing missing files ends the job here. It is announced with a counters record that holds
    // only the missing count.
    if (phase == JobPhase::MissingFilesListed) {
        RunCounters missing;
        missing.MissingFiles = m_missingNames;
        TellJobEnd(m_pages.MissingFiles->Caption(), missing);
    }
}

void QtJobView::SetNextEnabled(bool enabled)
{
    m_nextOffered = enabled;
    m_wizard.Update();
}

void QtJobView::SetNavigationVisible(bool visible)
{
    m_wizard.SetNavigationVisible(visible);
}

void QtJobView::BeginQueue()
{
    m_runEnded = false;
    m_pages.Progress->ResetResultList();
    m_focusDelay->stop();
    m_list->Clear();
    m_rowOfNode.clear();
    // -1 is no percent, so a first call with 0 still counts as a change.
    m_preparationPercent = -1;
    m_preparationShown.invalidate();
    m_report = {};
    m_report.ProgramVersion = std::string("Quorvane ") + QUORVANE_VERSION;
    m_report.Started = ReportTimeNow();
    // Read once per queue, and used by every AddQueueRow until the next BeginQueue.
    m_factsSettings = ReadFileFactsSettings(m_program.Config, m_program.Messages);
}

void QtJobView::AddQueueRow(const JobEntry& node, int stateIcon)
{
    // The row is only gathered here; rows show when EndQueue calls Publish.
    m_list->Gather(node, EntryFactsTexts(node, m_factsSettings), stateIcon);
}

void QtJobView::SetPreparationProgress(std::int64_t percent)
{
    // The window stays live while a long queue is built. The bar repaints at once on each
    // change, which costs more than adding the rows of a percent: it moves a few times a
    // second, and shows where the queue ended.
    if (percent == m_preparationPercent) return;
    m_preparationPercent = percent;
    m_program.Host.ProcessEvents();
    // Example: after a percent was shown, calls at 40 and 90 ms return here, and one at 120 ms
    // shows the newest percent. The last percent of a queue is shown by EndQueue.
    if (m_preparationShown.isValid() && !m_preparationShown.hasExpired(kProgressRedrawMs)) return;
    m_preparationShown.start();
    ShowPreparationProgress();
}

void QtJobView::ShowPreparationProgress()
{
    // Values outside 0 to 100 are clamped, including the -1 that BeginQueue sets.
    m_pages.Preparations->SetProgress(static_cast<int>(std::clamp<std::int64_t>(m_preparationPercent, 0, 100)));
}

void QtJobView::EndQueue(const JobTree& tree)
{
    ShowPreparationProgress();
    // Rows were added for the nodes that carry a record, in node order.
    m_rowOfNode.assign(tree.Count(), -1);
    int row = 0;
    for (std::size_t node = 0; node < tree.Count(); ++node)
        if (tree.Data(node)) m_rowOfNode[node] = row++;
    m_list->Publish();
    // A Tools job works over the trees chosen; the others over one checksum file or folder.
    const RunState& run = m_program.Run;
    if (run.Flags.MultiMode) {
        for (const JobTree::Node& node : tree)
            if (node.Parent == JobTree::NoParent) m_report.Sources.push_back(node.Text);
    } else {
        m_report.Sources.push_back(run.Checksums.ChecksumFileName);
    }

    m_resultTree.Clear();
    // SetOutcome, FocusEntry and ShowRenamedEntry index m_resultTree with the job's node numbers,
    // so the copy is built in the job tree's node order, without records.
    for (const JobTree::Node& node : tree) {
        const std::size_t copy = m_resultTree.Append(node.Parent, node.Text, nullptr, node.ImageIndex);
        m_resultTree[copy].StateIndex = node.StateIndex;
    }
    m_resultTreeModel->Reset();
    m_pages.Progress->ExpandResultTree();
}

int QtJobView::RowOf(std::size_t index) const
{
    // A node past the table, or one without a record, gives -1.
    return index < m_rowOfNode.size() ? m_rowOfNode[index] : -1;
}

void QtJobView::SetOutcome(std::size_t index, EntryOutcome outcome, const JobEntry& node)
{
    // Every outcome adds a report row, in the order outcomes arrive.
    m_report.Rows.push_back(ReportRowOf(node, outcome, m_program.Run));
    const int picture = OutcomePictureSlot(outcome);
    m_list->SetOutcome(RowOf(index), outcome, picture);
    // Where no checksum was computed, the note says why ("checked before": taken from the record).
    const std::string& note = m_program.Run.OutcomeNote;
    if (!note.empty()) m_list->SetText(RowOf(index), ResultListModel::Computed, "(" + note + ")");
    // The index is checked against the tree copy before its picture slot is written.
    if (index < m_resultTree.Count()) {
        m_resultTree[index].StateIndex = picture;
        m_resultTreeModel->NodeChanged(index);
    }
}

void QtJobView::AddComputedChecksum(std::size_t index, const std::string& checksum)
{
    m_list->SetComputed(RowOf(index), checksum);
}

void QtJobView::FocusEntry(std::size_t index)
{
    m_focusIndex = index;
    // Only the newest index counts. While the timer runs, later calls just replace m_focusIndex,
    // and the views move once, 200 ms after the first call.
    if (!m_focusDelay->isActive()) m_focusDelay->start();
}

void QtJobView::ApplyFocus()
{
    // A view scrolls to its current entry only while it is shown; the hidden one catches up
    // when it is switched to.
    const int row = RowOf(m_focusIndex);
    m_pages.Progress->SelectResult(row >= 0 ? m_list->index(row, 0) : QModelIndex(),
                                   m_resultTreeModel->IndexOfNode(m_focusIndex));
}

void QtJobView::ShowProgress(const JobProgressText& text)
{
    // Only a text that finds nothing waiting starts the timer. Later texts within the 200 ms
    // overwrite it, so at most one text per interval reaches the page.
    const bool waiting = m_pendingProgress.has_value();
    m_pendingProgress = text;
    if (!waiting) m_progressDelay->start();
}

void QtJobView::ShowPendingProgress()
{
    m_progressDelay->stop();
    if (!m_pendingProgress) return;
    // The pending text is taken out, so the next ShowProgress starts a new interval.
    const JobProgressText text = std::move(*m_pendingProgress);
    m_pendingProgress.reset();
    m_pages.Progress->ShowProgress(WindowText(text.RemainingFiles), WindowText(text.FileName),
                                   WindowText(text.SourceDir),
                                   static_cast<int>(std::clamp<std::int64_t>(text.QueuePercent, 0, 100)));
    const std::string& separator = m_program.Messages.Text(Msg::DecimalSeparator);
    // Rate and time left are optional; a missing one blanks its field.
    m_pages.Progress->ShowRate(text.BytesPerSecond ? WindowText(RateText(*text.BytesPerSecond, separator)) : QString(),
                               text.SecondsLeft ? WindowText(DurationText(*text.SecondsLeft)) : QString());
}

void QtJobView::ShowRenamedEntry(std::size_t index, const std::string& newName)
{
    const int row = RowOf(index);
    // The old name is read before Rename, so the tree node's text can still be matched against it.
    const std::string oldName = m_list->Text(row, ResultListModel::Name);
    m_list->Rename(row, newName);
    if (index >= m_resultTree.Count()) return;
    // A tree node names the file by its last part.
    const auto lastPart = [](const std::string& name) { return name.substr(name.find_last_of('/') + 1); };
    std::string& text = m_resultTree[index].Text;
    // Example: old name "a/b.txt", node text "b.txt" and new name "a/c.txt" give "c.txt". A name
    // without a slash is its own last part, since npos + 1 wraps to 0. With no old name in the
    // list, the node's whole text is replaced.
    const std::string oldPart = oldName.empty() ? text : lastPart(oldName);
    if (!oldPart.empty() && text.ends_with(oldPart)) {
        text = text.substr(0, text.size() - oldPart.size()) + lastPart(newName);
        m_resultTreeModel->NodeChanged(index);
    }
}

void QtJobView::AddBadFile(const std::string& path)
{
    m_badFiles.push_back(path);
}

void QtJobView::ShowBottomPage(BottomPage page)
{
    m_pages.Progress->ShowBottomPage(page);
}

void QtJobView::ShowIOErrorPanel(const std::string& caption, const std::string& fileName, const std::string& sourceDir)
{
    m_pages.Progress->ShowIOError(WindowText(caption), WindowText(fileName), WindowText(sourceDir));
}

void QtJobView::ShowDeletePanel(const std::string& fileName, const std::string& filePath, const std::string& message,
                                const std::string& caption)
{
    m_pages.Progress->ShowDeleteQuestion(WindowText(fileName), WindowText(filePath), WindowText(message),
                                         WindowText(caption));
}

void QtJobView::ShowFileExists(const std::string& fileName, const std::string& filePath, bool stopVisible)
{
    m_pages.FileExists->AskAbout(WindowText(fileName), WindowText(filePath), stopVisible);
}

void QtJobView::ShowSummary(const RunCounters& counters)
{
    ShowPendingProgress();
    SummaryPage& page = *m_pages.Summary;
    page.ShowCounters(counters);
    // The page's first note is kept as the template: SetNote overwrites the page note, so it is
    // read only once.
    if (m_summaryNote.isEmpty()) m_summaryNote = page.Note();
    page.SetNote(WindowText(SummaryNote(counters, m_program.Messages, m_summaryNote.toStdString())));
    bool problems = false;
    // The loop stops at the first row whose outcome counts as a problem; rows without an outcome
    // are passed over.
    for (int row = 0; row < m_list->rowCount() && !problems; ++row)
        problems = m_list->Outcome(row) && IsProblem(*m_list->Outcome(row));
    page.OfferProblems(problems);
    m_runEnded = true;
    m_wizard.SetNavigationVisible(true);
    TellJobEnd(page.Caption(), counters);
}

void QtJobView::TellJobEnd(const QString& caption, const RunCounters& counters)
{
    // The clock runs only from Preparing on. Invalidating it here means a job is announced once,
    // whether by the missing-files listing or by the summary.
    if (!m_jobClock.isValid()) return;
    const std::chrono::milliseconds ran(m_jobClock.elapsed());
    m_jobClock.invalidate();
    if (m_summaryNote.isEmpty()) m_summaryNote = m_pages.Summary->Note();
    // The headline of the Task Complete page: the success line, or what went wrong.
    const std::string note = SummaryNote(counters, m_program.Messages, m_summaryNote.toStdString());
    // Only the first line is kept; with no line break, find_first_of gives npos and substr takes
    // the whole note.
    const std::string headline = note.substr(0, note.find_first_of("\r\n"));
    NoticeJobEnd(m_program.Config, ran, m_window->isActiveWindow(), caption, QString::fromStdString(headline));
}

std::vector<int> QtJobView::SelectedRows() const
{
    const ProgressPage& page = *m_pages.Progress;
    if (!page.ShowsResultsAsTree()) return page.SelectedListRows();
    std::vector<int> rows;
    // In the tree view, selected nodes without a list row are dropped.
    for (const std::size_t node : page.SelectedTreeNodes())
        if (const int row = RowOf(node); row >= 0) rows.push_back(row);
    return rows;
}

void QtJobView::CopyToClipboard(const std::string& text) const
{
    // An empty text leaves the clipboard as it was.
    if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtJobView::OpenContainingFolder() const
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    // The folder of the entry the selection starts with: a wide selection opens one window.
    const std::string folder = ContainingFolder(*m_list, rows.front());
    if (folder.empty()) return;
    // A failed open shows the folder after the generic error text.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder))))
        m_program.Host.ShowError(m_program.Messages.Text(Msg::Errors_Error) + " : " + folder);
}

void QtJobView::SelectNextProblem()
{
    ProgressPage& page = *m_pages.Progress;
    if (!page.ShowsResultsAsTree()) {
        page.SelectNextProblemInList();
        return;
    }
    const std::size_t count = m_resultTree.Count();
    const std::size_t current = page.CurrentTreeNode();
    // The search starts after the current node and wraps; with no current node it starts at node
    // 0. Example: with 5 nodes and current 3, it checks 4, 0, 1, 2, 3. With no nodes the loop
    // never runs, so the modulo never divides by zero.
    const std::size_t start = current < count ? current + 1 : 0;
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t node = (start + step) % count;
        // Outcomes live in the list model, so the tree node is first mapped to its row.
        const std::optional<EntryOutcome> outcome = m_list->Outcome(RowOf(node));
        if (outcome && IsProblem(*outcome)) {
            page.SelectResult({}, m_resultTreeModel->IndexOfNode(node));
            return;
        }
    }
}

void QtJobView::ShowProblems()
{
    m_wizard.Show(WizardPage::Progress);
    m_pages.Progress->ShowOnlyProblems();
}

void QtJobView::SetScanButtonsEnabled(bool enabled)
{
    m_pages.Progress->SetRunButtonsEnabled(enabled);
}

std::optional<std::string> QtJobView::SaveReport(const QString& path)
{
    const RunCounters& counters = m_program.Run.Counters;
    // The counters are taken when the report is saved, so it holds the counts as they stand then.
    m_report.Counters = counters;
    // As the command line would have ended.
    m_report.ExitCode = AnyEntryFailed(counters) ? 1 : 0;
    TakeFileFacts(m_report);
    return WriteReport(m_report, path.toStdString());
}

void QtJobView::AddMissingFiles(const std::string& folder, const std::vector<std::string>& names)
{
    // Each call adds one folder node with its names as children, and the report gets one row per
    // name.
    const std::size_t top = m_missingTree.Append(JobTree::NoParent, folder, nullptr, kImageClosedFolder);
    for (const std::string& name : names) {
        m_missingTree.Append(top, name, nullptr, FileKind(name));
        m_report.Rows.push_back(MissingReportRow(folder, name));
    }
    m_missingNames += static_cast<std::int64_t>(names.size());
    // Calls that arrive within 50 ms share one redraw.
    if (!m_missingRedraw->isActive()) m_missingRedraw->start();
}

bool QtJobView::SaveMissingFilesList(const QString& path) const
{
    return SaveIndentedTreeText(m_missingTree, path);
}

FileProgress* QtJobView::FileProgressBar()
{
    return m_fileBar;
}

void QtJobView::WaitForDecision(JobWait /*what*/)
{
    // Sleeps until something happens: only an event (a click, a close) can answer.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
