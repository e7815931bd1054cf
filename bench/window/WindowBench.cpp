// The desktop program's window under load, offscreen, release build: how long a checksum file
// of 100,000 entries takes to load onto the File Overview, how a verify of 20,000 small files
// through the window compares with the command line on the same files, and the longest time the
// window goes without handling its events while a 2 GiB file is verified. Prints the figures
// with their targets; bench/window.sh builds and runs it.

#include "shell/MainWindow.h"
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

#include <algorithm>
#include <cstdio>
#include <iostream>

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

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir work;
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane-cli");
    std::cout << "Making the data sets in " << work.path().toStdString() << " ..." << std::endl;
    const QString bigList = MakeSmallFiles(work.path() + QStringLiteral("/many"), 100000);
    const QString smallList = MakeSmallFiles(work.path() + QStringLiteral("/some"), 20000);
    const QString hugeList = MakeBigFile(work.path() + QStringLiteral("/huge"));
    if (bigList.isEmpty() || smallList.isEmpty() || hugeList.isEmpty()) {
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
    double windowVerify = 1e9;
    double cliVerify = 1e9;
    for (int round = 0; round < 3; ++round) {
        {
            Window window;
            if (!window.Start()) return 1;
            DropOnWindow(window.Main, {smallList});
            QElapsedTimer timer;
            timer.start();
            if (!window.Verify()) {
                std::cerr << "the window's verify did not reach the Task Complete page\n";
                return 1;
            }
            windowVerify = std::min(windowVerify, Seconds(timer));
        }
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(cli, {QStringLiteral("verify"), QStringLiteral("--full"), smallList});
        process.waitForFinished(-1);
        cliVerify = std::min(cliVerify, Seconds(timer));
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

    std::printf("%-62s %8.2f s   (target <= 3 s)\n", "Load 100,000 entries onto the File Overview", load);
    std::printf("%-62s %8.2f s\n", "Verify 20,000 small files through the window", windowVerify);
    std::printf("%-62s %8.2f s\n", "Verify the same with quorvane-cli", cliVerify);
    std::printf("%-62s %8.2f     (target <= 1.3)\n", "  ratio window / command line", windowVerify / cliVerify);
    std::printf("%-62s %8.1f ms  (target < 100 ms)\n", "Longest gap between handled events, 2 GiB verify",
                longestGap * 1000);
    return 0;
}
