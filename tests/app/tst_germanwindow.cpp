#include "support/ConfigHomeForWindows.h"
#include "support/AnswerModal.h"
#include "support/LanguageHost.h"
#include "support/TempDir.h"
#include "dialogs/ConfigErrorWindow.h"
#include "dialogs/ErrorDialog.h"
#include "overview/FileOverview.h"
#include "overview/FilterHelpDialog.h"
#include "icons/ImageList.h"
#include "shell/MainWindow.h"
#include "dialogs/PermissionProblemsWindow.h"
#include "overview/PropertiesDialog.h"
#include "overview/SkipListDialog.h"
#include "program/Program.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Texts that read the same in both languages: names, kinds of file and short words.
const QStringList kSameInBothLanguages = {
    QStringLiteral("OK"),          QStringLiteral("Ok"),       QStringLiteral("SFV"),  QStringLiteral("MD5"),
    QStringLiteral("md5sum.txt"),  QStringLiteral("NewFile"),  QStringLiteral("Name"), QStringLiteral("Status"),
    QStringLiteral("Information"), QStringLiteral("Quorvane"), QStringLiteral("i"),    QStringLiteral("Info"),
    QStringLiteral("a.bin"),       QStringLiteral("b.bin"),
};

// A text as compared: without its mnemonic mark, blanks at the ends and a field's colon.
QString Plain(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text.trimmed();
}

// Every text below `root` a person reads or a screen reader speaks, each with where it sits.
using ShownTexts = std::multimap<QString, QString>;

void Add(ShownTexts& texts, const QString& text, const QString& where)
{
    const QString plain = Plain(text);
    // Numbers, sizes, paths and the like are no words of a language.
    if (!plain.startsWith(QLatin1Char('/')) && plain.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
        texts.emplace(plain, where);
}

void CollectTexts(QWidget& root, ShownTexts& texts)
{
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        // Windows of their own are looked at when they show.
        if (widget->window() != root.window()) continue;
        const QString name = widget->objectName();
        // The debug menu and its window are for the developer, who reads English.
        if (name.startsWith(QLatin1String("MenuItemDebug"))) continue;
        // Qt names a tab bar's scroll buttons once, as it makes them, before the language is
        // known; they show only when the tabs do not fit.
        if (name == QLatin1String("ScrollLeftButton") || name == QLatin1String("ScrollRightButton")) continue;
        if (widget->isWindow()) Add(texts, widget->windowTitle(), name + QStringLiteral(" title"));
        Add(texts, widget->toolTip(), name + QStringLiteral(" hint"));
        Add(texts, widget->accessibleName(), name + QStringLiteral(" accessible name"));
        Add(texts, widget->accessibleDescription(), name + QStringLiteral(" accessible description"));
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) Add(texts, button->text(), name);
        if (auto* label = qobject_cast<QLabel*>(widget)) Add(texts, label->text(), name);
        if (auto* group = qobject_cast<QGroupBox*>(widget)) Add(texts, group->title(), name);
        if (auto* menu = qobject_cast<QMenu*>(widget)) Add(texts, menu->title(), name);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) Add(texts, edit->placeholderText(), name);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int item = 0; item < combo->count(); ++item) Add(texts, combo->itemText(item), name);
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab) Add(texts, tabs->tabText(tab), name);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                Add(texts, view->model()->headerData(column, Qt::Horizontal).toString(), name + " column");
        }
    }
    for (QAction* action : root.findChildren<QAction*>()) {
        const bool debug = action->menu() && action->menu()->objectName().startsWith(QLatin1String("MenuItemDebug"));
        if (debug || action->objectName().startsWith(QLatin1String("MenuItemDebug"))) continue;
        Add(texts, action->text(), action->objectName());
        Add(texts, action->toolTip(), action->objectName() + QStringLiteral(" hint"));
    }
}

// A shown main window in the language of `locale`, walked through its pages and dialogs.
struct WalkedWindow {
    explicit WalkedWindow(const char* locale)
    {
        qputenv("LANG", locale);
        files.Write("a.bin", "a");
        files.Write("b.bin", "bb");
        files.Write("list.sfv", "a.bin E8B7BE43\r\nb.bin 00000000\r\n");
        form = std::make_unique<MainWindow>(program);
        host.SetParentWindow(form.get());
        host.SetLanguage(&program.Lang);
        form->show();
        QTRY_VERIFY_WITH_TIMEOUT(form->Icons, 5000);
    }

    template <typename T> T* Find(const char* name) { return form->findChild<T*>(QString::fromLatin1(name)); }
    void Next() { Find<QPushButton>("ButtonNext")->click(); }
    void Collect() { CollectTexts(*form, texts); }
    void CollectDialog(QWidget& dialog)
    {
        dialog.show();
        CollectTexts(dialog, texts);
        dialog.hide();
    }

    // The verify road, the create road and the Tools pages, then every window of its own.
    void Walk()
    {
        Collect();
        Find<QRadioButton>("RadioGroupSelectTask_Item0")->click();
        Next();
        form->Overview()->LoadChecksumFileForVerify(QString::fromStdString(files / "list.sfv"));
        Collect();
        Next();
        Collect();
        Next();
        Collect();
        const QAbstractItemModel* results = Find<QAbstractItemView>("ListViewChecksum")->model();
        sizeShown = results->index(0, 1).data().toString();
        Find<QPushButton>("ButtonTaskCompleteOk")->click();

        Find<QRadioButton>("RadioGroupSelectTask_Item1")->click();
        Next();
        Collect();
        Next();
        Collect();
        form->Overview()->LoadDirectoryForCreate(QString::fromStdString(files.Path()));
        Collect();
        Next();
        Collect();
        Find<QPushButton>("ButtonTaskCompleteOk")->click();
        Find<QAction>("SubMenuItemTools")->trigger();
        Collect();

        // The windows that apply their texts as they show.
        for (QWidget* window : form->findChildren<QWidget*>())
            if (window->isWindow() && !qobject_cast<QMenu*>(window)) CollectDialog(*window);
        ImageList images;
        PropertiesDialog properties(program, &images, form.get());
        for (const bool missing : {false, true}) {
            JobEntry entry;
            entry.Name = "a.bin";
            entry.FilePath = files.Path() + "/";
            entry.FileMissing = missing;
            AnswerModal([this](QWidget* dialog) {
                CollectTexts(*dialog, texts);
                qobject_cast<QDialog*>(dialog)->reject();
            });
            properties.ShowNodeProperties(entry);
        }
        for (const SkipListKind kind : {SkipListKind::Directories, SkipListKind::Files}) {
            SkipListDialog list(program, kind, form.get());
            AnswerModal([this](QWidget* dialog) {
                CollectTexts(*dialog, texts);
                qobject_cast<QDialog*>(dialog)->reject();
            });
            list.Run();
        }
        FilterHelpDialog help(form.get());
        CollectDialog(help);
        PermissionProblemsWindow permissions(program, form.get());
        CollectDialog(permissions);
        ErrorDialog error(form.get());
        error.Fill({"", "a.bin", "", ""}, &program.Lang, &images);
        CollectDialog(error);
        // Qt's own dialogs: a file chooser as the window opens it.
        QFileDialog chooser(form.get());
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        CollectDialog(chooser);
    }

    TempDir files;
    LanguageHost host;
    Program program{host};
    std::unique_ptr<MainWindow> form;
    ShownTexts texts;
    QString sizeShown; // of the first file the verify listed
};

// Notes the caption of the Next button whenever a message shows.
class MessageWatchHost : public RecordingQtHost {
public:
    void ShowMessage(const std::string& text) override
    {
        RecordingQtHost::ShowMessage(text);
        NextAtMessage << Window->findChild<QPushButton*>(QStringLiteral("ButtonNext"))->text();
    }
    QWidget* Window = nullptr;
    QStringList NextAtMessage;
};

} // namespace

class GermanWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHomeKeepingLanguage(*m_home);
    }

    // On a German desktop no English text is left in the window, its dialogs or Qt's own.
    void germanWindowShowsNoEnglishText()
    {
        QStringList english;
        {
            WalkedWindow built("C.UTF-8");
            built.Walk();
            QVERIFY(!built.program.Lang.LanguageLoaded);
            QCOMPARE(built.sizeShown, QStringLiteral("    0.0 Byte"));
            for (const auto& [text, where] : built.texts) english << text;
        }
        QVERIFY(english.contains(QStringLiteral("Load a checksum file")));
        english.removeDuplicates();

        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        WalkedWindow german("de_DE.UTF-8");
        german.Walk();
        QVERIFY(german.program.Lang.LanguageLoaded);
        QVERIFY(german.host.MissingKeys.empty());
        QCOMPARE(german.sizeShown, QStringLiteral("    0,0 Byte"));
        QStringList left;
        for (const auto& [text, where] : german.texts)
            if (english.contains(text) && !kSameInBothLanguages.contains(text))
                left << where + QStringLiteral(": ") + text;
        left.removeDuplicates();
        for (const QString& line : left) qWarning().noquote() << line;
        QVERIFY2(left.isEmpty(), "English texts are left in the German window");
    }

    // The first start's message about the new configuration sits on a window in its language.
    void firstStartMessageSitsOnAGermanWindow()
    {
        qputenv("LANG", "de_DE.UTF-8");
        MessageWatchHost host;
        Program program(host);
        MainWindow form(program);
        host.Window = &form;
        form.show();
        QTRY_VERIFY(form.Icons);
        QCOMPARE(host.NextAtMessage, QStringList{QStringLiteral("&Weiter")});
    }

    // The error box is captioned in the window's language.
    void errorBoxCaptionFollowsTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English") << QByteArray("C.UTF-8") << QStringLiteral("Error");
        QTest::newRow("German") << QByteArray("de_DE.UTF-8") << QStringLiteral("Fehler");
    }

    void errorBoxCaptionFollowsTheLanguage()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, caption);
        qputenv("LANG", locale);
        QtUiHost host;
        Program program(host);
        host.SetLanguage(&program.Lang);
        // The first start tells about the new configuration file.
        AnswerModal([](QWidget* box) { qobject_cast<QDialog*>(box)->accept(); });
        LoadSettingsAtStartup(program.Config, program.Lang, program.Startup);
        QStringList captions;
        for (int box = 0; box < 2; ++box) {
            AnswerModal([&captions](QWidget* shown) {
                captions << shown->windowTitle();
                qobject_cast<QDialog*>(shown)->reject();
            });
            if (box == 0) host.ShowError("text");
            else host.AskRetryCancel("text");
        }
        QCOMPARE(captions, QStringList({caption, caption}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

QTEST_MAIN(GermanWindowTest)
#include "tst_germanwindow.moc"
