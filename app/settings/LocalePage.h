#pragma once

#include <QIcon>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ConfigStore;
class SettingBindings;
class UiHost;
namespace Ui {
class LocalePage;
}

// A page of the settings dialog: the date format, the language and the character encoding of
// checksum files.
class LocalePage : public QWidget {
    Q_OBJECT
public:
    explicit LocalePage(UiHost& host, QWidget* parent = nullptr);
    ~LocalePage() override;

    void Bind(SettingBindings& bindings);
    // The language choice and file as stored.
    void LoadLanguage(ConfigStore& config);

    // What Ok stores for the language: the choice and its file. Nothing when the choice is
    // Custom without an accepted file, or when the stored choice is none the page offers.
    struct LanguageSetting {
        int Choice;
        std::string File;
    };
    std::optional<LanguageSetting> LanguageToStore() const;

    // Checks a chosen language file: a file of this program's language version with a language
    // name is taken; any other is refused with a message, and the earlier choice stays.
    bool AcceptLanguageFile(const QString& path);

    // The names of the encodings from a language file; the list keeps its built-in length, and
    // items a shorter list does not name keep their built-in texts.
    void SetEncodingNames(const std::vector<std::string>& names);
    // The picture of the encoding help button.
    void SetInfoIcon(const QIcon& icon);
    // Language Info "Language" + a line break + "Version".
    void SetLanguageInfo(const QString& text);

    // The file chooser's title and filter.
    QString ChooserTitle = QStringLiteral("Please select a nls file :");
    QString ChooserFilter = QStringLiteral("Language Files|*.nls"); // as the language files write it

signals:
    // The encoding help is asked for.
    void EncodingHelpRequested();

private:
    void FollowLanguageChoice();
    void ChooseLanguageFile();

    UiHost& m_host;
    std::unique_ptr<Ui::LocalePage> m_ui;
    QString m_startFolder;
    QString m_acceptedFile; // the Custom file, stored or accepted in this opening
};
