// The GUI tests run inside the program's own application object, so the error display and Qt's
// Russian texts are those the user gets.
#include <QTest>

#include "about_box_test.h"
#include "main_window_test.h"
#include "shell_test.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    int failures = 0;
    {
        ShellTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        MainWindowTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        AboutBoxTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
