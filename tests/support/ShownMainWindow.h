#pragma once

#include "support/RecordingQtHost.h"
#include "support/TempDir.h"
#include "shell/MainWindow.h"
#include "wizard/WizardPages.h"
#include "program/Program.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <string>

// CRC-32 of "a".
inline const std::string kCrcA = "E8B7BE43";

inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The main window of a program of its own, with a test folder, and the ways a test reaches its
// widgets. A fixture writes its files first, then calls Show.
struct ShownMainWindow {
    ShownMainWindow() : form(program) {}

    void Show()
    {
        form.show();
        // The start-up runs from a posted call.
        QCoreApplication::sendPostedEvents();
    }

    template <typename T> T* Find(const char* name) { return form.findChild<T*>(QString::fromLatin1(name)); }
    QString Text(const char* name) { return Find<QLabel>(name)->text(); }
    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }
    WizardPage Page() const { return form.CurrentPage(); }
    bool NextEnabled() { return Find<QPushButton>("ButtonNext")->isEnabled(); }

    TempDir files;
    RecordingQtHost host;
    Program program{host};
    MainWindow form;
};
