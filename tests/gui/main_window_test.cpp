/*
 * Drives the main window, which takes a supply voltage, LED voltage, current, LED count and
 * wiring, through simulated clicks and key presses, checking its captions, layout, input filters,
 * count field, results and message boxes. init gives each test a new form with '.' as the decimal
 * separator and an empty clipboard. UseSeparator switches the default locale when a row needs ',',
 * and Localized rewrites the '.'-written rows to match. Values go in through TypeOver and Enter
 * and come back through Results, while ClickCalculate wraps the Calculate click in CatchMessageBox
 * so any box it raises is read and closed instead of blocking the test.
 */
#include "main_window_test.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "layout_check.h"
#include "modal.h"
#include "ui/Unit1.h"
#include "ui/count_spin_edit.h"

namespace {

// Picks a locale whose decimal point is the given character: Russian for ',' and US English for
// anything else. Tests call it before typing, so the filtered keys and the expected texts use the
// same separator.
void UseSeparator(QChar separator) {
    QLocale::setDefault(separator == u',' ? QLocale(QLocale::Russian, QLocale::Russia)
                                          : QLocale(QLocale::English, QLocale::UnitedStates));
}

// Rows are written with '.' for the separator.
QString Localized(QString text) {
    // Reads the current default locale, so call it after UseSeparator; under the Russian locale
    // "0.120" becomes "0,120".
    return text.replace(u'.', QLocale().decimalPoint());
}

// Clicks into a field, selects its text with the keyboard and types over it.
void TypeOver(QWidget* field, const QString& text) {
    // The click gives the field focus, so the key clicks below reach it.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_Home);
    // Home then Shift+End selects the whole text, so the typing below replaces it instead of
    // inserting into it. An empty text can't be typed, so Backspace deletes the selection instead.
    QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// Items are found by object name; Enter clicks index 1 for series wiring and index 0 otherwise.
QRadioButton* WiringItem(TForm1& form, int index) {
    return form.RadioGroup1->findChild<QRadioButton*>(
        QStringLiteral("RadioGroup1Item%1").arg(index));
}

// One set of typed values, with decimals written using '.'; series chooses which wiring item Enter
// clicks.
struct Inputs {
    QString supply, ledVoltage, current, count;
    bool series;
};

// Fills the fields in screen order and clicks the wiring item last; the count is a whole number,
// so it is typed without localizing.
void Enter(TForm1& form, const Inputs& in) {
    TypeOver(form.Edit1, Localized(in.supply));
    TypeOver(form.Edit2, Localized(in.ledVoltage));
    TypeOver(form.Edit3, Localized(in.current));
    TypeOver(form.CSpinEdit1, in.count);
    QTest::mouseClick(WiringItem(form, in.series ? 1 : 0), Qt::LeftButton);
}

// The returned SeenBox has shown false when the click raised no box.
SeenBox ClickCalculate(TForm1& form) {
    return CatchMessageBox([&] { QTest::mouseClick(form.Button1, Qt::LeftButton); });
}

// Six texts in the order workedExamples builds: the four result fields, then the two unit labels.
QStringList Results(const TForm1& form) {
    return {form.Edit4->text(), form.Edit5->text(),   form.Edit6->text(),
            form.Edit7->text(), form.Label11->text(), form.Label12->text()};
}

// Opens the field's context menu with a right click and picks its paste entry with the mouse. The
// click goes to the window, as the window system delivers it, so Qt makes the context menu event.
QString PasteFromContextMenu(QLineEdit* field) {
    // The right click lands at the field's centre, mapped into window coordinates.
    QWidget* window = field->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      field->mapTo(window, field->rect().center()));
    // While the menu is open it is the active popup; if none opened, the empty caption tells the
    // caller nothing was pasted.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    // The entry is known by the shortcut it shows, whatever the language of its caption.
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    // The shortcut is the part of an action's text after the tab, e.g. "&Paste\tCtrl+V" gives
    // "Ctrl+V"; if several actions match, the last one is used.
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 1) == shortcut)
            paste = action;
    const QString caption = paste ? paste->text() : QString();
    // Without a paste entry nothing is clicked, and the empty caption is returned.
    if (paste)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    return caption;
}

} // namespace

// Runs before each test. It sets the '.' separator, empties the clipboard so no test sees text
// another one left there, and shows and activates a fresh form. The wait ensures that the key
// events sent next reach the window.
void MainWindowTest::init() {
    UseSeparator(u'.');
    QApplication::clipboard()->clear();
    form_ = std::make_unique<TForm1>();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Destroys the form before restoring the system locale, so the next test starts only from init's
// state.
void MainWindowTest::cleanup() {
    form_.reset();
    QLocale::setDefault(QLocale::system());
}

// Checks the form as built, before any input: its size of 395×363, a minimize button but no
// maximize button, every edit showing "0", the four result fields read-only, a count of 1, the
// first wiring item checked, and the designed captions and tool tips word for word.
void MainWindowTest::startsWithItsDesignedTexts() {
    TForm1& f = *form_;
    QCOMPARE(f.windowTitle(), QStringLiteral("Расчет сопротивления резистора"));
    QCOMPARE(f.size(), QSize(395, 363));
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    for (QLineEdit* edit : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7})
        QCOMPARE(edit->text(), QStringLiteral("0"));
    for (QLineEdit* edit : {f.Edit4, f.Edit5, f.Edit6, f.Edit7})
        QVERIFY(edit->isReadOnly());
    QCOMPARE(f.CSpinEdit1->text(), QStringLiteral("1"));
    QVERIFY(WiringItem(f, 0)->isChecked());
    QCOMPARE(WiringItem(f, 0)->text(), QStringLiteral("Паралельное соединение"));
    QCOMPARE(WiringItem(f, 1)->text(), QStringLiteral("Последовательное соединение"));
    QCOMPARE(f.Button1->text(), QStringLiteral("Вычислить"));
    QCOMPARE(f.Label15->text(), QStringLiteral("Количество  светодиодов"));
    QCOMPARE(f.Label3->text(), QStringLiteral("Ток, потребляемый  светодиодом:"));
    QCOMPARE(f.GroupBox1->title(), QStringLiteral("Дано:"));
    QCOMPARE(f.GroupBox2->title(), QStringLiteral("Результат:"));
    QCOMPARE(f.Label11->text(), QStringLiteral("Ом"));
    QCOMPARE(f.Button1->toolTip(), QStringLiteral("Догадайтесь сами:)"));
    QCOMPARE(f.CSpinEdit1->toolTip(), QStringLiteral("Введите количесво сведодиодов (от 1 до 99)"));
    QCOMPARE(f.RadioGroup1->toolTip(), QStringLiteral("Выбирите тип соединения светодиодов"));
    QCOMPARE(f.Edit5->toolTip(), QStringLiteral("Ближайшее стандартное значение"));
}

void MainWindowTest::captionsFitAndNothingOverlaps() {
    const auto labels = form_->findChildren<QLabel*>();
    // Exactly 15 labels are expected, so adding or removing a label fails here.
    QCOMPARE(labels.size(), 15);
    for (QLabel* label : labels) {
        const QString name = label->objectName();
        // A wrapping label fits when the height it needs at its current width is within its
        // height; any other label needs its preferred width.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
        else
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
        // Each label must also lie wholly inside its parent's rectangle.
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(name));
    }
    // Siblings in each container keep apart.
    for (const QWidget* parent :
         {static_cast<QWidget*>(form_.get()), static_cast<QWidget*>(form_->GroupBox1),
          static_cast<QWidget*>(form_->GroupBox2)})
        QCOMPARE(OverlappingChildren(parent), QStringList());
    const QFontMetrics button(form_->Button1->font());
    // The button's caption must leave more than 8 pixels of the button's width to spare.
    QVERIFY(button.horizontalAdvance(form_->Button1->text()) < form_->Button1->width() - 8);
    // Both wiring items must be at least as wide as their size hints.
    for (int i = 0; i < 2; ++i) {
        QRadioButton* item = WiringItem(*form_, i);
        QVERIFY(item->sizeHint().width() <= item->width());
    }
}

// Each row is added once per separator, with the separator named in the row title. "before" is the
// text that is selected when "typed" is entered, and "after" is the text expected.
void MainWindowTest::keyFilter_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    for (const QChar sep : {u',', u'.'}) {
        const QString s(sep);
        const char* locale = sep == u',' ? "comma" : "full stop";
        // Under ',' "1,5." gives "1,5": the comma is kept as the separator, and the full stop
        // would be a second one, so it is dropped.
        QTest::addRow("%s: second separator cancelled", locale) << sep << ""
                                                                << "1,5."
                                                                << "1" + s + "5";
        QTest::addRow("%s: full stop becomes the separator", locale) << sep << ""
                                                                     << "12."
                                                                     << "12" + s;
        QTest::addRow("%s: comma becomes the separator", locale) << sep << ""
                                                                 << "3,3"
                                                                 << "3" + s + "3";
        // Only digits get through: "1a-+ e2" leaves "12".
        QTest::addRow("%s: letters, signs and blanks cancelled", locale) << sep << ""
                                                                         << "1a-+ e2"
                                                                         << "12";
        // "1,5" (or "1.5") is selected and a comma typed over it. The selected text still holds a
        // separator, so the comma is dropped and the text stays as it was.
        QTest::addRow("%s: separator inside the selection still counts", locale)
            << sep << "1" + s + "5"
            << ","
            << "1" + s + "5";
    }
}

void MainWindowTest::keyFilter() {
    QFETCH(QChar, separator);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    // Set before TypeOver, so the separator inside "before" is accepted.
    UseSeparator(separator);
    QLineEdit* edit = form_->Edit2;
    // TypeOver leaves "before" in place; it is then selected again so that "typed" replaces it key
    // by key.
    TypeOver(edit, before);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), after);
}

void MainWindowTest::keyboardEditingCommandsAreCancelled() {
    QLineEdit* edit = form_->Edit1;
    // The clipboard holds "777", so any paste would show in the field and any copy or cut would
    // change the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("777"));
    TypeOver(edit, QStringLiteral("12"));
    const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> blocked = {
        {Qt::Key_V, Qt::ControlModifier},    {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_X, Qt::ControlModifier},    {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_C, Qt::ControlModifier},    {Qt::Key_Insert, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},    {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_A, Qt::ControlModifier},
    };
    // Each key is pressed with "12" fully selected and must raise no box, change no text and leave
    // the clipboard alone. This covers paste, cut, copy, undo, select-all, Enter, Escape and
    // Space.
    for (const auto& [key, modifiers] : blocked) {
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
        const SeenBox box = CatchMessageBox([&] { QTest::keyClick(edit, key, modifiers); });
        QVERIFY(!box.shown);
        QCOMPARE(edit->text(), QStringLiteral("12"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("777"));
    }
    // Typing replaces the selection; undo does not bring "12" back.
    QTest::keyClicks(edit, QStringLiteral("345"));
    // Undo after typing "345" still shows "345".
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("345"));
    // Keys that type no character keep their meaning.
    QTest::keyClick(edit, Qt::Key_Home);
    // Traced from "345": Home then Delete leaves "45", End then Left puts the cursor between 4 and
    // 5, and Backspace removes the 4, leaving "5".
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("5"));
    // A Cyrillic letter, which only a text key event can carry, is cancelled too.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("ж"), Qt::NoModifier);
    QCOMPARE(edit->text(), QStringLiteral("5"));
}

// A paste from the context menu passes the key filter, so "abc" lands in Edit1, and only Calculate
// rejects it, with a critical box.
void MainWindowTest::contextMenuPasteIsNotFiltered() {
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    TypeOver(form_->Edit1, QString());
    const QString caption = PasteFromContextMenu(form_->Edit1);
    // The caption is compared with its '&' accelerator marks removed and is printed if the check
    // fails.
    QVERIFY2(QString(caption).remove(u'&').contains(QStringLiteral("Вставить")),
             qPrintable(caption));
    QCOMPARE(form_->Edit1->text(), QStringLiteral("abc"));
    const SeenBox box = ClickCalculate(*form_);
    QCOMPARE(box.text, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(box.icon, QMessageBox::Critical);
}

void MainWindowTest::countField() {
    TCSpinEdit* spin = form_->CSpinEdit1;
    QTest::mouseClick(spin, Qt::LeftButton);
    // Up from 1 gives 2; of the three Downs, the last two stay at 1, the lowest count.
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->text(), QStringLiteral("2"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(spin->text(), QStringLiteral("1"));
    // A click near the top-right corner hits the up arrow.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() - 4, 4)); // up button
    QCOMPARE(spin->text(), QStringLiteral("2"));

    // Rows run in order on the same field, each starting from the text the row before left. Tab
    // commits the typed text: "150" becomes 99, "0" and "-5" become 1, and "", "-" and "1 5" stay
    // as typed. "abc" changes nothing, so the 2 from the row before remains. Up then adds one,
    // stops at 99, and gives 2 from a text that is not a number.
    const struct {
        const char *typed, *afterTab, *afterUp;
    } rows[] = {
        {"150", "99", "99"}, {"0", "1", "2"}, {"98", "98", "99"},  {"-5", "1", "2"},
        {"", "", "2"},       {"-", "-", "2"}, {"1 5", "1 5", "2"}, {"abc", "2", "3"},
    };
    for (const auto& row : rows) {
        TypeOver(spin, QString::fromLatin1(row.typed));
        QTest::keyClick(spin, Qt::Key_Tab);
        QCOMPARE(spin->text(), QString::fromLatin1(row.afterTab));
        // Tab must still move focus away, whatever text is in the field.
        QVERIFY(!spin->hasFocus());
        QTest::mouseClick(spin, Qt::LeftButton);
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(spin->text(), QString::fromLatin1(row.afterUp));
    }
}

// 150 is typed and never committed with Tab, yet Calculate must use the clamped count of 99.
void MainWindowTest::calculateReadsTheCorrectedCount() {
    Enter(*form_, {"12", "2", "20", "150", false});
    ClickCalculate(*form_);
    QCOMPARE(form_->CSpinEdit1->text(), QStringLiteral("99"));
    QCOMPARE(form_->Edit4->text(), QStringLiteral("5.05")); // 10 V over 99 × 20 mA
}

// Expected texts are written with '.' and localized in workedExamples. They fit the voltage left
// over divided by the total current: in series 12 − 3 × 2 = 6 V over 20 mA gives 300.00, in
// parallel 10 V over 3 × 20 mA gives 166.67, "mains" shows 228.00 with the unit "кОм", and "no
// voltage to drop" has 9 − 3 × 3 = 0.
void MainWindowTest::workedExamples_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("inputs"); // supply, LED voltage, current, count
    QTest::addColumn<bool>("series");
    QTest::addColumn<QStringList>("results"); // four texts, then the unit
    const struct {
        const char* name;
        QStringList inputs;
        bool series;
        QStringList results;
    } rows[] = {
        {"three in series",
         {"12", "2", "20", "3"},
         true,
         {"300.00", "330.0", "0.120", "0.20", "Ом"}},
        {"three in parallel",
         {"12", "2", "20", "3"},
         false,
         {"166.67", "180.0", "0.600", "1.02", "Ом"}},
        {"two in parallel", {"5", "3", "20", "2"}, false, {"50.00", "56.0", "0.080", "0.14", "Ом"}},
        {"mains", {"230", "2", "1", "1"}, false, {"228.00", "270.0", "0.228", "0.39", "кОм"}},
        {"five in series",
         {"24", "3.2", "20", "5"},
         true,
         {"400.00", "470.0", "0.160", "0.27", "Ом"}},
        {"no voltage to drop", {"9", "3", "20", "3"}, true, {"0.00", "0.0", "0.000", "0.00", "Ом"}},
    };
    // Every row is added for both separators, with titles such as "mains, separator ,".
    for (const QChar sep : {u'.', u','})
        for (const auto& row : rows)
            QTest::addRow("%s, separator %c", row.name, sep.toLatin1())
                << sep << row.inputs << row.series << row.results;
}

void MainWindowTest::workedExamples() {
    QFETCH(QChar, separator);
    QFETCH(QStringList, inputs);
    QFETCH(bool, series);
    QFETCH(QStringList, results);
    UseSeparator(separator);
    Enter(*form_, {inputs[0], inputs[1], inputs[2], inputs[3], series});
    // A valid row must raise no box.
    QVERIFY(!ClickCalculate(*form_).shown);
    // The unit is taken off the list and the four numbers localized. The unit is then appended
    // twice, once for each unit label that Results returns.
    const QString unit = results.takeLast();
    QStringList expected;
    for (const QString& text : results)
        expected << Localized(text);
    expected << unit << unit;
    QCOMPARE(Results(*form_), expected);
}

// First a good "mains" calculation sets the results. Then zero supply with series wiring brings up
// a notice: no icon, a single "OK" button, and the earlier results left as they were.
void MainWindowTest::noticeLeavesTheResults() {
    Enter(*form_, {"230", "2", "1", "1", false});
    ClickCalculate(*form_);
    const QStringList before = Results(*form_);
    QCOMPARE(before.last(), QStringLiteral("кОм"));

    TypeOver(form_->Edit1, QStringLiteral("0"));
    QTest::mouseClick(WiringItem(*form_, 1), Qt::LeftButton);
    const SeenBox box = ClickCalculate(*form_);
    QCOMPARE(box.text, QStringLiteral("Неверно задано\nнапряжение питания"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(Results(*form_), before);
}

// An empty LED voltage gives a critical box titled "gui_tests", whose text ends with a full stop.
// The earlier results stay, and the window remains open.
void MainWindowTest::errorLeavesTheResults() {
    Enter(*form_, {"12", "2", "20", "3", true});
    ClickCalculate(*form_);
    const QStringList before = Results(*form_);
    TypeOver(form_->Edit2, QString());
    const SeenBox box = ClickCalculate(*form_);
    QCOMPARE(box.title, QStringLiteral("gui_tests"));
    QCOMPARE(box.text, QStringLiteral("'' is not a valid floating point value."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(Results(*form_), before);
    QVERIFY(form_->isVisible());
}

void MainWindowTest::hugePasteEndsInAnErrorBox() {
    // 1 << 20 is 1,048,576 nines, entered through the context menu so that the key filter is not
    // involved.
    QApplication::clipboard()->setText(QString(1 << 20, u'9'));
    TypeOver(form_->Edit3, QString());
    PasteFromContextMenu(form_->Edit3);
    QVERIFY(form_->Edit3->text().startsWith(QStringLiteral("9999")));
    TypeOver(form_->Edit1, QStringLiteral("12"));
    TypeOver(form_->Edit2, QStringLiteral("2"));
    const SeenBox box = ClickCalculate(*form_);
    // Only the start and end of the box text are compared: it quotes the rejected text and ends
    // with the full stop.
    QVERIFY(box.text.startsWith(QStringLiteral("'9999")));
    QVERIFY(box.text.endsWith(QStringLiteral("' is not a valid floating point value.")));
}

// The form opens with focus in Edit1 and its "0" selected, so typing "12" replaces it. Each Tab
// then lands on the next field in order, including the read-only result fields, and typing
// replaces the text that Tab selected; Edit4 to Edit7 get nothing typed.
void MainWindowTest::keyboardAlone() {
    QWidget* w = QApplication::focusWidget();
    QCOMPARE(w, form_->Edit1);
    QCOMPARE(form_->Edit1->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(w, QStringLiteral("12"));
    const QList<QPair<QWidget*, QString>> steps = {
        {form_->Edit2, "2"}, {form_->Edit3, "20"}, {form_->Edit4, ""},       {form_->Edit5, ""},
        {form_->Edit6, ""},  {form_->Edit7, ""},   {form_->CSpinEdit1, "3"},
    };
    for (const auto& [field, typed] : steps) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, typed);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), WiringItem(*form_, 0));
    // Down moves the check from the first wiring item to the second.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(WiringItem(*form_, 1)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    // Space clicks the focused button; 12 V, 2 V, 20 mA and 3 LEDs in series give 300.00.
    const SeenBox box = CatchMessageBox([&] { QTest::keyClick(form_->Button1, Qt::Key_Space); });
    QVERIFY(!box.shown);
    QCOMPARE(form_->Edit4->text(), QStringLiteral("300.00"));
}

void MainWindowTest::accessibleNamesAndDescriptions() {
    const TForm1& f = *form_;
    const QList<QPair<QWidget*, QString>> names = {
        {f.Edit1, "Напряжение питания"},
        {f.Edit2, "Напряжение на которое рассчитан светодиод"},
        {f.Edit3, "Ток, потребляемый светодиодом"},
        {f.Edit4, "Сопротивление нужного резистора"},
        {f.Edit5, "Ближайшее стандартное значение нужного резистора"},
        {f.Edit6, "Мощность нужного резистора"},
        {f.Edit7, "Рекомендуемая мощность нужного резистора"},
        {f.CSpinEdit1, "Количество светодиодов"},
    };
    for (const auto& [widget, name] : names) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // Each field's accessible description must equal its tool tip, which must not be empty.
        QCOMPARE(accessible->text(QAccessible::Description), widget->toolTip());
        QVERIFY(!widget->toolTip().isEmpty());
    }
}
