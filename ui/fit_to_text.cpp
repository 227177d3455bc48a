/*
 * Enlarges a label to the size its text needs, keeping its width when it wraps, and never shrinks
 * it.
 */
#include "fit_to_text.h"

#include <algorithm>

#include <QLabel>

void FitToText(QLabel* label) {
    const QSize hint = label->sizeHint();
    if (label->wordWrap())
        label->resize(label->width(),
                      std::max(label->height(), label->heightForWidth(label->width())));
    else
        label->resize(std::max(label->width(), hint.width()),
                      std::max(label->height(), hint.height()));
}
