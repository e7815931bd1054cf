/*
 * Wraps the File Overview page around the shared job tree and the tree model built on it. The
 * model is created here with this object as its parent, so it lives as long as the page. Clear and
 * SetImages act on the tree and the model; the other entries here have empty bodies.
 */
#include "FileOverview.h"

#include "JobTreeModel.h"
#include "WizardPages.h"
#include "program/Program.h"
#include "ui_MainWindow.h"

FileOverview::FileOverview(Program& program, Ui::MainWindow& window, WizardPages& pages, JobTree& filesTree,
                           QWidget* parent)
    : QObject(parent), m_program(program), m_window(window), m_pages(pages), m_filesTree(filesTree),
      m_filesModel(new JobTreeModel(filesTree, this))
{}

void FileOverview::Enter() {}

void FileOverview::Clear()
{
    m_filesTree.Clear();
    // The model is reset after the tree is emptied, so attached views drop their rows together
    // with the tree's nodes rather than keep showing removed ones.
    m_filesModel->Reset();
}

void FileOverview::SetImages(const ImageList* images)
{
    m_filesModel->SetImages(images);
}

void FileOverview::UpdateItemCount() {}

void FileOverview::ReloadDirectoryForCreate() {}

void FileOverview::EnterFileNamePage() {}

void FileOverview::FillCreateChoices(JobChoices& /*choices*/) const {}

void FileOverview::DropNames(const QStringList& /*names*/) {}
