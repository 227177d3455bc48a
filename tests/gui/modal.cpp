/*
 * Runs an action while two local timers watch it. A zero-interval poll hands the first active
 * modal widget to `inside`, and a three-second single shot closes any open popup and rejects any
 * modal dialog still open. CatchMessageBox builds on this to read a message box and click its
 * first button.
 */
#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

void WithModalDialog(const std::function<void()>& action,
                     const std::function<void(QWidget*)>& inside) {
    bool looked = false;
    // Polls from inside whatever loop the action runs (a menu's, then the dialog's own).
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        poll.stop();
        looked = true;
        inside(dialog);
    });
    // Ends a test that would otherwise hang in a dialog or menu nobody closes.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    safety.start(3000);
    poll.start();
    action();
    poll.stop();
    // When the action returned without any dialog, `inside` still runs, with nullptr, so
    // CatchMessageBox returns shown false.
    if (!looked)
        inside(nullptr);
}

SeenBox CatchMessageBox(const std::function<void()>& action) {
    SeenBox seen;
    WithModalDialog(action, [&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
            return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.modality = box->windowModality();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    });
    return seen;
}
