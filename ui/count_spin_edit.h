#pragma once

#include <optional>

#include <QAbstractSpinBox>

// An integer spin field that keeps the text the user typed: the calculation reads the text, not a
// stored value. Steps from the buttons and arrow keys stay within the range, and leaving the
// field pulls an integer outside the range back to the nearer bound; any other text stays as it
// is.
class TCSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    TCSpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The text as an integer, or nothing when it does not read as one.
    std::optional<int> TextValue() const;
    // The value a step starts from: the text's value within the range, or the minimum.
    int Value() const;

    int minimum_, maximum_;
};
