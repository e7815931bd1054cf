#include "support/ConfigHomeForWindows.h"
#include "support/PageWalk.h"
#include "support/RecordingQtHost.h"
#include "support/TempDir.h"
#include "overview/FileOverview.h"
#include "shell/MainWindow.h"
#include "program/Program.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <map>
#include <memory>

namespace {

// The Alt key a text's "&" sets, none without one.
QKeySequence Mnemonic(const QString& text)
{
    return QKeySequence::mnemonic(text);
}

// The text a control's mnemonic comes from: buttons, group boxes, and labels that lead to a field.
QString MnemonicText(const QWidget& widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(&widget)) return group->title();
    if (auto* label = qobject_cast<const QLabel*>(&widget); label && label->buddy()) return label->text();
    return {};
}

// The controls that answer each Alt key while the page shows: the menu bar's menus and the
// window's controls on the shown pages and panels. One line per key taken twice.
QStringList CollidingKeys(QMainWindow& window)
{
    std::map<QString, QStringList> owners;
    const auto take = [&owners](const QString& text, const QString& owner) {
        const QKeySequence key = Mnemonic(text);
        if (!key.isEmpty()) owners[key.toString()] << owner;
    };
    for (QAction* menu : window.menuBar()->actions())
        if (menu->isVisible()) take(menu->text(), QStringLiteral("menu ") + menu->text());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !OnShownPanel(*widget, window)) continue;
        take(MnemonicText(*widget), widget->objectName());
    }
    QStringList collisions;
    for (const auto& [key, names] : owners)
        if (names.size() > 1) collisions << key + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    return collisions;
}

// The same for the items of each menu while it is open.
QStringList CollidingMenuKeys(QWidget& window)
{
    QStringList collisions;
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        std::map<QString, QStringList> owners;
        for (QAction* item : menu->actions()) {
            const QKeySequence key = Mnemonic(item->text());
            if (item->isVisible() && !key.isEmpty()) owners[key.toString()] << item->text();
        }
        for (const auto& [key, names] : owners)
            if (names.size() > 1)
                collisions << menu->title() + QStringLiteral(" ") + key + QStringLiteral(": ") +
                                  names.join(QStringLiteral(", "));
    }
    return collisions;
}

} // namespace

class MnemonicsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        UseConfigHomeKeepingLanguage(*m_home);
    }

    void everyAltKeyHasOneControlOnEachPage_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("English") << QByteArray("C.UTF-8");
        QTest::newRow("German") << QByteArray("de_DE.UTF-8");
    }

    void everyAltKeyHasOneControlOnEachPage()
    {
        QFETCH(QByteArray, locale);
        qputenv("LANG", locale);
        RecordingQtHost host;
        Program program(host);
        MainWindow form(program);
        form.show();
        QTRY_VERIFY(form.Icons);
        QCOMPARE(program.Lang.LanguageLoaded, locale.startsWith("de"));

        QStringList collisions;
        ShowEveryPanel(form, [&](int page) {
            for (const QString& line : CollidingKeys(form))
                collisions << QStringLiteral("page %1 %2").arg(page).arg(line);
        });
        collisions.removeDuplicates();
        collisions << CollidingMenuKeys(form);
        QVERIFY2(collisions.isEmpty(), qPrintable(collisions.join(QLatin1Char('\n'))));
    }

    // Enter goes on where Next does: also from a field or a choice, but not past a disabled Next.
    void enterPressesNext()
    {
        qputenv("LANG", "C.UTF-8");
        RecordingQtHost host;
        Program program(host);
        MainWindow form(program);
        form.show();
        QTRY_VERIFY(form.Icons);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* create = form.findChild<QRadioButton*>(QStringLiteral("RadioGroupSelectTask_Item1"));
        create->click();
        create->setFocus();
        QTest::keyClick(create, Qt::Key_Return);
        QCOMPARE(form.CurrentPage(), WizardPage::ChecksumType);
        QTest::keyClick(form.findChild<QRadioButton*>(QStringLiteral("RadioSFV")), Qt::Key_Enter);
        QCOMPARE(form.CurrentPage(), WizardPage::FileOverview);
        // Nothing listed yet: Next is disabled, and so is Enter.
        QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("ButtonNext"))->isEnabled());
        QTest::keyClick(form.findChild<QWidget*>(QStringLiteral("TreeViewFiles")), Qt::Key_Return);
        QCOMPARE(form.CurrentPage(), WizardPage::FileOverview);

        TempDir files;
        files.Write("a.bin", "a");
        form.Overview()->LoadDirectoryForCreate(QString::fromStdString(files.Path()));
        QTest::keyClick(form.findChild<QWidget*>(QStringLiteral("TreeViewFiles")), Qt::Key_Return);
        QCOMPARE(form.CurrentPage(), WizardPage::FileName);
        // Enter in the name field takes the name typed and goes on with it.
        form.findChild<QRadioButton*>(QStringLiteral("RadioGroupSelectFilename_Item2"))->click();
        auto* name = form.findChild<QLineEdit*>(QStringLiteral("CustomEditFileName"));
        name->clear();
        QTest::keyClicks(name, QStringLiteral("typed.sfv"));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(form.CurrentPage(), WizardPage::Summary);
        QVERIFY(std::filesystem::exists(files / "typed.sfv"));
        form.close();
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

QTEST_MAIN(MnemonicsTest)
#include "tst_mnemonics.moc"
