#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class MissingFilesPage;
}
class QAbstractItemModel;

// The page that lists the files a checksum file names but the folders do not hold.
class MissingFilesPage : public QWidget {
    Q_OBJECT
public:
    explicit MissingFilesPage(QWidget* parent = nullptr);
    ~MissingFilesPage() override;

    // The tree of the missing files, folder by folder.
    void SetModel(QAbstractItemModel* model);
    // Opens every folder of the tree, after the model has changed.
    void ExpandAll();
    // The page's heading, as the language gives it.
    QString Caption() const;

signals:
    void OkPressed();
    void SavePressed();
    void SaveReportPressed();

private:
    std::unique_ptr<Ui::MissingFilesPage> m_ui;
};
