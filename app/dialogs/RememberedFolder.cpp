/*
 * Picks the starting folder of a file or folder chooser and stores the folder of whatever is
 * chosen in the configuration, under a setting key for each kind of chooser. The helpers turn a
 * path into its folder and walk up to a folder that exists. ChooseAtRememberedFolder runs a dialog
 * the caller has prepared; the file and folder variants only set its mode before calling it.
 */
#include "dialogs/RememberedFolder.h"

#include "settings/ConfigStore.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The folder a path stands for: a folder itself, anything else its parent.
QString FolderOf(const QString& path)
{
    const QFileInfo info(path);
    // A path that is not an existing folder, also one that does not exist at all, gives its
    // parent: "/a/b/gone" gives "/a/b".
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

// The folder itself when it is there, else the nearest one above it that is; empty for none.
QString ExistingFolder(QString folder)
{
    while (!folder.isEmpty()) {
        if (QFileInfo(folder).isDir()) return folder;
        const QString parent = QFileInfo(folder).absolutePath();
        // At the root the parent equals the folder itself, so the walk stops there and returns
        // empty.
        if (parent == folder) break;
        folder = parent;
    }
    return {};
}

} // namespace

void RememberFolderOf(ConfigStore& config, SettingKey<std::string> kind, const QString& path)
{
    if (path.isEmpty()) return;
    config.Set<std::string>(kind, FolderOf(path).toStdString());
}

QStringList ChooseAtRememberedFolder(QFileDialog& chooser, ConfigStore& config, SettingKey<std::string> kind,
                                     const QString& shownPath)
{
    // The shown path wins over the stored folder; the configuration is asked only when it is
    // empty, and a missing entry gives empty.
    QString start = shownPath.isEmpty() ? QString() : FolderOf(shownPath);
    if (start.isEmpty()) start = QString::fromStdString(config.Find<std::string>(kind).value_or(""));
    start = ExistingFolder(QDir::cleanPath(start));
    // With no existing folder the chooser keeps the directory it was built with.
    if (!start.isEmpty()) chooser.setDirectory(start);
    if (chooser.exec() != QDialog::Accepted) return {};
    const QStringList chosen = chooser.selectedFiles();
    // Only the first chosen path is remembered, also when several were selected.
    if (!chosen.isEmpty()) RememberFolderOf(config, kind, chosen.constFirst());
    return chosen;
}

QString ChooseFileAtRememberedFolder(QWidget* parent, ConfigStore& config, SettingKey<std::string> kind,
                                     const QString& title, const QString& filter, const QString& shownPath)
{
    QFileDialog chooser(parent, title, QString(), filter);
    chooser.setFileMode(QFileDialog::ExistingFile);
    const QStringList chosen = ChooseAtRememberedFolder(chooser, config, kind, shownPath);
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

QString ChooseFolderAtRememberedFolder(QWidget* parent, ConfigStore& config, SettingKey<std::string> kind,
                                       const QString& title, const QString& shownPath)
{
    QFileDialog chooser(parent, title);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    const QStringList chosen = ChooseAtRememberedFolder(chooser, config, kind, shownPath);
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}
