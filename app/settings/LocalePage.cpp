/*
 * Handles the locale page. The date format and the encoding go through the shared bindings. The
 * language choice is loaded and stored by hand, because its Custom item needs a checked file.
 * LoadLanguage fills the controls from the configuration. The file chooser and AcceptLanguageFile
 * validate a new file and keep it in m_acceptedFile. LanguageToStore then turns the checked button
 * and that file into what the dialog writes on Ok.
 */
#include "settings/LocalePage.h"

#include "host/UiHost.h"
#include "settings/ConfigStore.h"
#include "settings/Language.h"
#include "settings/SettingBindings.h"
#include "settings/StartupLoad.h"
#include "overview/FileDialogFilter.h"
#include "ui_LocalePage.h"

#include <QFileDialog>

LocalePage::LocalePage(UiHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_ui(std::make_unique<Ui::LocalePage>())
{
    m_ui->setupUi(this);
    // Every button's toggled signal re-evaluates the custom group. A switch fires twice, once for
    // the unchecked button and once for the checked one, and each call reads the current state.
    for (QRadioButton* item : {m_ui->RadioGroupSelectLanguage_Item0, m_ui->RadioGroupSelectLanguage_Item1,
                               m_ui->RadioGroupSelectLanguage_Item2})
        connect(item, &QRadioButton::toggled, this, &LocalePage::FollowLanguageChoice);
    connect(m_ui->ButtonCustom_NLS_File, &QToolButton::clicked, this, &LocalePage::ChooseLanguageFile);
    connect(m_ui->ButtonInfoCharEncoding, &QToolButton::clicked, this, &LocalePage::EncodingHelpRequested);
}

LocalePage::~LocalePage() = default;

void LocalePage::Bind(SettingBindings& bindings)
{
    bindings.Choice(Setting::DateFormat, m_ui->ComboBoxDateFormat);
    bindings.Choice(Setting::CharacterEncoding, m_ui->ComboBoxCharacterEncoding);
}

void LocalePage::LoadLanguage(ConfigStore& config)
{
    const std::string file = config.Get<std::string>(Setting::LanguageFile);
    m_ui->FileNameEditCustom_NLS_File->setText(QString::fromStdString(file));
    m_startFolder = QString::fromStdString(config.Get<std::string>(Setting::LanguageFolder));
    // This binding is built for one use and never registered. It lets SetControlText check the
    // stored item, or clear all three buttons for a number outside 0 to 2.
    const SettingBinding choice{Setting::LanguageChoice,
                                ControlKind::RadioGroup,
                                m_ui->RadioGroupSelectLanguage,
                                {m_ui->RadioGroupSelectLanguage_Item0, m_ui->RadioGroupSelectLanguage_Item1,
                                 m_ui->RadioGroupSelectLanguage_Item2}};
    const LanguageChoice stored = config.Get<LanguageChoice>(Setting::LanguageChoice);
    // For example, a stored 5 checks no button, so LanguageToStore returns nothing and the stored
    // choice is left as it is.
    SetControlText(choice, std::to_string(StoredNumber(stored)));
    // A stored file counts as accepted only when Custom was the stored choice. Otherwise, picking
    // Custom later needs a newly accepted file.
    m_acceptedFile = stored == LanguageChoice::CustomFile ? QString::fromStdString(file) : QString();
    // Called directly because setChecked emits toggled only on a change, and no signal fires at
    // all when every button stays unchecked.
    FollowLanguageChoice();
}

std::optional<LocalePage::LanguageSetting> LocalePage::LanguageToStore() const
{
    // The numbers 0, 1 and 2 follow the buttons' order, matching the item numbers the stored
    // choice uses.
    if (m_ui->RadioGroupSelectLanguage_Item0->isChecked()) return LanguageSetting{0, "Default"};
    // Where the file was found: beside the program, or in the installed data folder.
    if (m_ui->RadioGroupSelectLanguage_Item1->isChecked()) return LanguageSetting{1, GermanLanguageFilePath()};
    // Custom without an accepted file returns nothing, so Ok leaves the stored language untouched.
    if (m_ui->RadioGroupSelectLanguage_Item2->isChecked() && !m_acceptedFile.isEmpty())
        return LanguageSetting{2, m_acceptedFile.toStdString()};
    return std::nullopt;
}

bool LocalePage::AcceptLanguageFile(const QString& path)
{
    const std::string name = path.toStdString();
    // Counts bytes of the UTF-8 text, so a path of 200 two-byte letters is refused.
    if (name.size() > 255) {
        m_host.ShowError("The path of the file is longer than 255 characters and cannot be stored :\r\n" + name);
        return false;
    }
    const LanguageFileFacts facts = ReadLanguageFileFacts(name);
    // The file must be readable and must name both a version and a language.
    if (!facts.Readable || !facts.Version || !facts.Name) {
        m_host.ShowError("This is no language file of this program (section \"Info\" needs \"Version\" and "
                         "\"Language\") :\r\n" +
                         name);
        return false;
    }
    // The version must match kLanguageFileVersion exactly. A mismatch gets an information message
    // rather than an error.
    if (*facts.Version != kLanguageFileVersion) {
        m_host.ShowInfo(
            "Language file is not compatible with this version of the program.\r\nVersion of language file is : " +
            *facts.Version + "\r\n" + "Program version is : " + kLanguageFileVersion);
        return false;
    }
    // The file is taken only after every check has passed, so a refused file leaves the earlier
    // file and its label in place.
    m_acceptedFile = path;
    m_ui->FileNameEditCustom_NLS_File->setText(path);
    m_ui->LabelLanguageInfo->setText(QString::fromStdString(*facts.Name));
    return true;
}

void LocalePage::SetEncodingNames(const std::vector<std::string>& names)
{
    QComboBox& box = *m_ui->ComboBoxCharacterEncoding;
    // Renames only as many items as both lists have. For example, with 3 names and a 5-item box,
    // items 3 and 4 keep their built-in texts, and any extra names are dropped.
    const int count = std::min(static_cast<int>(names.size()), box.count());
    for (int n = 0; n < count; ++n) box.setItemText(n, QString::fromStdString(names[static_cast<std::size_t>(n)]));
}

void LocalePage::SetInfoIcon(const QIcon& icon)
{
    m_ui->ButtonInfoCharEncoding->setIcon(icon);
}

void LocalePage::SetLanguageInfo(const QString& text)
{
    m_ui->LabelLanguageInfo->setText(text);
}

void LocalePage::FollowLanguageChoice()
{
    // The custom-file controls are usable only while the third button is checked.
    m_ui->GroupBoxCustomLanguage->setEnabled(m_ui->RadioGroupSelectLanguage_Item2->isChecked());
}

void LocalePage::ChooseLanguageFile()
{
    const QString path =
        QFileDialog::getOpenFileName(this, ChooserTitle, m_startFolder, FileDialogFilter(ChooserFilter));
    // An empty path means the chooser was cancelled.
    if (!path.isEmpty()) AcceptLanguageFile(path);
}
