#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box: what the program is for, its version, its author and a link to its web page.
// Created hidden at start-up and shown modally, centred over the main window, each time it is
// asked for. OK, Enter or the title bar's close button close it; Escape does not.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent);

    // Opens the program's web page in the desktop's browser; a failure is not reported.
    void Label1Click();

    QFrame* Panel1;
    QLabel *ProgramIcon, *ProductName, *Version, *Copyright, *Comments, *Label1, *Label2;
    QPushButton* OKButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
