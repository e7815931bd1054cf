/*
 * Shows a finished run's counters and note, and passes on the presses of its three buttons as the
 * page's signals. Caption and Note read the labels back, so Note returns what SetNote last wrote.
 */
#include "wizard/pages/SummaryPage.h"

#include "records/RunRecords.h"
#include "ui_SummaryPage.h"

SummaryPage::SummaryPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::SummaryPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->ButtonTaskCompleteOk, &QPushButton::clicked, this, &SummaryPage::Done);
    connect(m_ui->ButtonSaveReport, &QPushButton::clicked, this, &SummaryPage::SaveReportPressed);
    connect(m_ui->ButtonShowProblems, &QPushButton::clicked, this, &SummaryPage::ShowProblemsPressed);
}

SummaryPage::~SummaryPage() = default;

void SummaryPage::ShowCounters(const RunCounters& counters)
{
    // Each counter is written as a plain decimal number, with no grouping or units.
    const auto show = [](QLabel* label, std::int64_t count) { label->setText(QString::number(count)); };
    show(m_ui->LabelSumaryFailed, counters.Bad);
    show(m_ui->LabelSumaryPassed, counters.Good);
    show(m_ui->LabelSumaryError, counters.IOError);
    show(m_ui->LabelSumarySkiped, counters.Skipped);
    show(m_ui->LabelSumaryMissingFiles, counters.MissingFiles);
    // Entries that could not be judged or written are rare: their rows show only when there are some.
    show(m_ui->LabelSumaryInvalidEntries, counters.InvalidEntries);
    show(m_ui->LabelSumaryNotWritten, counters.NotWritten);
    // A row's caption and its count are hidden or shown together, so neither shows alone when the
    // counter is zero.
    for (QLabel* label : {m_ui->InvalidEntries, m_ui->LabelSumaryInvalidEntries})
        label->setVisible(counters.InvalidEntries > 0);
    for (QLabel* label : {m_ui->NotWritten, m_ui->LabelSumaryNotWritten}) label->setVisible(counters.NotWritten > 0);
}

QString SummaryPage::Caption() const
{
    return m_ui->LabelPage10_Caption->text();
}

QString SummaryPage::Note() const
{
    return m_ui->LabelPage10_Note->text();
}

void SummaryPage::SetNote(const QString& note)
{
    m_ui->LabelPage10_Note->setText(note);
}

// Only enables or disables the button; it stays in sight either way.
void SummaryPage::OfferProblems(bool offered)
{
    m_ui->ButtonShowProblems->setEnabled(offered);
}
