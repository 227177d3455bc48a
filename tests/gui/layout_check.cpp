/*
 * Compares each pair of direct children once and reports a pair as "A / B" by object name when
 * both are visible relative to the parent and their geometries intersect.
 */
#include "layout_check.h"

#include <QWidget>

QStringList OverlappingChildren(const QWidget* parent) {
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QStringList overlaps;
    for (int i = 0; i < children.size(); ++i)
        for (int j = i + 1; j < children.size(); ++j)
            if (children[i]->isVisibleTo(parent) && children[j]->isVisibleTo(parent) &&
                children[i]->geometry().intersects(children[j]->geometry()))
                overlaps << children[i]->objectName() + " / " + children[j]->objectName();
    return overlaps;
}
