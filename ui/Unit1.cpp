/*
 * Builds the calculator window as an absolute, fixed-size layout in three bands: the given values,
 * then the LED count with the wiring choice and Calculate, then the read-only results. Each field
 * is paired with its caption as buddy and accessible name, and the three input fields pass their
 * keys through one DecimalKeyFilter. Calculate hands the raw texts and the wiring choice to
 * calc::CalculateResistor with the current decimal separator, then shows either the returned
 * notice or the four result texts and the unit. The About command reaches About() through the
 * system menu on Windows, and through a context-menu action and F1 elsewhere; it does nothing
 * until SetAboutBox has been called.
 */
#include "Unit1.h"

#include <variant>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ABOUT.h"
#include "application.h"
#include "calc/resistor.h"
#include "count_spin_edit.h"
#include "decimal_key_filter.h"
#include "decimal_separator.h"
#include "fit_to_text.h"
#include "messages.h"

namespace {

// The window was laid out for a raster Courier with cells of about 8 × 13 pixels; DejaVu Sans Mono
// at these sizes has Cyrillic and keeps every caption inside its place.
QFont MonoFont(bool heading = false) {
    // Headings are one pixel larger and bold; the style hint lets font matching fall back to
    // another monospace family if this one is absent.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(heading ? 13 : 12);
    font.setBold(heading);
    return font;
}

// Only WindowText changes, which is the role a label paints its text in; the rest of the inherited
// palette stays.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// Borrows the Window colour the application palette gives the named class, such as "QMenu";
// without auto-fill the colour would never be painted.
void SetBackground(QWidget* widget, const char* likeClass) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QApplication::palette(likeClass).color(QPalette::Window));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// An invalid, default-constructed colour keeps the palette's text colour.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  const QColor& color = {}, bool wrap = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(MonoFont());
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (color.isValid())
        SetTextColor(label, color);
    label->setGeometry(place);
    // Fitting comes last because the size needed depends on the font, the wrap mode and the width
    // set above.
    FitToText(label);
    return label;
}

// Every field starts as "0". The caption becomes the field's buddy and lends its text, with
// whitespace collapsed and colons removed, as the accessible name: "Напряжение питания:" becomes
// "Напряжение питания".
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& place, const QString& hint,
                    QLabel* caption, bool readOnly = false) {
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFont(MonoFont());
    edit->setGeometry(place);
    edit->setReadOnly(readOnly);
    edit->setToolTip(hint);
    edit->setAccessibleDescription(hint);
    caption->setBuddy(edit);
    edit->setAccessibleName(caption->text().simplified().remove(QLatin1Char(':')));
    return edit;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title,
                        const QRect& place) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(MonoFont(true));
    box->setGeometry(place);
    return box;
}

// Half-intensity green, purple and teal and a full-intensity magenta, used as caption colours.
const QColor kGreen(0x00, 0x80, 0x00), kPurple(0x80, 0x00, 0x80), kTeal(0x00, 0x80, 0x80),
    kFuchsia(0xFF, 0x00, 0xFF);

} // namespace

// The three bands must exist before SetTabOrder and the connection below, which use their widgets.
// FormCreate runs after them, so the About entry is added to a fully built window.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Расчет сопротивления резистора"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(395, 363);
    move(366, 192);

    CreateInputs();
    CreateCountAndWiring();
    CreateResults();
    SetTabOrder();

    // Guarded drops clicked's bool argument and turns anything Button1Click throws into an error
    // box, so the exception does not unwind through the signal.
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    FormCreate();
    // The first field starts focused with its "0" selected, so typing replaces it.
    Edit1->setFocus();
    Edit1->selectAll();
}

void TForm1::CreateInputs() {
    GroupBox1 = MakeGroupBox(this, "GroupBox1", QStringLiteral("Дано:"), {0, 0, 395, 113});
    Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("Напряжение питания:"),
                       {10, 22, 152, 13}, Qt::red);
    Label2 =
        MakeLabel(GroupBox1, "Label2", QStringLiteral("Напряжение на которое рассчитан светодиод:"),
                  {10, 41, 176, 26}, kGreen, true);
    Label3 = MakeLabel(GroupBox1, "Label3", QStringLiteral("Ток, потребляемый  светодиодом:"),
                       {10, 73, 152, 26}, Qt::blue, true);
    Edit1 = MakeEdit(GroupBox1, "Edit1", {264, 19, 46, 21},
                     QStringLiteral("Введите напряжение питания"), Label1);
    Edit2 = MakeEdit(GroupBox1, "Edit2", {264, 47, 46, 21},
                     QStringLiteral("Введите напряжение светодиода"), Label2);
    Edit3 = MakeEdit(GroupBox1, "Edit3", {264, 76, 46, 21},
                     QStringLiteral("Введите ток светодиода"), Label3);
    Label4 = MakeLabel(GroupBox1, "Label4", QStringLiteral("Вольт"), {316, 22, 40, 13});
    Label5 = MakeLabel(GroupBox1, "Label5", QStringLiteral("Вольт"), {316, 50, 40, 13});
    Label6 = MakeLabel(GroupBox1, "Label6", QStringLiteral("Миллиапер"), {316, 79, 72, 13});

    // One filter, owned by the window, serves all three input fields; the read-only result fields
    // are not watched.
    keyFilter_ = new DecimalKeyFilter(this);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        keyFilter_->Watch(edit);
}

void TForm1::CreateCountAndWiring() {
    RadioGroup1 = MakeGroupBox(this, "RadioGroup1", QString(), {0, 119, 395, 58});
    const QString wiringHint = QStringLiteral("Выбирите тип соединения светодиодов");
    RadioGroup1->setToolTip(wiringHint);
    RadioGroup1->setAccessibleDescription(wiringHint);
    // The buttons' ids are their indices 0 and 1. button(calc::ckParallel) below, SetTabOrder and
    // Button1Click's test of id 0 all rely on ckParallel being id 0 and ckSeries id 1.
    connectionButtons_ = new QButtonGroup(this);
    const QString items[] = {QStringLiteral("Паралельное соединение"),
                             QStringLiteral("Последовательное соединение")};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(items[i], RadioGroup1);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        item->setFont(MonoFont());
        // Items are stacked 22 pixels apart, at y 8 and y 30.
        item->setGeometry(8, 8 + i * 22, 380, 20);
        item->setAccessibleDescription(wiringHint);
        connectionButtons_->addButton(item, i);
    }
    // One button is checked from the start and the group is exclusive, so checkedId() in
    // Button1Click always names one of the two.
    connectionButtons_->button(calc::ckParallel)->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("Вычислить"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(MonoFont(true));
    Button1->setGeometry(211, 185, 145, 40);
    Button1->setAutoDefault(false);
    Button1->setToolTip(QStringLiteral("Догадайтесь сами:)"));
    Button1->setAccessibleDescription(Button1->toolTip());

    Label15 = MakeLabel(this, "Label15", QStringLiteral("Количество  светодиодов"),
                        {53, 190, 88, 26}, {}, true);
    // Range 1 to 99 for stepping only; Button1Click passes on whatever text the field holds.
    CSpinEdit1 = new TCSpinEdit(1, 99, this);
    CSpinEdit1->setObjectName(QStringLiteral("CSpinEdit1"));
    CSpinEdit1->setFont(MonoFont());
    CSpinEdit1->setGeometry(6, 193, 41, 22);
    CSpinEdit1->setToolTip(QStringLiteral("Введите количесво сведодиодов (от 1 до 99)"));
    CSpinEdit1->setAccessibleDescription(CSpinEdit1->toolTip());
    // simplified() collapses the caption's double space into one for the accessible name.
    CSpinEdit1->setAccessibleName(Label15->text().simplified());
    Label15->setBuddy(CSpinEdit1);
}

void TForm1::CreateResults() {
    GroupBox2 = MakeGroupBox(this, "GroupBox2", QStringLiteral("Результат:"), {0, 231, 395, 132});
    // The result band takes the menu background, and Label7 the menu bar's.
    SetBackground(GroupBox2, "QMenu");
    Label7 = MakeLabel(GroupBox2, "Label7", QStringLiteral("Сопротивление нужного резистора:"),
                       {10, 22, 256, 13}, kPurple, true);
    SetBackground(Label7, "QMenuBar");
    Label8 = MakeLabel(GroupBox2, "Label8",
                       QStringLiteral("Ближайшее стандартное значение нужного резистора:"),
                       {10, 42, 240, 26}, kTeal, true);
    Label9 = MakeLabel(GroupBox2, "Label9", QStringLiteral("Мощность нужного резистора:"),
                       {10, 75, 216, 13}, kFuchsia, true);
    Label10 =
        MakeLabel(GroupBox2, "Label10", QStringLiteral("Рекомендуемая мощность нужного резистора:"),
                  {10, 96, 176, 26}, kTeal, true);
    // The result fields are read-only and start as "0"; only Button1Click rewrites them.
    Edit4 = MakeEdit(GroupBox2, "Edit4", {272, 19, 54, 21},
                     QStringLiteral("Рассчитаное сопротивление"), Label7, true);
    Edit5 = MakeEdit(GroupBox2, "Edit5", {272, 46, 54, 21},
                     QStringLiteral("Ближайшее стандартное значение"), Label8, true);
    Edit6 = MakeEdit(GroupBox2, "Edit6", {272, 73, 54, 21},
                     QStringLiteral("Рассчитаная мощность резистора"), Label9, true);
    Edit7 = MakeEdit(GroupBox2, "Edit7", {272, 100, 54, 21},
                     QStringLiteral("Рекомендуемая мощность резистора"), Label10, true);
    Label11 = MakeLabel(GroupBox2, "Label11", QStringLiteral("Ом"), {332, 22, 16, 13});
    Label12 = MakeLabel(GroupBox2, "Label12", QStringLiteral("Ом"), {332, 50, 16, 13});
    Label13 = MakeLabel(GroupBox2, "Label13", QStringLiteral("Ватт"), {332, 77, 32, 13});
    Label14 = MakeLabel(GroupBox2, "Label14", QStringLiteral("Ватт"), {332, 102, 32, 13});
}

// Tab runs through the inputs, the results, the count, both wiring buttons and Calculate in this
// order.
void TForm1::SetTabOrder() {
    QWidget* const order[] = {Edit1,
                              Edit2,
                              Edit3,
                              Edit4,
                              Edit5,
                              Edit6,
                              Edit7,
                              CSpinEdit1,
                              connectionButtons_->button(calc::ckParallel),
                              connectionButtons_->button(calc::ckSeries),
                              Button1};
    // Starts at 1 so that each pass links an element to the one after it, giving ten links for
    // eleven widgets.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::FormCreate() {
#ifdef Q_OS_WIN
    // winId() makes the native window exist so its system menu can be fetched; FALSE asks for the
    // window's own modifiable copy of that menu.
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
    AppendMenuA(menu, MF_SEPARATOR, 0, "");
    // The entry's command id is kAboutCommand, which nativeEvent recognises in WM_SYSCOMMAND.
    AppendMenuA(menu, MF_STRING, kAboutCommand, "About");
#else
    auto* about = new QAction(QStringLiteral("About"), this);
    about->setObjectName(QStringLiteral("AboutAction"));
    about->setShortcut(Qt::Key_F1);
    // The action belongs to the window, so F1 works while the window is active, and the
    // ActionsContextMenu policy lists it on a right-click.
    connect(about, &QAction::triggered, this, Guarded([this] { About(kAboutCommand); }));
    addAction(about);
    setContextMenuPolicy(Qt::ActionsContextMenu);
#endif
}

#ifdef Q_OS_WIN
// Takes over only a WM_SYSCOMMAND that About() accepts, returning 0 to Windows as handled; every
// other message, including other system commands, goes on to QWidget.
bool TForm1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message == WM_SYSCOMMAND && About(static_cast<unsigned>(msg->wParam))) {
        *result = 0;
        return true;
    }
    return QWidget::nativeEvent(eventType, message, result);
}
#endif

// Also returns false before SetAboutBox, so the command then falls through to the default
// handling; exec() blocks in a nested event loop until the box closes.
bool TForm1::About(unsigned command) {
    if (command != kAboutCommand || !aboutBox_)
        return false;
    aboutBox_->exec();
    return true;
}

void TForm1::Button1Click() {
    // The texts go to the calculation as typed, the count included, so all parsing and range
    // checks happen there rather than in the widgets.
    const calc::TResistorRequest request{
        Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString(),
        CSpinEdit1->text().toStdString(),
        connectionButtons_->checkedId() == 0 ? calc::ckParallel : calc::ckSeries};
    // The separator is read on each click, so a change in regional settings applies to the next
    // calculation.
    const calc::TResistorOutcome outcome = calc::CalculateResistor(request, DecimalSeparator());
    // A notice leaves the previous results in the fields untouched.
    if (const auto* notice = std::get_if<calc::TResistorNotice>(&outcome)) {
        ShowNotice(QString::fromStdString(notice->Text));
        return;
    }
    const auto& result = std::get<calc::TResistorResult>(outcome);
    const QString unit = QString::fromStdString(result.UnitText);
    // Both resistance units follow the result's unit text; adjustSize, unlike FitToText, can also
    // shrink the label when the unit gets shorter.
    for (QLabel* label : {Label11, Label12}) {
        label->setText(unit);
        label->adjustSize();
    }
    Edit4->setText(QString::fromStdString(result.ResistanceText));
    Edit5->setText(QString::fromStdString(result.StandardText));
    Edit6->setText(QString::fromStdString(result.PowerText));
    Edit7->setText(QString::fromStdString(result.RecommendedText));
}
