// The desktop program's window under load, offscreen, release build: how long a checksum file
// of 100,000 entries takes to load onto the File Overview, how a verify of 20,000 small files
// through the window compares with the command line on the same files, the longest time the
// window goes without handling its events while a 2 GiB file is verified, and the same for the
// Tools pages: a selection of 100,000 files in 2,000 folders, and a Tools verify of 20,000 files
// against `quorvane-cli tools verify`. Prints the figures
// with their targets; bench/window.sh builds and runs it. With `--pairs N` it runs only the
// two verifies against the command line, N pairs each, and prints the medians.

#include "run/JobTreeModel.h"
#include "shell/MainWindow.h"
#include "wizard/pages/MultiSelectionPage.h"
#include "support/RecordingQtHost.h"
#include "support/WindowDrop.h"
#include "engine/Crc32.h"
#include "program/Program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

#include <sys/resource.h>

namespace {

// `count` small files of distinct content and an SFV file listing them with their right CRCs.
QString MakeSmallFiles(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QByteArray sfv;
    sfv.reserve(count * 24);
    for (int file = 0; file < count; ++file) {
        const QByteArray name = QByteArray("file") + QByteArray::number(file) + ".dat";
        const QByteArray content = QByteArray("content of ") + name + QByteArray(100, 'x');
        QFile out(folder + QLatin1Char('/') + QString::fromLatin1(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) return {};
        const std::uint32_t crc = Crc32Update(0, content.constData(), static_cast<std::size_t>(content.size()));
        sfv += name + ' ' + QByteArray::fromStdString(CRC32ToHex(crc)) + "\r\n";
    }
    const QString path = folder + QStringLiteral("/all.sfv");
    QFile list(path);
    if (!list.open(QIODevice::WriteOnly) || list.write(sfv) != sfv.size()) return {};
    return path;
}

// `folders` folders of `files` small files each, every folder with its SFV file.
bool MakeTree(const QString& root, int folders, int files)
{
    for (int folder = 0; folder < folders; ++folder) {
        const QString path = root + QStringLiteral("/folder%1").arg(folder);
        const QString list = MakeSmallFiles(path, files);
        if (list.isEmpty()) return false;
        // Each folder's list is named after its folder, as a create names it.
        if (!QFile::rename(list, path + QStringLiteral("/folder%1.sfv").arg(folder))) return false;
    }
    return true;
}

// A 2 GiB file of real blocks (a sparse file reads at another pace) and an SFV file that lists it.
QString MakeBigFile(const QString& folder)
{
    QDir().mkpath(folder);
    constexpr qint64 kSize = qint64(2) << 30;
    QFile big(folder + QStringLiteral("/big.img"));
    if (!big.open(QIODevice::WriteOnly)) return {};
    QByteArray block(1 << 20, Qt::Uninitialized);
    std::uint32_t crc = 0;
    for (qint64 done = 0; done < kSize; done += block.size()) {
        for (qsizetype at = 0; at < block.size(); ++at) block[at] = static_cast<char>((done >> 20) + at * 7);
        if (big.write(block) != block.size()) return {};
        crc = Crc32Update(crc, block.constData(), static_cast<std::size_t>(block.size()));
    }
    big.close();
    const QByteArray sfv = "big.img " + QByteArray::fromStdString(CRC32ToHex(crc)) + "\r\n";
    const QString path = folder + QStringLiteral("/big.sfv");
    QFile list(path);
    if (!list.open(QIODevice::WriteOnly) || list.write(sfv) != sfv.size()) return {};
    return path;
}

// One window from start to its File Overview, for the verify task.
struct Window {
    RecordingQtHost Host;
    Program Prog{Host};
    MainWindow Main{Prog};

    bool Start()
    {
        Host.SetParentWindow(&Main);
        Main.show();
        if (!QTest::qWaitFor([&] { return Main.StartupDone() && Main.Icons; }, 10000)) return false;
        Button(QStringLiteral("ButtonNext"))->click();
        return Main.CurrentPage() == WizardPage::FileOverview;
    }
    QPushButton* Button(const QString& name) { return Main.findChild<QPushButton*>(name); }
    // From the start to the Tools selection page of the verify task.
    bool StartTools()
    {
        Host.SetParentWindow(&Main);
        Main.show();
        if (!QTest::qWaitFor([&] { return Main.StartupDone() && Main.Icons; }, 10000)) return false;
        Main.ShowPage(WizardPage::ToolsMenu);
        Button(QStringLiteral("ButtonNext"))->click();
        return Main.CurrentPage() == WizardPage::MultiSelection;
    }
    MultiSelectionPage* Selection() { return Main.findChild<MultiSelectionPage*>(); }
    // From the File Overview with a loaded file: a full verify to the Task Complete page.
    bool Verify()
    {
        Button(QStringLiteral("ButtonNext"))->click();
        if (auto* full = Main.findChild<QRadioButton*>(QStringLiteral("RadioGroupVerifyOption_Item1")))
            full->setChecked(true);
        Button(QStringLiteral("ButtonNext"))->click();
        return Main.CurrentPage() == WizardPage::Summary;
    }
};

double Seconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The middle of the figures (of an even count, the mean of the two middle ones).
double Median(std::vector<double> figures)
{
    if (figures.empty()) return 0;
    std::sort(figures.begin(), figures.end());
    const std::size_t middle = figures.size() / 2;
    return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

// Processor time (user and system, all threads) of this process or of its ended children.
double ProcessorSeconds(int who)
{
    rusage usage{};
    ::getrusage(who, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The command line's counterpart of TimedWindowVerify: `verify --full` of the list `source`, or
// `tools verify` of the tree `source`.
double TimedCli(const QString& cli, bool tools, const QString& source, double& processor)
{
    const QStringList arguments = tools ? QStringList{QStringLiteral("tools"), QStringLiteral("verify"), source}
                                        : QStringList{QStringLiteral("verify"), QStringLiteral("--full"), source};
    const double before = ProcessorSeconds(RUSAGE_CHILDREN);
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(cli, arguments);
    process.waitForFinished(-1);
    processor = ProcessorSeconds(RUSAGE_CHILDREN) - before;
    return Seconds(timer);
}

// A full verify in a fresh window, from its File Overview with `source` loaded, or from its Tools
// selection with `source` added: wall and processor time; -1 when it did not reach Task Complete.
double TimedWindowVerify(bool tools, const QString& source, double& processor)
{
    Window w;
    if (!(tools ? w.StartTools() : w.Start())) return -1.0;
    if (tools) w.Selection()->AddFolder(source);
    else DropOnWindow(w.Main, {source});
    const double before = ProcessorSeconds(RUSAGE_SELF);
    QElapsedTimer timer;
    timer.start();
    if (!w.Verify()) return -1.0;
    processor = ProcessorSeconds(RUSAGE_SELF) - before;
    return Seconds(timer);
}

// The best of three runs each of the window's and the command line's verify of `source`; false
// when the window did not reach Task Complete.
bool BestOfThree(const QString& cli, bool tools, const QString& source, double& window, double& command)
{
    window = command = 1e9;
    for (int round = 0; round < 3; ++round) {
        double processor = 0;
        const double shown = TimedWindowVerify(tools, source, processor);
        if (shown < 0) return false;
        window = std::min(window, shown);
        command = std::min(command, TimedCli(cli, tools, source, processor));
    }
    return true;
}

// `--pairs N`: only the two verifies against the command line, N times each, the window and the
// command line in turn, each pair printed, then the medians; on a busy machine the ratio of
// medians of paired runs says more than the best of three.
int ComparePairs(const QString& cli, int pairs)
{
    QTemporaryDir work;
    const QString smallList = MakeSmallFiles(work.path() + QStringLiteral("/some"), 20000);
    const QString smallTreeRoot = work.path() + QStringLiteral("/smalltree");
    if (smallList.isEmpty() || !MakeTree(smallTreeRoot, 200, 100)) {
        std::cerr << "could not make the data sets\n";
        return 1;
    }
    std::vector<double> ratios, toolsRatios, processorRatios, toolsProcessorRatios;
    for (int pair = 0; pair < pairs; ++pair) {
        double windowCpu = 0, cliCpu = 0, toolsWindowCpu = 0, toolsCliCpu = 0;
        const double window = TimedWindowVerify(false, smallList, windowCpu);
        const double command = TimedCli(cli, false, smallList, cliCpu);
        const double toolsWindow = TimedWindowVerify(true, smallTreeRoot, toolsWindowCpu);
        const double toolsCommand = TimedCli(cli, true, smallTreeRoot, toolsCliCpu);
        if (window < 0 || toolsWindow < 0) return 1;
        ratios.push_back(window / command);
        toolsRatios.push_back(toolsWindow / toolsCommand);
        processorRatios.push_back(windowCpu / cliCpu);
        toolsProcessorRatios.push_back(toolsWindowCpu / toolsCliCpu);
        std::printf("pair %2d: verify %.3f / %.3f s = %.2f (processor %.3f / %.3f s)   tools verify %.3f / %.3f s = "
                    "%.2f (processor %.3f / %.3f s)\n",
                    pair + 1, window, command, ratios.back(), windowCpu, cliCpu, toolsWindow, toolsCommand,
                    toolsRatios.back(), toolsWindowCpu, toolsCliCpu);
        std::fflush(stdout);
    }
    std::printf("%-62s %8.2f\n", "Verify: median of processor time window / command line", Median(processorRatios));
    std::printf("%-62s %8.2f\n", "Tools verify: median of processor time window / command line",
                Median(toolsProcessorRatios));
    std::printf("%-62s %8.2f     (target <= 1.10)\n", "Verify 20,000 small files: median of window / command line",
                Median(ratios));
    std::printf("%-62s %8.2f     (target <= 1.15)\n", "Tools verify of 20,000 files: median of window / command line",
                Median(toolsRatios));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane-cli");
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--pairs"))
        return ComparePairs(cli, std::max(1, arguments[2].toInt()));
    QTemporaryDir work;
    std::cout << "Making the data sets in " << work.path().toStdString() << " ..." << std::endl;
    const QString bigList = MakeSmallFiles(work.path() + QStringLiteral("/many"), 100000);
    const QString smallList = MakeSmallFiles(work.path() + QStringLiteral("/some"), 20000);
    const QString hugeList = MakeBigFile(work.path() + QStringLiteral("/huge"));
    const QString treeRoot = work.path() + QStringLiteral("/tree");
    const QString smallTreeRoot = work.path() + QStringLiteral("/smalltree");
    const bool trees = MakeTree(treeRoot, 2000, 50) && MakeTree(smallTreeRoot, 200, 100);
    if (bigList.isEmpty() || smallList.isEmpty() || hugeList.isEmpty() || !trees) {
        std::cerr << "could not make the data sets\n";
        return 1;
    }

    // 1. Loading 100,000 entries onto the File Overview.
    double load = 1e9;
    for (int round = 0; round < 3; ++round) {
        Window window;
        if (!window.Start()) return 1;
        QElapsedTimer timer;
        timer.start();
        DropOnWindow(window.Main, {bigList});
        QApplication::processEvents();
        load = std::min(load, Seconds(timer));
    }

    // 2. Verifying 20,000 small files: the window against the command line, best of three each.
    double windowVerify = 0;
    double cliVerify = 0;
    if (!BestOfThree(cli, false, smallList, windowVerify, cliVerify)) {
        std::cerr << "the window's verify did not reach the Task Complete page\n";
        return 1;
    }

    // 3. The longest pause in the window's event handling while a 2 GiB file is verified.
    double longestGap = 0;
    {
        Window window;
        if (!window.Start()) return 1;
        DropOnWindow(window.Main, {hugeList});
        QElapsedTimer sinceLast;
        QTimer beat;
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            if (window.Main.JobRunning()) longestGap = std::max(longestGap, Seconds(sinceLast));
            sinceLast.start();
        });
        sinceLast.start();
        beat.start();
        if (!window.Verify()) return 1;
    }

    // 4. A Tools selection of 100,000 files in 2,000 folders: the scan, the longest pause in the
    // window's event handling during it, and the removal of problems from a tree where every
    // other folder is flagged.
    double scan = 0;
    double scanGap = 0;
    double removal = 0;
    {
        Window window;
        if (!window.StartTools()) return 1;
        QElapsedTimer sinceLast;
        QTimer beat;
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            if (window.Selection()->Scanning()) scanGap = std::max(scanGap, Seconds(sinceLast));
            sinceLast.start();
        });
        QElapsedTimer timer;
        timer.start();
        sinceLast.start();
        beat.start();
        window.Selection()->AddFolder(treeRoot);
        scan = Seconds(timer);
        beat.stop();
        auto* model =
            qobject_cast<JobTreeModel*>(window.Main.findChild<QTreeView*>(QStringLiteral("TreeView1"))->model());
        bool flag = false;
        for (auto& node : model->Tree())
            if (node.Data && node.Data->IsFolder && node.Parent != JobTree::NoParent) {
                node.Data->Readable = !flag;
                flag = !flag;
            }
        window.Main.ShowPage(WizardPage::MultiSelection);
        timer.start();
        window.Button(QStringLiteral("ButtonRemovePermDeniedDirectorys"))->click();
        removal = Seconds(timer);
    }

    // 5. A Tools verify of 20,000 files in 200 folders: the window against quorvane-cli tools.
    double toolsWindow = 0;
    double toolsCli = 0;
    if (!BestOfThree(cli, true, smallTreeRoot, toolsWindow, toolsCli)) {
        std::cerr << "the window's Tools verify did not reach the Task Complete page\n";
        return 1;
    }

    std::printf("%-62s %8.2f s   (target <= 3 s)\n", "Load 100,000 entries onto the File Overview", load);
    std::printf("%-62s %8.2f s\n", "Verify 20,000 small files through the window", windowVerify);
    std::printf("%-62s %8.2f s\n", "Verify the same with quorvane-cli", cliVerify);
    std::printf("%-62s %8.2f     (target <= 1.3)\n", "  ratio window / command line", windowVerify / cliVerify);
    std::printf("%-62s %8.1f ms  (target < 100 ms)\n", "Longest gap between handled events, 2 GiB verify",
                longestGap * 1000);
    std::printf("%-62s %8.2f s\n", "Tools selection: scan 100,000 files in 2,000 folders", scan);
    std::printf("%-62s %8.1f ms  (target <= 50 ms)\n", "  longest gap between handled events", scanGap * 1000);
    std::printf("%-62s %8.1f ms\n", "  Remove the problems of 1,000 folders", removal * 1000);
    std::printf("%-62s %8.2f s\n", "Tools verify of 20,000 files in 200 folders, window", toolsWindow);
    std::printf("%-62s %8.2f s\n", "The same with quorvane-cli tools verify", toolsCli);
    std::printf("%-62s %8.2f     (target <= 1.15)\n", "  ratio window / command line", toolsWindow / toolsCli);
    return 0;
}
