#pragma once

#include <QStringList>

class QWidget;

// The pairs of direct children of `parent` whose places overlap, as "A / B".
QStringList OverlappingChildren(const QWidget* parent);
