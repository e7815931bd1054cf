#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class MultiSelectionPage;
}

// The Tools page where the folders and checksum files a Tools task works on are chosen.
class MultiSelectionPage : public QWidget {
    Q_OBJECT
public:
    explicit MultiSelectionPage(QWidget* parent = nullptr);
    ~MultiSelectionPage() override;

    // The count of the items selected, as the File Overview words it.
    void ShowItemCount(const QString& count);
    // Takes the blue side panel away, so the page gets the window's full width.
    void RemoveSidePanel();

private:
    std::unique_ptr<Ui::MultiSelectionPage> m_ui;
};
