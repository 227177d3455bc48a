#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

// The key filter of the number fields: digits and Backspace pass; a full stop or a comma becomes
// the decimal separator unless the field already holds one; every other character is cancelled,
// the keyboard's copy, cut, paste, undo and redo included. Keys that type no character keep their
// usual meaning. The context menu's paste is not filtered.
class DecimalKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Filters the keys of `edit`.
    void Watch(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key is handled here and must not reach the field.
    static bool Consume(QLineEdit& edit, const QKeyEvent& key);
};
