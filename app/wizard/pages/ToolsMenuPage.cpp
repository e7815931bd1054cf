/*
 * Reads the Tools task from four radio buttons, each paired with one ToolsTask.
 */
#include "wizard/pages/ToolsMenuPage.h"

#include "ui_ToolsMenuPage.h"

#include <utility>

ToolsMenuPage::ToolsMenuPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ToolsMenuPage>())
{
    m_ui->setupUi(this);
}

ToolsMenuPage::~ToolsMenuPage() = default;

ToolsTask ToolsMenuPage::Task() const
{
    const std::pair<QRadioButton*, ToolsTask> items[] = {
        {m_ui->RadioGroupMultiSelectTask_Item0, ToolsTask::Verify},
        {m_ui->RadioGroupMultiSelectTask_Item1, ToolsTask::Create},
        {m_ui->RadioGroupMultiSelectTask_Item2, ToolsTask::TimerVerify},
        {m_ui->RadioGroupMultiSelectTask_Item3, ToolsTask::MissingFiles},
    };
    // The first checked button wins; with none checked the task falls back to Verify, the same as
    // the first button.
    for (const auto& [radio, task] : items)
        if (radio->isChecked()) return task;
    return ToolsTask::Verify;
}
