#pragma once

#include "import/CreditsImport.h"
#include "render/TextFonts.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;
class QTreeWidget;

namespace quillaby {

class TextModeList;

// "Import Credits": which columns of the file hold the headings, roles and
// names, the text modes of the three (the project's own, or new ones the
// import makes), where the credits start and the gap between sections. A
// preview shows the first rows as they will be laid out, and the rows the
// credits will take or why they cannot be imported; nothing changes before OK.
class CreditsImportDialog : public QDialog
{
    Q_OBJECT

public:
    // How many rows of credits the preview shows.
    static constexpr int previewRows = 12;

    // The text-mode choices offer the project's text modes (textModes) and take typed ids.
    CreditsImportDialog(const CsvTable &table, const QString &fileName, const CreditsModel &model,
                        TextModeList &textModes, int defaultStart, QWidget *parent);

    ImportOptions options() const;
    // The import of the options as they stand; none while they cannot be imported.
    const std::optional<ImportPlan> &plan() const { return m_plan; }

private:
    QComboBox *addColumnChoice(const QString &name, int column);
    QComboBox *addModeChoice(const QString &name, const QString &id, TextModeList &textModes);
    void update();
    void showPreview(const std::vector<CreditSection> &sections);

    const CsvTable &m_table;
    const CreditsModel &m_model;
    // The composition's screen fonts, kept while the user tries choices.
    FontCache m_fonts;
    std::array<QComboBox *, creditPartCount> m_columns{};
    std::array<QComboBox *, creditPartCount> m_modes{};
    QCheckBox *m_createModes;
    QSpinBox *m_start;
    QSpinBox *m_gap;
    QTreeWidget *m_preview;
    QLabel *m_outcome;
    QDialogButtonBox *m_buttons;
    std::optional<ImportPlan> m_plan;
};

// What the dialog says of a plan: "Rows 1340 to 2210: 2 sections, 9 names in 6 text fields;
// new text modes Role, Name."
QString importPlanText(const ImportPlan &plan);

} // namespace quillaby
