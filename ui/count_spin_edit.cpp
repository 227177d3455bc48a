/*
 * Implements the count field over QAbstractSpinBox with no stored value: each step, step-enable
 * check and focus-out reads the current text through calc::ReadCount. Text that is not an integer
 * counts as the minimum for stepping, so Up on "abc" with range 1–99 gives "2".
 */
#include "count_spin_edit.h"

#include <algorithm>

#include <QLineEdit>

#include "calc/errors.h"
#include "calc/number_text.h"

TCSpinEdit::TCSpinEdit(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
    // Starts at the minimum, for example "1".
    lineEdit()->setText(QString::number(minimum));
}

std::optional<int> TCSpinEdit::TextValue() const {
    try {
        return calc::ReadCount(text().toStdString());
    } catch (const calc::EConvertError&) {
        return std::nullopt;
    }
}

int TCSpinEdit::Value() const {
    // With range 1–99: "150" gives 99, "x" gives 1.
    return std::clamp(TextValue().value_or(minimum_), minimum_, maximum_);
}

void TCSpinEdit::stepBy(int steps) {
    // Clamps again so a jump of several steps cannot pass a bound: 95 + 10 gives 99.
    const int value = std::clamp(Value() + steps, minimum_, maximum_);
    lineEdit()->setText(QString::number(value));
    // Selecting the new text lets the next keystroke replace it.
    selectAll();
}

QAbstractSpinBox::StepEnabled TCSpinEdit::stepEnabled() const {
    const int value = Value();
    StepEnabled enabled = StepNone;
    if (value < maximum_)
        enabled |= StepUpEnabled;
    if (value > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}

// Any text may stand in the field; whether it is a count is for the calculation to say. Only
// characters that can be part of an integer are typed in.
QValidator::State TCSpinEdit::validate(QString& input, int&) const {
    // Signs and spaces pass so texts like " -5" reach the calculation; an empty text is Acceptable
    // too.
    const bool integerLike = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u' ';
    });
    return integerLike ? QValidator::Acceptable : QValidator::Invalid;
}

void TCSpinEdit::focusOutEvent(QFocusEvent* event) {
    // Text that is not an integer is left alone; only an out-of-range integer is replaced, for
    // example "0" becomes "1" and "250" becomes "99".
    if (const auto value = TextValue(); value && (*value < minimum_ || *value > maximum_))
        lineEdit()->setText(QString::number(std::clamp(*value, minimum_, maximum_)));
    QAbstractSpinBox::focusOutEvent(event);
}
