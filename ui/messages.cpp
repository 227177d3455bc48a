/*
 * Shows plain-text notices and errors in modal boxes titled with the executable's name, and ends
 * error messages with a full stop.
 */
#include "messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

QString ApplicationTitle() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

namespace {

void ShowMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* owner) {
    // Plain text keeps a '<' in a message from being read as markup; a custom "OK" is used instead
    // of a standard button, whose caption the installed translation would change.
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void ShowNotice(const QString& text) {
    ShowMessageBox(QMessageBox::NoIcon, text, nullptr);
}

std::string ErrorText(std::string message) {
    // "Bad value" becomes "Bad value."; "Done!" stays as it is, because '!' sorts below '.'; an
    // empty message stays empty. The unsigned cast makes a final non-ASCII UTF-8 byte count as
    // above '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

void ShowError(const calc::Exception& error) {
    ShowMessageBox(QMessageBox::Critical, QString::fromStdString(ErrorText(error.Message())),
                   QApplication::activeWindow());
}
