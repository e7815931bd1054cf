#pragma once

#include "settings/SettingsTable.h"

#include <QString>
#include <QStringList>

class ConfigStore;
class QFileDialog;
class QWidget;

// The file and folder choosers open where a chooser of their kind last chose, also after a
// restart: each kind keeps its folder in the configuration file (the Recent...Folder settings).

// Runs `chooser` (set up by the caller: title, mode, filters) in the folder of `shownPath`, the
// path its page shows now, or else in the folder remembered for `kind`; a folder that is gone
// gives way to the nearest one above it that is there. What is chosen is remembered: a folder
// itself, a file by its folder. The chosen paths; none when the chooser was cancelled.
QStringList ChooseAtRememberedFolder(QFileDialog& chooser, ConfigStore& config, SettingKey<std::string> kind,
                                     const QString& shownPath = {});

// An existing file, through ChooseAtRememberedFolder; empty when cancelled.
QString ChooseFileAtRememberedFolder(QWidget* parent, ConfigStore& config, SettingKey<std::string> kind,
                                     const QString& title, const QString& filter, const QString& shownPath = {});
// An existing folder, through ChooseAtRememberedFolder; empty when cancelled.
QString ChooseFolderAtRememberedFolder(QWidget* parent, ConfigStore& config, SettingKey<std::string> kind,
                                       const QString& title, const QString& shownPath = {});

// Remembers the folder of a path chosen another way (typed into a field): a folder itself, a file
// by its folder.
void RememberFolderOf(ConfigStore& config, SettingKey<std::string> kind, const QString& path);
