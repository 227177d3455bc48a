/*
 * Declares the main-window test. init builds, shows and activates a fresh TForm1 before each test
 * slot, and cleanup destroys it and restores the system locale. Each _data slot supplies the rows
 * that its same-named test runs once per row.
 */
#pragma once

#include <memory>

#include <QObject>

#include "ui/Unit1.h"

// The main window driven through real key and mouse events.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsWithItsDesignedTexts();
    void captionsFitAndNothingOverlaps();
    void keyFilter_data();
    void keyFilter();
    void keyboardEditingCommandsAreCancelled();
    void contextMenuPasteIsNotFiltered();
    void countField();
    void calculateReadsTheCorrectedCount();
    void workedExamples_data();
    void workedExamples();
    void noticeLeavesTheResults();
    void errorLeavesTheResults();
    void hugePasteEndsInAnErrorBox();
    void keyboardAlone();
    void accessibleNamesAndDescriptions();

private:
    std::unique_ptr<TForm1> form_;
};
