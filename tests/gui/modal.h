#pragma once

#include <functional>

#include <QMessageBox>
#include <QString>
#include <QStringList>

// Runs `action`, which may open a modal dialog. Once the dialog is up, `inside` runs with it and
// must close it; `inside` gets nullptr when no dialog opened. A dialog or menu still open after
// three seconds is closed, so a failing test ends instead of hanging.
void WithModalDialog(const std::function<void()>& action,
                     const std::function<void(QWidget*)>& inside);

// What a message box showed before the test closed it with a real click on its button.
struct SeenBox {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

SeenBox CatchMessageBox(const std::function<void()>& action);
