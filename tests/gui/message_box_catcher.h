#pragma once

#include <functional>

#include <QMessageBox>
#include <QString>
#include <QStringList>

// What a message box showed before the test closed it with a real click on its button.
struct SeenBox {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

// Runs `action`, which may open a modal message box; the box is read and dismissed by clicking
// its first button, and what it showed is returned.
SeenBox CatchMessageBox(const std::function<void()>& action);
