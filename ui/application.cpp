/*
 * Sets up the application object with Russian Qt texts and the window icon, and holds the net that
 * turns any exception escaping a handler or event into an error box.
 */
#include "application.h"

#include <QDirIterator>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "calc/errors.h"
#include "messages.h"

namespace {

// Qt's own texts (the fields' context menus, standard buttons) in Russian, like the rest of the
// window, whatever the user's locale.
void LoadRussianQtTexts(QApplication& app) {
    // Parented to the application so it lives as long as the application; if loading fails,
    // nothing is installed and Qt's texts stay in English.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    LoadRussianQtTexts(*this);
    setDesktopFileName(QStringLiteral(APP_ID));
    QIcon icon;
    // Every file in the :/icons resource folder becomes one size of the same icon.
    for (QDirIterator sizes(QStringLiteral(":/icons")); sizes.hasNext();)
        icon.addFile(sizes.next());
    setWindowIcon(icon);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowEscapedException(std::current_exception());
        // The event is reported as unhandled after the box is dismissed.
        return false;
    }
}

void ShowEscapedException(const std::exception_ptr& escaped) {
    try {
        std::rethrow_exception(escaped);
    } catch (const calc::Exception& e) {
        ShowError(e);
    } catch (...) {
        // Any exception other than calc::Exception shows an empty message, to which ErrorText adds
        // no full stop.
        ShowError(calc::Exception(""));
    }
}
