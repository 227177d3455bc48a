#pragma once

#include <QWidget>

class DecimalKeyFilter;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCSpinEdit;

// The calculator's main window: the inputs, the count, the wiring, Calculate and the results.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Calculate: hands the inputs to the calculation and shows its notice or its result. A
    // conversion or arithmetic error is left to the event loop's error display.
    void Button1Click();

    QGroupBox *GroupBox1, *GroupBox2, *RadioGroup1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10, *Label11, *Label12, *Label13, *Label14, *Label15;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPushButton* Button1;
    TCSpinEdit* CSpinEdit1;

private:
    void CreateInputs();
    void CreateCountAndWiring();
    void CreateResults();
    void SetTabOrder();

    QButtonGroup* connectionButtons_;
    DecimalKeyFilter* keyFilter_;
};
