#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class PreparationsPage;
}

// The page shown while a job counts the files it has to do.
class PreparationsPage : public QWidget {
    Q_OBJECT
public:
    explicit PreparationsPage(QWidget* parent = nullptr);
    ~PreparationsPage() override;

    // How far the counting is, in percent; values outside 0..100 are held to the ends.
    void SetProgress(int percent);

private:
    std::unique_ptr<Ui::PreparationsPage> m_ui;
};
