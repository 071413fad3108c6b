#include "CreditsImportDialog.h"

#include "document/TextModeList.h"
#include "model/RowOrder.h"
#include "ui/style/NamedChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillaby {

namespace {

const std::array<QString, creditPartCount> partCaptions{QStringLiteral("&Heading:"), QStringLiteral("&Role:"),
                                                        QStringLiteral("&Name:")};
const std::array<QString, creditPartCount> modeCaptions{QStringLiteral("Heading&s:"),
                                                        QStringLiteral("R&oles:"), QStringLiteral("Na&mes:")};
const std::array<QString, creditPartCount> partNames{QStringLiteral("Heading"), QStringLiteral("Role"),
                                                     QStringLiteral("Name")};

QString fileText(const CreditsFile &file, const TableRows &rows, const QString &fileName)
{
    const qsizetype count = rows.empty() ? 0 : static_cast<qsizetype>(rows.size()) - 1;
    return CreditsImportDialog::tr("%1: %2 rows below the header, %3.")
        .arg(QFileInfo(fileName).fileName())
        .arg(count)
        .arg(file.description);
}

QString columnCaption(const QStringList &header, int column)
{
    const QString name = header[column].trimmed();
    return QStringLiteral("%1: %2").arg(column + 1).arg(name.isEmpty() ? QStringLiteral("(no name)") : name);
}

QGroupBox *group(const QString &title, QFormLayout *form, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setLayout(form);
    return box;
}

} // namespace

QString importPlanText(const ImportPlan &plan)
{
    QString text = QStringLiteral("Rows %1 to %2: %3 sections, %4 names in %5 text fields")
                       .arg(plan.layout.top)
                       .arg(plan.layout.bottom)
                       .arg(plan.sections)
                       .arg(plan.names)
                       .arg(plan.layout.fields.size());
    if (!plan.newModes.empty()) {
        QStringList ids;
        for (const TextMode &mode : plan.newModes)
            ids.append(mode.id);
        text += QStringLiteral("; new text modes %1").arg(ids.join(QStringLiteral(", ")));
    }
    return text + u'.';
}

CreditsImportDialog::CreditsImportDialog(const CreditsFile &file, const QString &fileName,
                                         const CreditsModel &model, TextModeList &textModes, int defaultStart,
                                         QWidget *parent)
    : QDialog(parent), m_file(file), m_fileName(fileName), m_model(model), m_sheet(new QComboBox(this)),
      m_fileText(new QLabel(this)),
      m_createModes(new QCheckBox(QStringLiteral("&Create the text modes that are missing"), this)),
      m_start(new QSpinBox(this)), m_gap(new QSpinBox(this)), m_preview(new QTreeWidget(this)),
      m_outcome(new QLabel(this)), m_link(new QCheckBox(tr("&Keep linked to the file"), this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("ImportCreditsForm"));
    setWindowTitle(QStringLiteral("Import Credits"));

    m_fileText->setObjectName(QStringLiteral("lblImportFile"));
    m_sheet->setObjectName(QStringLiteral("cbxImportSheet"));
    m_sheet->addItems(file.sheetNames());
    auto *sheetCaption = new QLabel(tr("S&heet:"), this);
    sheetCaption->setBuddy(m_sheet);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileText, 1);
    fileRow->addWidget(sheetCaption);
    fileRow->addWidget(m_sheet);
    sheetCaption->setVisible(file.isWorkbook);
    m_sheet->setVisible(file.isWorkbook);

    auto *columnForm = new QFormLayout;
    auto *modeForm = new QFormLayout;
    for (std::size_t part = 0; part < creditPartCount; ++part) {
        m_columns[part] = addColumnChoice(partNames[part]);
        nameChoice(*m_columns[part],
                   tr("%1 column").arg(QString(partCaptions[part]).remove(u'&').remove(u':')));
        columnForm->addRow(partCaptions[part], m_columns[part]);
        m_modes[part] = addModeChoice(partNames[part], ImportOptions().modeIds[part], textModes);
        modeForm->addRow(modeCaptions[part], m_modes[part]);
    }
    m_createModes->setObjectName(QStringLiteral("chkCreateModes"));
    m_createModes->setChecked(true);
    modeForm->addRow(QString(), m_createModes);

    m_start->setObjectName(QStringLiteral("txtImportStart"));
    m_start->setRange(0, ImportOptions::largestStart);
    m_start->setValue(defaultStart);
    m_gap->setObjectName(QStringLiteral("txtImportGap"));
    m_gap->setRange(0, ImportOptions::largestGap);
    m_gap->setValue(ImportOptions::defaultGap);
    m_gap->setSuffix(QStringLiteral(" rows"));
    auto *placeForm = new QFormLayout;
    placeForm->addRow(QStringLiteral("Start &V:"), m_start);
    placeForm->addRow(QStringLiteral("&Gap between sections:"), m_gap);
    m_link->setObjectName(QStringLiteral("chkImportLink"));
    m_link->setChecked(true);
    m_link->setToolTip(tr("File > Update Credits from Spreadsheet reads the file again and replaces these "
                          "credits; the project notices when the file changes."));
    placeForm->addRow(QString(), m_link);

    m_preview->setObjectName(QStringLiteral("lstImportPreview"));
    m_preview->setAccessibleName(QStringLiteral("Preview"));
    m_preview->setHeaderLabels({QStringLiteral("Heading"), QStringLiteral("Role"), QStringLiteral("Name")});
    m_preview->setRootIsDecorated(false);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    m_preview->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_preview->setMinimumSize(520, 200);
    m_outcome->setObjectName(QStringLiteral("lblImportOutcome"));
    m_outcome->setWordWrap(true);
    m_buttons->setObjectName(QStringLiteral("buttons"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Import"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *choices = new QHBoxLayout;
    choices->addWidget(group(QStringLiteral("Columns"), columnForm, this));
    choices->addWidget(group(QStringLiteral("Text modes"), modeForm, this));
    choices->addWidget(group(QStringLiteral("Placement"), placeForm, this));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addLayout(choices);
    auto *previewCaption = new QLabel(QStringLiteral("&Preview of the first rows:"), this);
    previewCaption->setBuddy(m_preview);
    layout->addWidget(previewCaption);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_outcome);
    layout->addWidget(m_buttons);

    connect(m_createModes, &QCheckBox::toggled, this, &CreditsImportDialog::update);
    connect(m_start, &QSpinBox::valueChanged, this, &CreditsImportDialog::update);
    connect(m_gap, &QSpinBox::valueChanged, this, &CreditsImportDialog::update);
    connect(m_sheet, &QComboBox::currentIndexChanged, this, &CreditsImportDialog::showColumns);
    showColumns();
}

const TableRows &CreditsImportDialog::rows() const
{
    static const TableRows none;
    const auto index = static_cast<std::size_t>(std::max(0, m_sheet->currentIndex()));
    return index < m_file.sheets.size() ? m_file.sheets[index].rows : none;
}

QString CreditsImportDialog::sheetName() const
{
    return m_file.isWorkbook ? m_sheet->currentText() : QString();
}

bool CreditsImportDialog::keepsLink() const
{
    return m_link->isChecked();
}

QComboBox *CreditsImportDialog::addColumnChoice(const QString &name)
{
    auto *choice = new QComboBox(this);
    choice->setObjectName(QStringLiteral("cbx%1Column").arg(name));
    connect(choice, &QComboBox::currentIndexChanged, this, &CreditsImportDialog::update);
    return choice;
}

void CreditsImportDialog::showColumns()
{
    const QStringList header = rows().empty() ? QStringList() : rows().front();
    const ColumnMapping guessed = guessColumns(header);
    const std::array<int, creditPartCount> columns{guessed.heading, guessed.role, guessed.name};
    for (std::size_t part = 0; part < creditPartCount; ++part) {
        QComboBox *choice = m_columns[part];
        const QSignalBlocker quiet(choice);
        choice->clear();
        choice->addItem(tr("(none)"), -1);
        for (int index = 0; index < header.size(); ++index)
            choice->addItem(columnCaption(header, index), index);
        choice->setCurrentIndex(std::max(0, choice->findData(columns[part])));
    }
    m_fileText->setText(fileText(m_file, rows(), m_fileName));
    update();
}

QComboBox *CreditsImportDialog::addModeChoice(const QString &name, const QString &id, TextModeList &textModes)
{
    auto *choice = new QComboBox(this);
    choice->setObjectName(QStringLiteral("cbx%1Mode").arg(name));
    choice->setEditable(true);
    choice->setInsertPolicy(QComboBox::NoInsert);
    choice->setModel(&textModes);
    choice->setCurrentText(id);
    connect(choice, &QComboBox::currentTextChanged, this, &CreditsImportDialog::update);
    return choice;
}

ImportOptions CreditsImportDialog::options() const
{
    ImportOptions options;
    options.columns = {m_columns[0]->currentData().toInt(), m_columns[1]->currentData().toInt(),
                       m_columns[2]->currentData().toInt()};
    for (std::size_t part = 0; part < creditPartCount; ++part)
        options.modeIds[part] = m_modes[part]->currentText();
    options.createMissingModes = m_createModes->isChecked();
    options.start = m_start->value();
    options.gap = m_gap->value();
    return options;
}

void CreditsImportDialog::update()
{
    const ImportOptions chosen = options();
    const std::vector<CreditSection> sections = readCreditList(rows(), chosen.columns);
    showPreview(sections);
    const auto planned = planImport(m_model, sections, chosen, m_fonts);
    if (const auto *plan = std::get_if<ImportPlan>(&planned)) {
        m_plan = *plan;
        m_outcome->setText(importPlanText(*plan));
    } else {
        m_plan.reset();
        m_outcome->setText(std::get<QString>(planned));
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_plan.has_value());
}

void CreditsImportDialog::showPreview(const std::vector<CreditSection> &sections)
{
    m_preview->clear();
    const auto addRow = [this](const QString &heading, const QString &role, const QString &name) {
        if (m_preview->topLevelItemCount() < previewRows)
            new QTreeWidgetItem(m_preview, {heading, role, name});
    };
    for (const CreditSection &section : sections) {
        if (!section.heading.isEmpty())
            addRow(section.heading, QString(), QString());
        for (const CreditEntry &entry : section.entries) {
            addRow(QString(), entry.role, entry.names.value(0));
            for (qsizetype index = 1; index < entry.names.size(); ++index)
                addRow(QString(), QString(), entry.names[index]);
        }
    }
}

} // namespace quillaby
