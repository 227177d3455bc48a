/*
 * Installs itself as an event filter on each watched line edit and decides, one key press at a
 * time, whether the key reaches the field. Editing shortcuts are swallowed, and full stops and
 * commas become a single insertion of the locale's separator. Only digits, Backspace, Delete, Tab
 * and keys that type nothing pass through.
 */
#include "decimal_key_filter.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "decimal_separator.h"

void DecimalKeyFilter::Watch(QLineEdit* edit) {
    // Text from an input method would bypass the key events.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->installEventFilter(this);
}

bool DecimalKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    // Every other event reaches the field unchanged.
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    return edit && Consume(*edit, static_cast<const QKeyEvent&>(*event));
}

bool DecimalKeyFilter::Consume(QLineEdit& edit, const QKeyEvent& key) {
    for (const auto editing : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                               QKeySequence::Undo, QKeySequence::Redo})
        if (key.matches(editing))
            return true;
    // Tab moves the focus, and Delete, like the arrows, edits without typing a character.
    const QString text = key.text();
    const int code = key.key();
    if (code == Qt::Key_Backspace || code == Qt::Key_Delete || code == Qt::Key_Tab ||
        code == Qt::Key_Backtab || text.isEmpty())
        return false;
    // A key that produces several characters at once is cancelled as a whole.
    if (text.size() != 1)
        return true;
    const QChar c = text[0];
    if (c >= u'0' && c <= u'9')
        return false;
    if (c == u'.' || c == u',') {
        const QChar separator = QLatin1Char(DecimalSeparator());
        // With a comma separator, typing '.' into "12" gives "12,", and a second '.' or ',' adds
        // nothing; in both cases the key itself is consumed.
        if (!edit.text().contains(separator))
            edit.insert(separator);
    }
    return true;
}
