/*
 * Read-only debug view over a Program's run records. Helpers turn the checksum list, counters, job
 * flags and startup configuration updates into text or checklist rows. Show loads a job tree into
 * the table model along with the dropped-name and bad-file lists, then reads the records.
 * RefreshRecords rereads only the records: on the Refresh button, or once a second while either
 * auto-refresh box is ticked. The window holds a reference to the Program, so the Program must
 * outlive it; closing it emits Closed.
 */
#include "dialogs/DebugWindow.h"

#include "dialogs/JobEntryTableModel.h"
#include "program/Program.h"
#include "ui_DebugWindow.h"

#include <QCloseEvent>
#include <QTimer>

namespace {

// Flags are spelled out as "True" or "False" in the dumps rather than printed as numbers.
QString TrueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Lines are joined with newlines and no trailing newline; an empty vector gives an empty string.
QString Lines(const std::vector<std::string>& values)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(values.size()));
    for (const std::string& value : values) lines.push_back(QString::fromStdString(value));
    return lines.join(QLatin1Char('\n'));
}

// Writes "name : value" lines first, then each entry as checksum, tab and file name, then the
// missing files and the comments. Layout prints as its integer value, and all three IO lines
// derive from LastError.
QString DescribeChecksumList(const ChecksumList& list)
{
    QString text;
    const auto line = [&text](const QString& name, const QString& value) {
        text += name + QStringLiteral(" : ") + value + QLatin1Char('\n');
    };
    line(QStringLiteral("ChecksumFileFileName"), QString::fromStdString(list.ChecksumFileName));
    line(QStringLiteral("ChecksumFileFilepath"), QString::fromStdString(list.ChecksumFileFolder));
    line(QStringLiteral("FileType"), QString::number(static_cast<int>(list.Layout)));
    line(QStringLiteral("IOResult"), QString::number(FileErrorNumber(list.LastError)));
    line(QStringLiteral("IOMessage"), QString::fromStdString(FileErrorMessage(list.LastError)));
    line(QStringLiteral("IONote"), QString::fromStdString(FileErrorNote(list.LastError)));
    line(QStringLiteral("HasComment"), TrueFalse(list.HasComment));
    line(QStringLiteral("AlreadyChecked"), TrueFalse(list.AlreadyChecked));
    line(QStringLiteral("MissingFiles"), TrueFalse(list.MissingFiles));
    text += QStringLiteral("\nEntries :\n");
    // The loop runs over FileName's length and pairs each name with the Checksum at the same
    // index.
    for (std::size_t entry = 0; entry < list.FileName.size(); ++entry)
        text += QString::fromStdString(list.Checksum[entry]) + QLatin1Char('\t') +
                QString::fromStdString(list.FileName[entry]) + QLatin1Char('\n');
    text += QStringLiteral("\nMissing files :\n") + Lines(list.MissingFileList);
    text += QStringLiteral("\n\nComments :\n") + Lines(list.Comments);
    return text;
}

QString DescribeCounters(const RunCounters& counters)
{
    // The table drives one "name : value" line per counter; for example Good = 3 gives "Good : 3".
    const std::pair<const char*, std::int64_t> rows[] = {
        {"Good", counters.Good},
        {"GoodSingle", counters.GoodSingle},
        {"Bad", counters.Bad},
        {"Skipped", counters.Skipped},
        {"IOError", counters.IOError},
        {"TotalBytes", counters.TotalBytes},
        {"RemainingFiles", counters.RemainingFiles},
        {"TotalFiles", counters.TotalFiles},
        {"TotalDirs", counters.TotalDirs},
        {"MissingFiles", counters.MissingFiles},
        {"InvalidEntries", counters.InvalidEntries},
        {"NotWritten", counters.NotWritten},
    };
    QString text;
    for (const auto& [name, value] : rows)
        text += QString::fromLatin1(name) + QStringLiteral(" : ") + QString::number(value) + QLatin1Char('\n');
    return text;
}

} // namespace

DebugWindow::DebugWindow(const Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_ui(std::make_unique<Ui::DebugWindow>()),
      m_treeData(new JobEntryTableModel(this)), m_autoRefresh(new QTimer(this))
{
    m_ui->setupUi(this);
    m_ui->TableTreeData->setModel(m_treeData);
    // The timer fires only after the checkbox handler below starts it; the Refresh button works
    // either way.
    m_autoRefresh->setInterval(1000);
    connect(m_autoRefresh, &QTimer::timeout, this, &DebugWindow::RefreshRecords);
    connect(m_ui->ButtonRefresh, &QPushButton::clicked, this, &DebugWindow::RefreshRecords);
    // Both boxes share one timer, which runs while at least one box is ticked and stops when both
    // are cleared. Each tick redraws every section, whichever box is ticked.
    for (QCheckBox* box : {m_ui->CheckBoxAutoRefreshChecksumList, m_ui->CheckBoxAutoRefreshCounters}) {
        connect(box, &QCheckBox::toggled, this, [this] {
            const bool any =
                m_ui->CheckBoxAutoRefreshChecksumList->isChecked() || m_ui->CheckBoxAutoRefreshCounters->isChecked();
            if (any) m_autoRefresh->start();
            else m_autoRefresh->stop();
        });
    }
}

DebugWindow::~DebugWindow() = default;

void DebugWindow::closeEvent(QCloseEvent* event)
{
    // The base handler runs first and accepts the close; Closed then lets the owner react.
    QWidget::closeEvent(event);
    emit Closed();
}

void DebugWindow::Show(const JobTree& tree, const QStringList& droppedNames, const QStringList& badFiles)
{
    // The model copies the tree's node records, so the tree need not outlive this call.
    m_treeData->Show(tree);
    m_ui->ListBoxDragDrop->clear();
    m_ui->ListBoxDragDrop->addItems(droppedNames);
    m_ui->lbBadFiles->clear();
    m_ui->lbBadFiles->addItems(badFiles);
    // Records are read before showing, so the window never appears with stale text. raise brings
    // an already open window to the front.
    RefreshRecords();
    show();
    raise();
}

void DebugWindow::RefreshRecords()
{
    // Everything is read fresh on each call; nothing is cached between refreshes.
    const RunState& run = m_program.Run;
    m_ui->MemoChecksumList->setPlainText(DescribeChecksumList(run.Checksums));
    m_ui->MemoCounters->setPlainText(DescribeCounters(run.Counters));
    const JobFlags& flags = run.Flags;
    const std::pair<const char*, bool> flagRows[] = {
        {"Mode_Multi", flags.MultiMode},
        {"Mode_SFV", flags.Family == ListFamily::Sfv},
        {"Mode_MD5", flags.Family == ListFamily::Digest},
        {"MODE_Verify", flags.Kind == JobKind::Verify},
        {"Mode_Create", flags.Kind == JobKind::Create},
        {"Message_Request_Cancel", flags.CancelRequested},
        {"Message_Request_Retry", flags.RetryRequested},
        {"Message_Request_Skip", flags.SkipRequested},
        {"Import_Mode", flags.ImportMode},
        {"CheckingInProgress", flags.CheckingInProgress},
        {"QuickVerifyMode", flags.QuickVerifyMode},
        {"ReturnToTimerPage", flags.ReturnToTimerPage},
        {"MissingFileMode", flags.MissingFileMode},
    };
    // The flag list is rebuilt from scratch each time, so rows never accumulate.
    m_ui->CheckListJobFlags->clear();
    for (const auto& [name, value] : flagRows) {
        auto* item = new QListWidgetItem(QString::fromLatin1(name), m_ui->CheckListJobFlags);
        // Only ItemIsEnabled is set, without ItemIsUserCheckable, so the check marks mirror the
        // flags and cannot be toggled by the user.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(value ? Qt::Checked : Qt::Unchecked);
    }
    // An extra plain row follows the flags; it has no check state.
    new QListWidgetItem(QStringLiteral("MD5V4DestPathanme : ") + QString::fromStdString(flags.MD5V4DestinationFolder),
                        m_ui->CheckListJobFlags);
    QString updates;
    // One line per row. For example, section Main, ident Lang, value de with Update set gives
    // "[Main] Lang=de True".
    for (const ConfigUpdateRow& row : m_program.Startup.ConfigUpdateRows)
        updates += QStringLiteral("[%1] %2=%3 %4\n")
                       .arg(QString::fromStdString(row.Section), QString::fromStdString(row.Ident),
                            QString::fromStdString(row.Value), TrueFalse(row.Update));
    m_ui->MemoUpdateConfigFile->setPlainText(updates);
}
