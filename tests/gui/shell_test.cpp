/*
 * Tests the application shell apart from the form. ErrorText adds a full stop to some messages,
 * and ShowNotice and ShowError are read through CatchMessageBox. An exception escaping a Guarded
 * handler, or one raised during event delivery, ends in a critical box, and DecimalSeparator
 * follows the default locale.
 */
#include "shell_test.h"

#include <stdexcept>

#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "modal.h"
#include "ui/application.h"
#include "ui/decimal_separator.h"
#include "ui/messages.h"

// Some tests change the default locale, so it is reset after each one.
void ShellTest::cleanup() {
    QLocale::setDefault(QLocale::system());
}

void ShellTest::errorTextAddsAFullStop() {
    // A full stop is added when the message ends in a letter or '/'. None is added after '.', '!',
    // a blank, a comma or a closing quote, nor to an empty message.
    const struct {
        std::string message, shown;
    } rows[] = {
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"Ends in a stop.", "Ends in a stop."},
        {"", ""},
        {"Exclaims!", "Exclaims!"},
        {"Trailing blank ", "Trailing blank "},
        {"Comma,", "Comma,"},
        {"Slash/", "Slash/."},
        {"'Ом'", "'Ом'"}, // a closing quote is below '.'
        {"'Ом", "'Ом."},
        {"Ом", "Ом."},
    };
    for (const auto& row : rows)
        QCOMPARE(QString::fromStdString(ErrorText(row.message)), QString::fromStdString(row.shown));
}

void ShellTest::noticeBox() {
    // The notice is application modal and titled "gui_tests", showing its text unchanged, with no
    // icon and a single OK button.
    const SeenBox seen = CatchMessageBox([] { ShowNotice(QStringLiteral("Первая\nвторая")); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("gui_tests"));
    QCOMPARE(seen.text, QStringLiteral("Первая\nвторая"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(seen.modality, Qt::ApplicationModal);
}

void ShellTest::errorBox() {
    // The box text is the exception's message with the full stop that ErrorText adds.
    const SeenBox seen = CatchMessageBox([] { ShowError(calc::EOverflow()); });
    QCOMPARE(seen.title, ApplicationTitle());
    QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(seen.modality, Qt::ApplicationModal);
}

void ShellTest::otherExceptionsShowAnEmptyBox() {
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked,
                     Guarded([] { throw std::runtime_error("not one of ours"); }));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    const SeenBox seen = CatchMessageBox([&] { QTest::mouseClick(&button, Qt::LeftButton); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QString());
    QCOMPARE(seen.icon, QMessageBox::Critical);
}

namespace {

// Throws from inside event delivery, where no handler wrapper stands.
class ThrowingFilter : public QObject {
protected:
    // Only a mouse press throws; every other event passes on to the button.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            throw calc::EConvertError("'x' is not a valid integer value");
        return false;
    }
};

} // namespace

void ShellTest::exceptionsOutsideHandlersAreCaughtByTheLoop() {
    QPushButton button;
    ThrowingFilter filter;
    button.installEventFilter(&filter);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    const SeenBox seen = CatchMessageBox([&] { QTest::mouseClick(&button, Qt::LeftButton); });
    // The exception thrown by the filter during the click is caught by the event loop and shown
    // with a full stop added.
    QCOMPARE(seen.text, QStringLiteral("'x' is not a valid integer value."));
}

void ShellTest::decimalSeparatorFollowsTheLocale() {
    // Russian and German use ',' and US English uses '.'.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(DecimalSeparator(), ',');
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(DecimalSeparator(), '.');
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(DecimalSeparator(), ',');
    // Not a single ASCII character: the full stop stands in.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    QVERIFY(QLocale().decimalPoint() != QStringLiteral("."));
    QCOMPARE(DecimalSeparator(), '.');
}
