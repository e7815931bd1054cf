#include "overview/FilterHelpDialog.h"
#include "icons/ImageList.h"
#include "shell/MainWindow.h"
#include "overview/PropertiesDialog.h"
#include "overview/SkipListDialog.h"
#include "program/Program.h"
#include "support/ConfigHomeForWindows.h"
#include "support/RecordingQtHost.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a screen reader would call the widget, empty when it has no name.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Widgets a person reads or uses: buttons, fields, lists, bars and pictures.
bool NeedsAName(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().isEmpty() && !label->pixmap().isNull();
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
           qobject_cast<QProgressBar*>(widget) || qobject_cast<QLineEdit*>(widget) ||
           qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QPlainTextEdit*>(widget);
}

// The controls below `window` that a screen reader could not name.
QStringList NamelessControls(QWidget& window)
{
    QStringList nameless;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // The views' own scroll bars and header parts are named by Qt.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (!NeedsAName(widget) || !AccessibleName(widget).trimmed().isEmpty()) continue;
        nameless << widget->objectName();
    }
    return nameless;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        UseConfigHome(m_home);
    }

    void everyControlOfEveryPageHasAName()
    {
        RecordingQtHost host;
        Program program(host);
        MainWindow window(program);
        window.show();
        QTRY_VERIFY(window.Icons);
        // A field without label or name is what the walk must find.
        auto* probe = new QLineEdit(window.findChild<QStackedWidget*>("Notebook1"));
        probe->setObjectName(QStringLiteral("NamelessProbe"));
        const QStringList nameless = NamelessControls(window);
        QVERIFY2(nameless == QStringList{QStringLiteral("NamelessProbe")}, qPrintable(nameless.join(", ")));
    }

    void everyControlOfTheDialogsHasAName()
    {
        RecordingQtHost host;
        Program program(host);
        ImageList images;
        PropertiesDialog properties(program, &images);
        SkipListDialog directories(program, SkipListKind::Directories);
        SkipListDialog files(program, SkipListKind::Files);
        FilterHelpDialog help;
        for (QWidget* dialog : std::initializer_list<QWidget*>{&properties, &directories, &files, &help}) {
            const QStringList nameless = NamelessControls(*dialog);
            QVERIFY2(nameless.isEmpty(), qPrintable(dialog->objectName() + ": " + nameless.join(", ")));
        }
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
