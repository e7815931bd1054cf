#pragma once

#include "jobs/JobView.h"

#include <QObject>

class ImageList;
struct Program;
struct WizardPages;
namespace Ui {
class MainWindow;
}

// The job view of the desktop program: a running job's pages, progress, outcomes and questions,
// drawn with the widgets of the progress page.
class QtJobView : public QObject, public JobView {
    Q_OBJECT
public:
    QtJobView(Program& program, Ui::MainWindow& window, WizardPages& pages, QObject* parent = nullptr);

    void SetImages(const ImageList* images) { m_images = images; }
    // Empties the result list and tree and the progress texts.
    void Clear();
    // The bad-files list of the debug window.
    void ClearBadFiles();
    // The per-file bar only moves to and fro while the setting turns the progress bars off.
    void SetProgressBarStyle(bool marquee);
    // The entries of the progress and the missing-files pages.
    void EnterProgressPage();
    void EnterMissingFilesPage();

    void ShowPage(WizardPage page) override;
    void SetNextEnabled(bool enabled) override;
    void SetNavigationVisible(bool visible) override;
    void WaitForDecision(JobWait what) override;

signals:
    // "Ok" of the Task Complete page.
    void TaskCompleteOk();
    // "Ok" of the missing-files page.
    void MissingFilesOk();

private:
    Program& m_program;
    Ui::MainWindow& m_window;
    WizardPages& m_pages;
    const ImageList* m_images = nullptr;
};
