#pragma once

#include "wizard/WizardRoutes.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ToolsMenuPage;
}

// The Tools menu page: the choice of the task over a selection of folders.
class ToolsMenuPage : public QWidget {
    Q_OBJECT
public:
    explicit ToolsMenuPage(QWidget* parent = nullptr);
    ~ToolsMenuPage() override;

    ToolsTask Task() const;

private:
    std::unique_ptr<Ui::ToolsMenuPage> m_ui;
};
