/*
 * Builds the job's page: the form's buttons and the F8 key become the page's signals, and the
 * results show in two views, a list read through a ResultFilterModel and the job tree. Rows
 * crossing the page's methods are mapped between the filter and the list model, so callers only
 * ever see the list model's rows. SetResultModels must run before the views are used. The other
 * methods fill labels and pick the stacked pages, keeping no state of their own.
 */
#include "wizard/pages/ProgressPage.h"

#include "run/JobTreeModel.h"
#include "run/ResultFilterModel.h"
#include "run/ResultListModel.h"
#include "run/ResultMenu.h"
#include "ui_ProgressPage.h"

#include <QHeaderView>
#include <QShortcut>

#include <algorithm>

namespace {

// The pages of NotebookViewMode.
constexpr int kListPage = 0;
constexpr int kTreePage = 1;

} // namespace

ProgressPage::ProgressPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ProgressPage>()), m_filter(new ResultFilterModel(this))
{
    m_ui->setupUi(this);
    // Each button's click goes straight to the signal paired with it in this table.
    const std::pair<QPushButton*, void (ProgressPage::*)()> buttons[] = {
        {m_ui->ButtonScanCancel, &ProgressPage::StopChosen},
        {m_ui->ButtonSkipFile, &ProgressPage::SkipFileChosen},
        {m_ui->BitBtnIoErrorRetry, &ProgressPage::RetryChosen},
        {m_ui->BitBtnIOErrorIgnore, &ProgressPage::IgnoreChosen},
        {m_ui->BitBtnIOErrorCancel, &ProgressPage::CancelChosen},
        {m_ui->BitBtnDeleteFileYes, &ProgressPage::DeleteChosen},
        {m_ui->BitBtnDeleteFileNo, &ProgressPage::KeepChosen},
    };
    for (const auto& [button, chosen] : buttons) connect(button, &QPushButton::clicked, this, chosen);
    // The view changes first, then the signal reports the user's choice; ShowResultsAsTree alone
    // emits nothing, so a caller that sets the view does not hear its own change.
    connect(m_ui->BitBtnViewListview, &QPushButton::clicked, this, [this] {
        ShowResultsAsTree(false);
        emit ResultsAsTreeChosen(false);
    });
    connect(m_ui->BitBtnViewTreeView, &QPushButton::clicked, this, [this] {
        ShowResultsAsTree(true);
        emit ResultsAsTreeChosen(true);
    });
    ConnectResultControls();
}

void ProgressPage::ConnectResultControls()
{
    // One menu serves both result views; its choices are passed on unchanged as the page's
    // signals.
    auto* menu = new ResultMenu({m_ui->ListViewChecksum, m_ui->TreeViewProgressChecking}, *this);
    connect(menu, &ResultMenu::CopyRowsChosen, this, &ProgressPage::CopyRowsChosen);
    connect(menu, &ResultMenu::CopyChecksumChosen, this, &ProgressPage::CopyChecksumChosen);
    connect(menu, &ResultMenu::CopyPathChosen, this, &ProgressPage::CopyPathChosen);
    connect(menu, &ResultMenu::OpenFolderChosen, this, &ProgressPage::OpenFolderChosen);

    connect(m_ui->ButtonNextProblem, &QPushButton::clicked, this, &ProgressPage::NextProblemChosen);
    // The key leads to the same signal as the button.
    auto* nextProblem = new QShortcut(QKeySequence(Qt::Key_F8), this);
    nextProblem->setObjectName(QStringLiteral("ShortcutNextProblem"));
    // Wherever the focus is on the page, as long as the page shows.
    nextProblem->setContext(Qt::WindowShortcut);
    connect(nextProblem, &QShortcut::activated, this, &ProgressPage::NextProblemChosen);

    const std::pair<QToolButton*, OutcomeGroup> groups[] = {
        {m_ui->ButtonShowCorrect, OutcomeGroup::Correct}, {m_ui->ButtonShowWrong, OutcomeGroup::Wrong},
        {m_ui->ButtonShowMissing, OutcomeGroup::Missing}, {m_ui->ButtonShowSkipped, OutcomeGroup::Skipped},
        {m_ui->ButtonShowIOError, OutcomeGroup::IOError},
    };
    for (const auto& [button, group] : groups) {
        connect(button, &QToolButton::toggled, this,
                [this, group](bool shown) { m_filter->SetGroupShown(group, shown); });
        // The buttons follow the filter when it is set as a whole.
        connect(m_filter, &ResultFilterModel::GroupsChanged, button,
                [this, button, group] { button->setChecked(m_filter->GroupShown(group)); });
    }
}

ProgressPage::~ProgressPage() = default;

void ProgressPage::SetResultModels(ResultListModel* list, JobTreeModel* tree)
{
    // The list view sees only the filter, with the list model as its source, which is why the
    // methods below map indexes both ways.
    m_filter->setSourceModel(list);
    m_ui->ListViewChecksum->setModel(m_filter);
    QHeaderView* header = m_ui->ListViewChecksum->header();
    header->setStretchLastSection(true);
    // A third click on a column's caption gives back the queue's order.
    header->setSortIndicatorClearable(true);
    // Column -1 means no sort column, so the list starts in the order the model gives.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_ui->ListViewChecksum->setSortingEnabled(true);
    // Every column in sight at the window's smallest size; a long MD5 checksum may be widened.
    const std::pair<ResultListModel::Column, int> widths[] = {
        {ResultListModel::Name, 190}, {ResultListModel::Size, 80},      {ResultListModel::Date, 80},
        {ResultListModel::Time, 60},  {ResultListModel::Expected, 135}, {ResultListModel::Computed, 135},
    };
    for (const auto& [column, width] : widths) header->resizeSection(column, width);
    header->setSectionsMovable(false);
    m_ui->TreeViewProgressChecking->setModel(tree);
}

void ProgressPage::ShowResultsAsTree(bool tree)
{
    // The stacked widget's page index alone decides the view; ShownResultView and
    // ShowsResultsAsTree read it back.
    m_ui->NotebookViewMode->setCurrentIndex(tree ? kTreePage : kListPage);
    QTreeView* shown = ShownResultView();
    // With no current entry there is nothing to scroll to, and the view stays where it was.
    if (shown->currentIndex().isValid()) shown->scrollTo(shown->currentIndex());
}

bool ProgressPage::ShowsResultsAsTree() const
{
    return m_ui->NotebookViewMode->currentIndex() == kTreePage;
}

QTreeView* ProgressPage::ShownResultView() const
{
    return m_ui->NotebookViewMode->currentIndex() == kTreePage ? m_ui->TreeViewProgressChecking
                                                               : m_ui->ListViewChecksum;
}

void ProgressPage::ExpandResultTree()
{
    m_ui->TreeViewProgressChecking->expandAll();
}

void ProgressPage::SelectResult(const QModelIndex& row, const QModelIndex& node)
{
    // A row the filter hides maps to an invalid index, so the list keeps its current entry.
    if (const QModelIndex shown = m_filter->mapFromSource(row); shown.isValid())
        m_ui->ListViewChecksum->setCurrentIndex(shown);
    if (node.isValid()) m_ui->TreeViewProgressChecking->setCurrentIndex(node);
}

std::vector<int> ProgressPage::SelectedListRows() const
{
    // Qt gives the selected rows in no set order, so they are sorted by the filter's row, the
    // order shown, before each is mapped back to the list model's row.
    QModelIndexList selected = m_ui->ListViewChecksum->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<int> rows;
    for (const QModelIndex& index : selected) rows.push_back(m_filter->mapToSource(index).row());
    return rows;
}

std::vector<std::size_t> ProgressPage::SelectedTreeNodes() const
{
    std::vector<std::size_t> nodes;
    // These are sorted by node number, not by the tree's order on screen.
    for (const QModelIndex& index : m_ui->TreeViewProgressChecking->selectionModel()->selectedRows())
        nodes.push_back(JobTreeModel::NodeOf(index));
    std::sort(nodes.begin(), nodes.end());
    return nodes;
}

int ProgressPage::CurrentListRow() const
{
    // With no current entry the mapped index is invalid too, giving -1.
    const QModelIndex current = m_filter->mapToSource(m_ui->ListViewChecksum->currentIndex());
    return current.isValid() ? current.row() : -1;
}

std::size_t ProgressPage::CurrentTreeNode() const
{
    // An invalid current index is passed on as well; NodeOf decides what it yields.
    return JobTreeModel::NodeOf(m_ui->TreeViewProgressChecking->currentIndex());
}

bool ProgressPage::SelectNextProblemInList()
{
    // The search starts from the filter's row of the current entry, which is -1 when there is
    // none; a negative answer means the filter shows no problem.
    const int row = m_filter->NextProblemRow(m_ui->ListViewChecksum->currentIndex().row());
    if (row < 0) return false;
    // The row is the filter's own, so the index is taken from the filter, not from the list model.
    const QModelIndex next = m_filter->index(row, 0);
    m_ui->ListViewChecksum->setCurrentIndex(next);
    m_ui->ListViewChecksum->scrollTo(next);
    return true;
}

void ProgressPage::ResetResultList()
{
    m_filter->ShowAll();
    // The sort indicator is cleared as at setup, so the list goes back to the model's order.
    m_ui->ListViewChecksum->header()->setSortIndicator(-1, Qt::AscendingOrder);
}

void ProgressPage::ShowOnlyProblems()
{
    m_filter->ShowOnlyProblems();
    // Problems are only searched for in the list, so the list view is brought up before the first
    // one is selected.
    ShowResultsAsTree(false);
    SelectNextProblemInList();
}

void ProgressPage::ShowProgress(const QString& remaining, const QString& fileName, const QString& sourceDir,
                                int queuePercent)
{
    m_ui->LabelRemainingFiles->setText(remaining);
    m_ui->LabelFilename->setText(fileName);
    m_ui->LabelSourceDir->setText(sourceDir);
    // The queue's bar takes the percent as given, without the clamping the preparations page does.
    m_ui->ProgressBarQueue->setValue(queuePercent);
}

void ProgressPage::ShowRate(const QString& speed, const QString& timeLeft)
{
    m_ui->LabelSpeed->setText(speed);
    m_ui->LabelTimeLeft->setText(timeLeft);
}

QProgressBar& ProgressPage::FileBar() const
{
    // The bar is handed out by reference for the caller to drive; the page never sets it itself.
    return *m_ui->ProgressBar1;
}

void ProgressPage::OfferRunButtons(bool skipOffered)
{
    // Stop is always shown and enabled; Skip is shown and enabled only when asked for.
    m_ui->ButtonScanCancel->setEnabled(true);
    m_ui->ButtonScanCancel->setVisible(true);
    m_ui->ButtonSkipFile->setEnabled(skipOffered);
    m_ui->ButtonSkipFile->setVisible(skipOffered);
}

void ProgressPage::SetRunButtonsEnabled(bool enabled)
{
    // Visibility stays as OfferRunButtons left it, so a hidden Skip stays hidden.
    m_ui->ButtonScanCancel->setEnabled(enabled);
    m_ui->ButtonSkipFile->setEnabled(enabled);
}

void ProgressPage::ShowBottomPage(BottomPage page)
{
    // BottomPage's values are used as the stacked widget's page indexes, so their order must match
    // the form's pages.
    m_ui->NotebookTaskPageBottom->setCurrentIndex(static_cast<int>(page));
}

void ProgressPage::ShowIOError(const QString& caption, const QString& fileName, const QString& sourceDir)
{
    m_ui->StaticTextErrorCaption->setText(caption);
    m_ui->LabelIOErrorFilenameCaption->setText(fileName);
    m_ui->LabelSourceDir_Error->setText(sourceDir);
}

void ProgressPage::ShowDeleteQuestion(const QString& fileName, const QString& filePath, const QString& message,
                                      const QString& caption)
{
    m_ui->LabelDeleteFileName->setText(fileName);
    m_ui->LabelDeleteFilePath->setText(filePath);
    m_ui->StaticTextConfirmDeleteMessage->setText(message);
    m_ui->GroupBoxConfirmDelete->setTitle(caption);
}
