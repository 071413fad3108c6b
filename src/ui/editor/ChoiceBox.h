#pragma once

#include "model/ShapeChoices.h"

#include <QString>

class QComboBox;

namespace quillaby {

// Drop-down choices whose entries carry a number (a slot or a stored value).

// The number of the selected entry; -1 when none is selected.
int selectedData(const QComboBox &choice);
// Selects the first entry that carries the number; no change when there is none.
void selectData(QComboBox &choice, int data);
int positionOfData(const QComboBox &choice, int data);

// A choice in fixed order with the entries of a shape choice.
void fillShapeChoice(QComboBox &choice, ShapeChoice entries);

} // namespace quillaby
