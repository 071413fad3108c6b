#include "ChoiceBox.h"

#include <QComboBox>

namespace quillaby {

int selectedData(const QComboBox &choice)
{
    const int position = choice.currentIndex();
    return position < 0 ? -1 : choice.itemData(position).toInt();
}

int positionOfData(const QComboBox &choice, int data)
{
    for (int position = 0; position < choice.count(); ++position) {
        if (choice.itemData(position).toInt() == data)
            return position;
    }
    return -1;
}

void selectData(QComboBox &choice, int data)
{
    const int position = positionOfData(choice, data);
    if (position >= 0)
        choice.setCurrentIndex(position);
}

void fillShapeChoice(QComboBox &choice, ShapeChoice entries)
{
    choice.clear();
    for (const ChoiceEntry &entry : shapeChoiceEntries(entries))
        choice.addItem(QString::fromLatin1(entry.text), entry.value);
}

} // namespace quillaby
