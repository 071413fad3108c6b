#pragma once

#include <QLabel>

namespace quillaby {

// A value of the progress window ("Saved:", "Completed: ", "Remaining:"): named
// by its caption for assistive technology, which reads the shown text as its
// value and hears of every change.
class ProgressValueLabel : public QLabel
{
    Q_OBJECT

public:
    ProgressValueLabel(const QString &caption, QWidget *parent);

    void setValueText(const QString &text);
};

// Makes the progress window's parts known to assistive technology as what they
// are: the value labels with their values, the pre-generation bar as a progress
// bar from 0 to 100. Installed once; harmless to call again.
void installProgressAccessibility();

} // namespace quillaby
