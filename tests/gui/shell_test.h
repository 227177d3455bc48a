#pragma once

#include <QObject>

// The application's message display and the error net around the event loop.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void errorTextAddsAFullStop();
    void noticeBox();
    void errorBox();
    void otherExceptionsShowAnEmptyBox();
    void exceptionsOutsideHandlersAreCaughtByTheLoop();
    void decimalSeparatorFollowsTheLocale();
};
