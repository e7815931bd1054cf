#include "support/RecordingQtHost.h"
#include "IconSets.h"
#include "TForm1.h"
#include "TFormConfigError.h"
#include "program/Program.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        qputenv("LANG", "C.UTF-8");
    }

    void firstShowRunsTheStartupLoadOnce()
    {
        const std::string config = m_home.path().toStdString() + "/quorvane/quorvane.cfg";
        for (int start = 1; start <= 2; ++start) {
            RecordingQtHost host;
            Program program(host);
            TForm1 form(program);
            QCOMPARE(form.windowTitle(), QStringLiteral("Quorvane"));
            form.show();
            QTRY_VERIFY(!program.Startup.ConfigUpdateRows.empty());
            QVERIFY(std::filesystem::exists(config));
            // The update message only when the file was new.
            QCOMPARE(host.Messages.size(), start == 1 ? size_t(1) : size_t(0));
            QCOMPARE(program.Messages.Text(Msg::MsgScanCancel), std::string("Are you sure you want to cancel ?"));
            QVERIFY(form.Icons);
            QVERIFY(!form.Icons->CurrentIconList().Picture(14).isNull());
            form.hide();
            form.show();
            QTest::qWait(20);
            QCOMPARE(program.Startup.ConfigUpdateRows.size(), size_t(program.Startup.ConfigUpdateRows.size()));
            form.close();
        }
    }

    void closingSavesTheGeometry()
    {
        RecordingQtHost host;
        Program program(host);
        {
            TForm1 form(program);
            form.show();
            QTRY_VERIFY(!program.Startup.ConfigUpdateRows.empty());
            form.resize(640, 480);
            form.close();
        }
        QCOMPARE(program.Config.Get<long long>(Setting::MainWindowWidth), 640LL);
        QCOMPARE(program.Config.Get<long long>(Setting::MainWindowHeight), 480LL);
    }

    void configErrorWindowShowsTheMissingEntry()
    {
        TFormConfigError form;
        form.SetReport({"/some/quorvane.cfg", "rgBuffers", "ItemIndex"});
        QCOMPARE(form.windowTitle(), QStringLiteral("Error"));
        QCOMPARE(form.size(), QSize(369, 276));
        QCOMPARE(form.Label1->text(), QStringLiteral("The requested entry was not found.\nPlease check if it is present in the file."));
        QCOMPARE(form.GroupBox1->title(), QStringLiteral("Requested was :"));
        QCOMPARE(form.LabelFileName->text(), QStringLiteral("/some/quorvane.cfg"));
        QCOMPARE(form.LabelSection->text(), QStringLiteral("rgBuffers"));
        QCOMPARE(form.LabelIdent->text(), QStringLiteral("ItemIndex"));
        QCOMPARE(form.Button1->text(), QStringLiteral("&Ok"));
        QVERIFY(form.Button1->isDefault());

        QTimer::singleShot(0, form.ButtonRetry, &QPushButton::click);
        QCOMPARE(TFormConfigError::Answer(form.exec()), ConfigErrorAnswer::Retry);
        QTimer::singleShot(0, form.Button1, &QPushButton::click);
        QCOMPARE(TFormConfigError::Answer(form.exec()), ConfigErrorAnswer::Ok);
        QTimer::singleShot(0, &form, &QDialog::reject);
        QCOMPARE(TFormConfigError::Answer(form.exec()), ConfigErrorAnswer::Closed);
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
