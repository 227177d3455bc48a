#pragma once

#include <QWidget>

class DecimalKeyFilter;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAboutBox;
class TCSpinEdit;

// The command that shows the About box, as the window system numbers its system menu entry.
inline constexpr unsigned kAboutCommand = 1025;

// The calculator's main window: the inputs, the count, the wiring, Calculate and the results.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Calculate: hands the inputs to the calculation and shows its notice or its result. A
    // conversion or arithmetic error is left to the event loop's error display.
    void Button1Click();

    // The About box that the About command shows; it is created after this window.
    void SetAboutBox(TAboutBox* box) { aboutBox_ = box; }

    // Handles a system command: kAboutCommand shows the About box modally and returns true; any
    // other command is left to the window system (false).
    bool About(unsigned command);

    QGroupBox *GroupBox1, *GroupBox2, *RadioGroup1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10, *Label11, *Label12, *Label13, *Label14, *Label15;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPushButton* Button1;
    TCSpinEdit* CSpinEdit1;

protected:
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

private:
    // Offers the About command: the system menu's entry on Windows; elsewhere, where the window
    // manager owns that menu, the window's context menu and F1.
    void FormCreate();
    void CreateInputs();
    void CreateCountAndWiring();
    void CreateResults();
    void SetTabOrder();

    QButtonGroup* connectionButtons_;
    DecimalKeyFilter* keyFilter_;
    TAboutBox* aboutBox_ = nullptr;
};
