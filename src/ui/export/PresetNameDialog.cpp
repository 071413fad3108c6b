/*
 * Builds the Save Delivery Preset dialog: a line edit prefilled with the suggested name, above OK
 * and Cancel. OK stays enabled only while the trimmed name is non-empty and holds no '|'.
 */
#include "PresetNameDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillaby {

PresetNameDialog::PresetNameDialog(const QString &suggested, QWidget *parent)
    : QDialog(parent), m_name(new QLineEdit(suggested, this))
{
    setObjectName(QStringLiteral("PresetNameForm"));
    setWindowTitle(tr("Save Delivery Preset"));
    m_name->setObjectName(QStringLiteral("txtPresetName"));
    auto *form = new QFormLayout;
    form->addRow(tr("Preset &name:"), m_name);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // The settings file keeps a preset's words apart with "|".
    const auto followName = [this, ok] { ok->setEnabled(!name().isEmpty() && !name().contains(u'|')); };
    connect(m_name, &QLineEdit::textChanged, this, followName);
    // Run once here so OK already matches the suggested text before any edit; an empty suggestion
    // starts with OK disabled.
    followName();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString PresetNameDialog::name() const
{
    // Trimming makes a name of only blanks count as empty, so OK stays disabled for it and
    // savePreset refuses it.
    return m_name->text().trimmed();
}

} // namespace quillaby
