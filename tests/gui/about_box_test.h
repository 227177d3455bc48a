#pragma once

#include <memory>

#include <QObject>
#include <QUrl>

#include "ui/ABOUT.h"
#include "ui/Unit1.h"

// The About box and the About command, through real key and mouse events.
class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensFromTheContextMenu();
    void opensWithF1();
    void closesWithOkEnterAndTheCloseButtonButNotEscape();
    void textsAndGeometry();
    void linkOpensTheConfiguredAddress();
    void otherSystemCommandsAreLeftAlone();

public slots:
    // Stands in for the desktop's browser.
    void OpenUrl(const QUrl& url) { opened_ << url; }

private:
    std::unique_ptr<TForm1> form_;
    TAboutBox* aboutBox_ = nullptr;
    QList<QUrl> opened_;
};
