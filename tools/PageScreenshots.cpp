// Walks the verify and create roads of the real main window with a small sample folder and saves
// a picture of each page it passes (page00.png, page04.png, ...) and of the dialogs on the way, then
// of each page of the settings dialog (settings-1.png to settings-8.png), the about box and the
// debug information window. Run it
// offscreen with a configuration folder of its own (scripts/screenshots.sh does). The sample folder
// is made in a temporary folder, or in QUORVANE_SCREENSHOT_SAMPLES when that names a folder, so
// that the pictures can show a path that says nothing about the machine they were made on.

#include "run/JobTreeModel.h"
#include "dialogs/DebugWindow.h"
#include "settings/SettingsDialog.h"
#include "shell/MainWindow.h"
#include "wizard/pages/MultiSelectionPage.h"
#include "wizard/pages/TimerMenuPage.h"
#include "timer/VerifyTimer.h"
#include "support/RecordingQtHost.h"
#include "support/WindowDrop.h"
#include "engine/Crc32.h"
#include "program/Program.h"

#include <QApplication>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A folder with a few files and an SFV file that lists them: most match, one was changed after
// the list was made, one is missing.
QString MakeSampleFolder(const QString& root)
{
    const QString folder = root + QStringLiteral("/Holiday photos");
    QDir().mkpath(folder);
    const std::pair<const char*, QByteArray> files[] = {
        {"beach.jpg", QByteArray(40000, 'b')},  {"harbour.jpg", QByteArray(52000, 'h')},
        {"notes.txt", "Ferry at 9:40\n"},       {"route.gpx", QByteArray(9000, 'r')},
        {"sunset.jpg", QByteArray(61000, 's')},
    };
    QByteArray sfv = "; Holiday photos, made before the trip home\r\n";
    for (const auto& [name, content] : files) {
        WriteFile(folder + QLatin1Char('/') + QString::fromLatin1(name), content);
        const std::uint32_t crc = Crc32Update(0, content.constData(), static_cast<std::size_t>(content.size()));
        sfv += QByteArray(name) + ' ' + QByteArray::fromStdString(CRC32ToHex(crc)) + "\r\n";
    }
    sfv += "lighthouse.jpg 12345678\r\n";
    WriteFile(folder + QStringLiteral("/photos.sfv"), sfv);
    // Changed after the list was made.
    WriteFile(folder + QStringLiteral("/route.gpx"), QByteArray(9000, 'R'));
    return folder + QStringLiteral("/photos.sfv");
}

// A second folder for the Tools pages: an album with its list, and a folder of live recordings.
void MakeSecondSampleFolder(const QString& root)
{
    const QString folder = root + QStringLiteral("/Music");
    QDir().mkpath(folder + QStringLiteral("/Live recordings"));
    QByteArray sfv;
    for (const char* name : {"01 Overture.flac", "02 Harbour lights.flac", "03 Night ferry.flac"}) {
        const QByteArray content(30000 + static_cast<int>(std::strlen(name)) * 100, name[1]);
        WriteFile(folder + QLatin1Char('/') + QString::fromLatin1(name), content);
        const std::uint32_t crc = Crc32Update(0, content.constData(), static_cast<std::size_t>(content.size()));
        sfv += QByteArray(name) + ' ' + QByteArray::fromStdString(CRC32ToHex(crc)) + "\r\n";
    }
    WriteFile(folder + QStringLiteral("/album.sfv"), sfv);
    WriteFile(folder + QStringLiteral("/Live recordings/encore.flac"), QByteArray(20000, 'e'));
    WriteFile(folder + QStringLiteral("/Live recordings/live.sfv"), "encore.flac 00000000\r\n");
}

bool SaveAs(QWidget& window, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool saved = window.grab().save(path);
    std::cout << (saved ? "wrote " : "could not write ") << path.toStdString() << "\n";
    return saved;
}

bool Save(QWidget& window, const QString& folder, int page, const QString& variant = {})
{
    return SaveAs(window, folder, QStringLiteral("page%1").arg(page, 2, 10, QLatin1Char('0')) + variant);
}

// Saves the picture of the next modal dialog as soon as it shows, then closes it.
void SaveNextDialog(const QString& folder, const QString& name, bool& ok)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, folder, name, &ok] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        timer->stop();
        timer->deleteLater();
        ok &= SaveAs(*dialog, folder, name);
        dialog->close();
    });
    timer->start();
}

// Saves each page of the settings dialog as soon as it shows, then cancels it.
void SaveSettingsPages(const QString& folder, bool& ok)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, folder, &ok] {
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        timer->stop();
        timer->deleteLater();
        for (int page = 0; page < 8; ++page) {
            dialog->ShowPage(page);
            ok &= SaveAs(*dialog, folder, QStringLiteral("settings-%1").arg(page + 1));
        }
        dialog->reject();
    });
    timer->start();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: quorvane-screenshots OUTDIR\n";
        return 2;
    }
    const QString outFolder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outFolder);
    QTemporaryDir samples;
    const QString samplesRoot = qEnvironmentVariable("QUORVANE_SCREENSHOT_SAMPLES", samples.path());
    const QString checksumFile = MakeSampleFolder(samplesRoot);

    RecordingQtHost host;
    Program program(host);
    // The samples are read in a blink: a clock that moves on a little with each look gives the
    // progress page a speed and a time left to show.
    std::int64_t now = 0;
    program.Run.Rate.UseClock([&now] { return now += 150'000'000; });
    MainWindow window(program);
    host.SetParentWindow(&window);
    host.SetLanguage(&program.Lang);
    window.show();
    if (!QTest::qWaitFor([&] { return window.StartupDone() && window.Icons; })) return 1;
    auto* next = window.findChild<QPushButton*>(QStringLiteral("ButtonNext"));
    auto* previous = window.findChild<QPushButton*>(QStringLiteral("ButtonPrev"));
    bool ok = Save(window, outFolder, 0);
    next->click();
    DropOnWindow(window, {checksumFile});
    ok &= Save(window, outFolder, 4);
    next->click();
    ok &= Save(window, outFolder, 26);
    next->click();
    ok &= QTest::qWaitFor([&] { return window.CurrentPage() == WizardPage::Summary; }, 2000);
    ok &= Save(window, outFolder, 10);
    previous->click();
    ok &= Save(window, outFolder, 9);
    // The run's list narrowed to what is not OK, as Task Complete shows it.
    next->click();
    window.findChild<QPushButton*>(QStringLiteral("ButtonShowProblems"))->click();
    ok &= Save(window, outFolder, 9, QStringLiteral("-problems"));

    // The create road over the same folder; the first file names the new file, which exists.
    WriteFile(QFileInfo(checksumFile).absolutePath() + QStringLiteral("/beach.sfv"), "beach.jpg 00000000\r\n");
    program.Config.Set<bool>(Setting::SortFileLists, true);
    next->click();
    window.findChild<QPushButton*>(QStringLiteral("ButtonTaskCompleteOk"))->click();
    window.findChild<QRadioButton*>(QStringLiteral("RadioGroupSelectTask_Item1"))->click();
    next->click();
    ok &= Save(window, outFolder, 1);
    next->click();
    DropOnWindow(window, {QFileInfo(checksumFile).absolutePath()});
    ok &= Save(window, outFolder, 4, QStringLiteral("-create"));
    auto* tree = window.findChild<QTreeView*>(QStringLiteral("TreeViewFiles"));
    tree->setCurrentIndex(tree->model()->index(0, 0, tree->model()->index(0, 0)));
    SaveNextDialog(outFolder, QStringLiteral("properties"), ok);
    window.findChild<QAction*>(QStringLiteral("PopUpMenuItemProperties"))->trigger();
    SaveNextDialog(outFolder, QStringLiteral("fileskiplist"), ok);
    window.findChild<QPushButton*>(QStringLiteral("ButtonFilterFiles_SingleMode"))->click();
    next->click();
    ok &= Save(window, outFolder, 5);
    bool existsShown = false;
    QObject::connect(window.findChild<QStackedWidget*>(QStringLiteral("Notebook1")), &QStackedWidget::currentChanged,
                     [&](int page) {
                         if (page != static_cast<int>(WizardPage::FileExists) || existsShown) return;
                         existsShown = true;
                         QTimer::singleShot(0, [&] {
                             ok &= Save(window, outFolder, 7);
                             window.findChild<QPushButton*>(QStringLiteral("BitBtnReplaceFileCancel"))->click();
                         });
                     });
    next->click();
    ok &= existsShown;

    // The Tools road over the samples' folder tree: the menu, the selection with a permission
    // note, the problems' window and the create options.
    MakeSecondSampleFolder(samplesRoot);
    window.findChild<QAction*>(QStringLiteral("SubMenuItemTools"))->trigger();
    ok &= Save(window, outFolder, 15);
    next->click();
    window.findChild<MultiSelectionPage*>()->AddFolder(samplesRoot);
    auto* toolsTree = window.findChild<QTreeView*>(QStringLiteral("TreeView1"));
    // The pictures are drawn by a user who may read everything: a folder that this user could
    // not read is shown by marking it so.
    JobTree& selection = qobject_cast<JobTreeModel*>(toolsTree->model())->Tree();
    for (std::size_t node = 0; node < selection.Count(); ++node) {
        if (selection[node].Text != "Live recordings") continue;
        selection.Data(node)->Readable = false;
        selection.Data(node)->Enterable = false;
    }
    const QModelIndexList marked =
        toolsTree->model()->match(toolsTree->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Live recordings"),
                                  1, Qt::MatchRecursive | Qt::MatchExactly);
    if (!marked.isEmpty()) toolsTree->setCurrentIndex(marked.first());
    ok &= Save(window, outFolder, 16);
    // Entered again, the page checks the selection and finds the problem.
    window.ShowPage(WizardPage::MultiSelection);
    ok &= Save(window, outFolder, 16, QStringLiteral("-problem"));
    SaveNextDialog(outFolder, QStringLiteral("permissions"), ok);
    window.findChild<QPushButton*>(QStringLiteral("ButtonViewPermDeniedDirectorys"))->click();
    window.findChild<QPushButton*>(QStringLiteral("ButtonRemovePermDeniedDirectorys"))->click();
    window.findChild<QAction*>(QStringLiteral("SubMenuItemTools"))->trigger();
    window.findChild<QRadioButton*>(QStringLiteral("RadioGroupMultiSelectTask_Item1"))->click();
    next->click();
    window.findChild<MultiSelectionPage*>()->AddFolder(samplesRoot);
    next->click();
    ok &= Save(window, outFolder, 19);

    // The timer over the same tree, two runs with short seconds: its log, then the last results.
    window.findChild<QAction*>(QStringLiteral("SubMenuItemTools"))->trigger();
    window.findChild<QRadioButton*>(QStringLiteral("RadioGroupMultiSelectTask_Item2"))->click();
    next->click();
    window.findChild<MultiSelectionPage*>()->AddFolder(samplesRoot);
    next->click();
    auto* timer = window.findChild<VerifyTimer*>();
    auto* timerPage = window.findChild<TimerMenuPage*>();
    timer->SetSecondLength(std::chrono::milliseconds(2));
    window.findChild<QPushButton*>(QStringLiteral("BitBtnStartTimer"))->click();
    ok &= QTest::qWaitFor(
        [&] {
            return timerPage->LogText().count(QString::fromStdString(program.Messages.Text(Msg::TimerTaskComplete))) ==
                   2;
        },
        10000);
    window.findChild<QPushButton*>(QStringLiteral("BitBtnStopTimer"))->click();
    ok &= Save(window, outFolder, 30);
    window.findChild<QPushButton*>(QStringLiteral("BitBtnViewMultiResults"))->click();
    ok &= Save(window, outFolder, 28);
    window.findChild<QPushButton*>(QStringLiteral("BitBtnTimerViewOk"))->click();

    SaveSettingsPages(outFolder, ok);
    window.OpenSettings();
    SaveNextDialog(outFolder, QStringLiteral("about"), ok);
    window.OpenAbout();
    window.ShowDebugWindow(false);
    if (auto* debug = window.findChild<DebugWindow*>()) {
        ok &= SaveAs(*debug, outFolder, QStringLiteral("debug"));
        debug->close();
    } else {
        ok = false;
    }
    window.close();
    return ok ? 0 : 1;
}
