#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class FileExistsPage;
}

// The question a create asks when its checksum file is there already: replace it, keep it,
// or stop the whole run.
class FileExistsPage : public QWidget {
    Q_OBJECT
public:
    explicit FileExistsPage(QWidget* parent = nullptr);
    ~FileExistsPage() override;

    // Names the file in question; the stop answer is offered only where a run goes on after it.
    void AskAbout(const QString& fileName, const QString& filePath, bool stopOffered);
    // Puts the keys on the answer that keeps the file.
    void FocusKeep();

signals:
    void ReplaceChosen();
    void KeepChosen();
    void StopChosen();

private:
    std::unique_ptr<Ui::FileExistsPage> m_ui;
};
