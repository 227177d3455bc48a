/*
 * Reads the message box an action opens. A zero-delay timer fires inside the box's modal loop,
 * copies its title, text, icon, modality and button captions, then clicks its first button. If no
 * box opens, events are processed until that timer has run.
 */
#include "message_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

SeenBox CatchMessageBox(const std::function<void()>& action) {
    SeenBox seen;
    bool looked = false;
    // Runs inside the box's own modal loop, once the box is up.
    QTimer::singleShot(0, [&] {
        looked = true;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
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
    action();
    while (!looked)
        QCoreApplication::processEvents();
    return seen;
}
