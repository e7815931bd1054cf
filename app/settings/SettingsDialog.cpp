/*
 * Builds the settings dialog from eight pages in NotebookSetup, a navigation tree whose item order
 * matches the page order, and one SettingBindings shared by all pages. Callers use Open, or
 * Prepare followed by exec: texts are applied, the first page is selected and every control is
 * loaded from the program's configuration. accept refuses while the Tags page reports an
 * unacceptable site name. Otherwise StoreControls writes the bound settings, the language, the
 * sound events and the desktop theme name before the dialog closes.
 */
#include "settings/SettingsDialog.h"

#include "icons/IconSets.h"
#include "overview/FilterHelpDialog.h"
#include "program/Program.h"
#include "settings/BadFilePage.h"
#include "settings/BuffersPage.h"
#include "settings/IconsPage.h"
#include "settings/LocalePage.h"
#include "settings/Md5OptionsPage.h"
#include "settings/PreferencesPage.h"
#include "settings/SettingsDialogTexts.h"
#include "settings/SoundPage.h"
#include "settings/TagsPage.h"
#include "ui_SettingsDialog.h"

#include <QPushButton>

namespace {

struct NavigationNode {
    const char* Text;
    int Image; // the slot of the icon set that pictures the page
};
// The order must match the pages added below, because a tree item's index selects the page with
// the same index.
constexpr NavigationNode kNavigation[] = {
    {"Bad File Control", 15}, {"Buffers", 11}, {"Tags", 17}, {"MD5 Options", 20}, {"Locale", 5},
    {"Preferences", 21},      {"Icons", 4},    {"Sound", 7},
};

} // namespace

SettingsDialog::SettingsDialog(Program& program, IconSets& icons, QWidget* parent)
    : QDialog(parent), m_program(program), m_icons(icons), m_ui(std::make_unique<Ui::SettingsDialog>())
{
    m_ui->setupUi(this);
    UiHost& host = program.Host;
    // The pages are made without a parent and are handed to NotebookSetup below.
    m_badFile = new BadFilePage;
    m_buffers = new BuffersPage;
    m_tags = new TagsPage;
    m_md5 = new Md5OptionsPage;
    m_locale = new LocalePage(host);
    m_preferences = new PreferencesPage;
    m_iconsPage = new IconsPage(icons, program.Config, host);
    m_sound = new SoundPage(program.Sounds, host);
    // Page n of the stack pairs with kNavigation[n] and with tree item n.
    for (QWidget* page : std::initializer_list<QWidget*>{m_badFile, m_buffers, m_tags, m_md5, m_locale, m_preferences,
                                                         m_iconsPage, m_sound})
        m_ui->NotebookSetup->addWidget(page);
    for (const NavigationNode& node : kNavigation) new QTreeWidgetItem(m_ui->TreeView1, {QString::fromUtf8(node.Text)});

    // Each page registers its controls here. LoadControls later loads every binding in this
    // registration order.
    m_badFile->Bind(m_bindings);
    m_buffers->Bind(m_bindings);
    m_tags->Bind(m_bindings);
    m_md5->Bind(m_bindings);
    m_locale->Bind(m_bindings);
    m_preferences->Bind(m_bindings);
    m_iconsPage->Bind(m_bindings);
    m_sound->Bind(m_bindings);

    // As the default button, Ok also answers Enter, and that path still goes through the accept
    // override.
    m_ui->BitBtnOk->setDefault(true);
    connect(m_ui->BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A null item leaves the current page as it is.
    connect(m_ui->TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) m_ui->NotebookSetup->setCurrentIndex(m_ui->TreeView1->indexOfTopLevelItem(item));
    });
    // Ok follows the Tags page's site-name check as it changes, and accept checks again before
    // storing anything.
    connect(m_tags, &TagsPage::SiteNameAcceptableChanged, m_ui->BitBtnOk, &QPushButton::setEnabled);
    connect(m_iconsPage, &IconsPage::DebugLogRequested, this, &SettingsDialog::DebugLogRequested);
    connect(m_iconsPage, &IconsPage::ThemeDebugLines, this, &SettingsDialog::ThemeDebugLines);
    // The help dialog is modal and is rebuilt on every request, so it shows the five texts of the
    // messages loaded at that moment.
    connect(m_locale, &LocalePage::EncodingHelpRequested, this, [this] {
        FilterHelpDialog help(this);
        std::vector<std::string> texts;
        for (Msg text : {Msg::Lang_Stri_CharEncoding_Help_1, Msg::Lang_Stri_CharEncoding_Help_2,
                         Msg::Lang_Stri_CharEncoding_Help_3, Msg::Lang_Stri_CharEncoding_Help_4,
                         Msg::Lang_Stri_CharEncoding_Help_5})
            texts.push_back(m_program.Messages.Text(text));
        help.AddParagraphs(texts);
        help.exec();
    });
    // Desktop themes are appended after the built-in sets and System. SetChosen treats any index
    // past System as a theme name.
    m_iconsPage->AddDesktopThemes(icons.Themes.IconThemeList);
}

SettingsDialog::~SettingsDialog() = default;

// The order is: texts, then the first page, then every control loaded from the configuration.
void SettingsDialog::Prepare()
{
    ApplyTexts();
    m_ui->TreeView1->setCurrentItem(m_ui->TreeView1->topLevelItem(0));
    LoadControls();
}

bool SettingsDialog::Open()
{
    Prepare();
    return exec() == QDialog::Accepted;
}

void SettingsDialog::ShowPage(int page)
{
    m_ui->TreeView1->setCurrentItem(m_ui->TreeView1->topLevelItem(page));
}

int SettingsDialog::CurrentPage() const
{
    return m_ui->NotebookSetup->currentIndex();
}

void SettingsDialog::ApplyTexts()
{
    // Without a loaded language file, the form's built-in texts and the default chooser titles and
    // filters stay.
    if (m_program.Lang.LanguageLoaded) {
        ApplySettingsDialogTexts(*this, m_program.Lang);
        std::vector<std::string> names;
        // Collects the numbered encoding item texts. SetEncodingNames renames only as many items
        // as both lists have.
        m_program.Lang.LangList("Setup-Tab#4", "GroupBoxCharacterEncodingItem#", names);
        m_locale->SetEncodingNames(names);
        Language& language = m_program.Lang;
        m_locale->ChooserTitle =
            QString::fromStdString(language.LangText("Setup-Tab#4", "FileNameEditCustom_NLS_File_DialogTitle"));
        m_locale->ChooserFilter =
            QString::fromStdString(language.LangText("Setup-Tab#4", "FileNameEditCustom_NLS_File_Filter"));
        m_iconsPage->ChooserTitle = QString::fromStdString(language.LangText("Setup-Tab#6", "OpenDialogTitle"));
        m_iconsPage->ChooserFilter = QString::fromStdString(language.LangText("Setup-Tab#6", "OpenDialogFilter"));
        m_locale->SetLanguageInfo(QString::fromStdString(m_program.Lang.LangText("Info", "Language") + "\n" +
                                                         m_program.Lang.LangText("Info", "Version")));
    }
}

void SettingsDialog::LoadControls()
{
    // Icons come from the set in use now, not from the one the Icons page samples.
    const ImageList& images = m_icons.CurrentIconList();
    // kNavigation has an entry for every tree item, since the constructor made one item per entry.
    for (int n = 0; n < m_ui->TreeView1->topLevelItemCount(); ++n)
        m_ui->TreeView1->topLevelItem(n)->setIcon(0, images.Icon(kNavigation[n].Image));
    m_ui->BitBtnCancel->setIcon(images.Icon(25));
    m_ui->BitBtnOk->setIcon(images.Icon(14));
    m_locale->SetInfoIcon(images.Icon(27));
    // Every registered binding is loaded, including those the later calls read back.
    for (const SettingBinding& binding : m_bindings.All()) m_bindings.Load(m_program.Config, binding.Id);
    // Runs after loading so the controls that depend on the tag choice match it. Ok is then
    // enabled only for an acceptable site name.
    m_tags->FollowTagChoice();
    m_ui->BitBtnOk->setEnabled(m_tags->SiteNameAcceptable());
    m_locale->LoadLanguage(m_program.Config);
    // Must follow the IconSet binding's load, because it reads ComboBox1's current index.
    m_iconsPage->ShowStoredChoice(m_debugMode);
    m_sound->ShowEvents(images);
}

void SettingsDialog::accept()
{
    // Nothing is stored and the dialog stays open while the site name is not acceptable.
    if (!m_tags->SiteNameAcceptable()) return;
    StoreControls();
    QDialog::accept();
}

void SettingsDialog::StoreControls()
{
    ConfigStore& config = m_program.Config;
    // The choice is compared with the stored one before anything is written, so the restart notice
    // appears only on a real change. No value means no notice and no language change.
    const std::optional<LocalePage::LanguageSetting> language = m_locale->LanguageToStore();
    if (language && language->Choice != StoredNumber(config.Get<LanguageChoice>(Setting::LanguageChoice)))
        m_program.Host.ShowMessage("Changes became active after next time starting the program !");

    const auto store = [&](Setting id) { m_bindings.Store(config, id); };
    // Each of these writes nothing when its control shows no item, which keeps the file's value.
    for (Setting id :
         {Setting::BadFileAction, Setting::TimerBadFileAction, Setting::ReadBufferSize, Setting::CommentDisplay,
          Setting::CompleteTag, Setting::CompleteTagSiteName, Setting::FileSizeLayout, Setting::OfferMd5Layout2,
          Setting::OfferMd5Layout3, Setting::OfferMd5Layout4, Setting::ConfirmCancel})
        store(id);
    if (language) {
        config.Set<std::string>(Setting::LanguageFile, language->File);
        config.Set<LanguageChoice>(Setting::LanguageChoice, static_cast<LanguageChoice>(language->Choice));
    }
    for (Setting id : {Setting::DateFormat, Setting::IconSet, Setting::CharacterEncoding, Setting::AllowImport,
                       Setting::ProgressBarOff, Setting::ProgressBarFix, Setting::LeftPanelOff})
        store(id);
    SoundEvents& sounds = m_program.Sounds;
    // Every sound event's file and enabled flag are written from the shared sound table, indexed
    // by event number.
    for (int n = 0; n < kSoundEventCount; ++n) {
        const SoundEventSetting& event = sounds.SoundEventTable[static_cast<std::size_t>(n)];
        config.Set<std::string>(Setting::SoundEventFile, event.FileName, n);
        config.Set<bool>(Setting::SoundEventEnabled, event.Enabled, n);
    }
    store(Setting::CustomPlayer);
    store(Setting::SoundPlayer);
    // The jobs play through the player chosen here from now on.
    if (const SettingBinding* player = m_bindings.Find(Setting::SoundPlayer); player && ControlText(*player))
        sounds.PlayerIndex = m_sound->ChosenPlayer();
    // ControlText of an edit always gives its text, so the path matches what was just stored.
    sounds.CustomPlayerPath = ControlText(*m_bindings.Find(Setting::CustomPlayer)).value_or("");
    // An empty name means no combo item was current, and the stored desktop theme name is then
    // kept.
    const std::string setName = m_iconsPage->ChosenSetName();
    if (!setName.empty()) config.Set<std::string>(Setting::DesktopIconTheme, setName);
    store(Setting::NotificationsOff);
}
