/*
 * Creates the main window and its About box, links them, and runs the event loop inside a last
 * catch; the box is declared after its parent, so it is destroyed first.
 */
#include "ABOUT.h"
#include "Unit1.h"
#include "application.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    try {
        TForm1 form;
        TAboutBox aboutBox(&form);
        form.SetAboutBox(&aboutBox);
        form.show();
        Application::exec();
    } catch (...) {
        ShowEscapedException(std::current_exception());
    }
    return 0;
}
