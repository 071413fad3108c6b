#pragma once

#include <QDialog>

class QLineEdit;

namespace quillaby {

// "Save Delivery Preset": asks for the name a delivery is kept under. OK only with a name.
class PresetNameDialog : public QDialog
{
    Q_OBJECT

public:
    PresetNameDialog(const QString &suggested, QWidget *parent);

    // The name typed, blanks at both ends left out.
    QString name() const;

private:
    QLineEdit *m_name;
};

} // namespace quillaby
