#pragma once

#include <QDialog>

#include <memory>

class ImageList;
struct Program;
namespace Ui {
class CommentWindow;
}

// The comment window: shows the comment lines of the loaded checksum file while verifying,
// and takes the comment of a new SFV file while creating. The editor keeps its text between
// showings.
class CommentWindow : public QDialog {
    Q_OBJECT
public:
    explicit CommentWindow(Program& program, QWidget* parent = nullptr);
    ~CommentWindow() override;

    void SetImages(const ImageList* images) { m_images = images; }
    // Empties the editor.
    void Clear();
    QString Text() const;
    // Replaces the editor's text with the text file's; false when it cannot be read.
    bool LoadTextFile(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyTexts();
    void ChooseTextFile();

    Program& m_program;
    std::unique_ptr<Ui::CommentWindow> m_ui;
    const ImageList* m_images = nullptr;
    QString m_dialogTitle = QStringLiteral("Select file");
    QString m_dialogFilter = QStringLiteral("Text Files|*.txt;*.TXT|All Files|*.*");
};
