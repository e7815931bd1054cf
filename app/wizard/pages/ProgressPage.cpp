#include "wizard/pages/ProgressPage.h"

#include "run/JobTreeModel.h"
#include "run/ResultListModel.h"
#include "ui_ProgressPage.h"

#include <QHeaderView>

namespace {

// The pages of NotebookViewMode.
constexpr int kListPage = 0;
constexpr int kTreePage = 1;

} // namespace

ProgressPage::ProgressPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ProgressPage>())
{
    m_ui->setupUi(this);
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
    connect(m_ui->BitBtnViewListview, &QPushButton::clicked, this, [this] {
        ShowResultsAsTree(false);
        emit ResultsAsTreeChosen(false);
    });
    connect(m_ui->BitBtnViewTreeView, &QPushButton::clicked, this, [this] {
        ShowResultsAsTree(true);
        emit ResultsAsTreeChosen(true);
    });
}

ProgressPage::~ProgressPage() = default;

void ProgressPage::SetResultModels(ResultListModel* list, JobTreeModel* tree)
{
    m_ui->ListViewChecksum->setModel(list);
    QHeaderView* header = m_ui->ListViewChecksum->header();
    header->setStretchLastSection(true);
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
    m_ui->NotebookViewMode->setCurrentIndex(tree ? kTreePage : kListPage);
    QTreeView* shown = ShownResultView();
    if (shown->currentIndex().isValid()) shown->scrollTo(shown->currentIndex());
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
    if (row.isValid()) m_ui->ListViewChecksum->setCurrentIndex(row);
    if (node.isValid()) m_ui->TreeViewProgressChecking->setCurrentIndex(node);
}

void ProgressPage::ShowProgress(const QString& remaining, const QString& fileName, const QString& sourceDir,
                                int queuePercent)
{
    m_ui->LabelRemainingFiles->setText(remaining);
    m_ui->LabelFilename->setText(fileName);
    m_ui->LabelSourceDir->setText(sourceDir);
    m_ui->ProgressBarQueue->setValue(queuePercent);
}

void ProgressPage::ShowRate(const QString& speed, const QString& timeLeft)
{
    m_ui->LabelSpeed->setText(speed);
    m_ui->LabelTimeLeft->setText(timeLeft);
}

QProgressBar& ProgressPage::FileBar() const
{
    return *m_ui->ProgressBar1;
}

void ProgressPage::OfferRunButtons(bool skipOffered)
{
    m_ui->ButtonScanCancel->setEnabled(true);
    m_ui->ButtonScanCancel->setVisible(true);
    m_ui->ButtonSkipFile->setEnabled(skipOffered);
    m_ui->ButtonSkipFile->setVisible(skipOffered);
}

void ProgressPage::SetRunButtonsEnabled(bool enabled)
{
    m_ui->ButtonScanCancel->setEnabled(enabled);
    m_ui->ButtonSkipFile->setEnabled(enabled);
}

void ProgressPage::ShowBottomPage(BottomPage page)
{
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
