#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal window with `answer`, which gets the window, as soon as one shows.
inline void AnswerModal(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// Answers the next modal window, a file chooser, by cancelling it; `openedIn` gets the folder it
// opened in (nothing when the window was no file chooser).
inline void CancelNextChooser(QString& openedIn)
{
    AnswerModal([&openedIn](QWidget* modal) {
        if (auto* chooser = qobject_cast<QFileDialog*>(modal)) openedIn = chooser->directory().absolutePath();
        QMetaObject::invokeMethod(modal, "reject");
    });
}
