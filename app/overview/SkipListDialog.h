#pragma once

#include "scanning/SkipListStore.h"

#include <QDialog>

#include <QString>

#include <memory>
#include <string>
#include <vector>

class ImageList;
struct Program;
namespace Ui {
class SkipListDialog;
}

// How a skip-list dialog was closed: the list accepted and in force, the list switched off or an
// entry deleted (the tree must be built anew so that what the list removed comes back), or
// cancelled.
enum class SkipListDialogResult { Accepted = 1, Cancelled = 2, Rebuild = 4 };

// The dialog that edits one of the two skip lists, the folders or the files kept out of every
// job. It keeps the list as stored; the trees are filtered by List().
class SkipListDialog : public QDialog {
    Q_OBJECT
public:
    SkipListDialog(Program& program, SkipListKind kind, QWidget* parent = nullptr);
    ~SkipListDialog() override;

    // Reads the list from the settings, as the pages that use it do on entry.
    void LoadList();
    // The entries as the dialog holds them.
    const std::vector<std::string>& List() const { return m_list; }
    // Shows the dialog modally.
    SkipListDialogResult Run();

    // The icon set whose pictures the buttons show.
    void SetImages(const ImageList* images) { m_images = images; }

    // Cancel and the Escape key put the list back as it was when the dialog was shown.
    void reject() override;

private:
    void ApplyTexts();
    void ShowList();
    void ApplySwitch();
    void UpdateEntryButtons();
    // Asks for an entry, preset with `text`; empty when nothing was entered.
    std::string AskForEntry(const std::string& text);
    void AddEntry();
    void EditEntry();
    void DeleteEntry();
    void BrowseForEntry();
    void ShowHelp();
    void Accept();

    Program& m_program;
    SkipListKind m_kind;
    std::unique_ptr<Ui::SkipListDialog> m_ui;
    std::vector<std::string> m_list;
    // The list as it was when the dialog was shown, for Cancel.
    std::vector<std::string> m_backup;
    // Set when an entry was deleted: what the entry kept out must come back.
    bool m_changed = false;
    const ImageList* m_images = nullptr;
    QString m_chooserTitle;
};
