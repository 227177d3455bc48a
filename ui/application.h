#pragma once

#include <exception>

#include <QApplication>

// The program's application object. Exceptions never unwind through Qt's own frames: handlers
// are connected through Guarded(), and notify() is the last net for anything else.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows whatever a handler let escape in the error box, and returns.
void ShowEscapedException(const std::exception_ptr& escaped);

// Wraps a handler for connect(), dropping the signal's arguments: an exception it throws is shown
// in the error box and the event loop goes on.
template <class Handler> auto Guarded(Handler handler) {
    return [handler](auto&&...) {
        try {
            handler();
        } catch (...) {
            ShowEscapedException(std::current_exception());
        }
    };
}
