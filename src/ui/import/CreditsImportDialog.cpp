/*
 * Shows the rows of a read CSV table as credits while the user picks the columns, text modes,
 * start row and gap, and plans the import for each combination. The constructor guesses the
 * columns from the header row and fills the boxes. Every change then runs update(), which reads
 * the choices through options(), parses the table with readCreditList, fills the preview and asks
 * planImport for a plan or a reason. The latest plan is kept for the caller, and OK is enabled
 * only while one exists.
 */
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
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillaby {

namespace {

// The three arrays are indexed in part order: heading, role, name. The same order is used for the
// guessed columns and for ImportOptions::columns.
const std::array<QString, creditPartCount> partCaptions{QStringLiteral("&Heading:"), QStringLiteral("&Role:"),
                                                        QStringLiteral("&Name:")};
const std::array<QString, creditPartCount> modeCaptions{QStringLiteral("Heading&s:"),
                                                        QStringLiteral("R&oles:"), QStringLiteral("Na&mes:")};
const std::array<QString, creditPartCount> partNames{QStringLiteral("Heading"), QStringLiteral("Role"),
                                                     QStringLiteral("Name")};

// Only tab and semicolon are named; any other separator character is reported as "commas".
QString separatorName(char separator)
{
    switch (separator) {
    case '\t':
        return QStringLiteral("tabs");
    case ';':
        return QStringLiteral("semicolons");
    default:
        return QStringLiteral("commas");
    }
}

// The first row is the header, so a table of 11 rows reports 10, and an empty table reports 0
// rather than -1.
QString fileText(const CsvTable &table, const QString &fileName)
{
    const qsizetype rows = table.rows.empty() ? 0 : static_cast<qsizetype>(table.rows.size()) - 1;
    return QStringLiteral("%1: %2 rows below the header, separated by %3, %4.")
        .arg(QFileInfo(fileName).fileName())
        .arg(rows)
        .arg(separatorName(table.separator), table.encoding);
}

// Columns are shown 1-based: column 0 headed "Role" becomes "1: Role", and a blank or all-space
// header becomes "1: (no name)".
QString columnCaption(const QStringList &header, int column)
{
    const QString name = header[column].trimmed();
    return QStringLiteral("%1: %2").arg(column + 1).arg(name.isEmpty() ? QStringLiteral("(no name)") : name);
}

// The group box takes over the form layout, so the form needs no other owner.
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
    // The list of new text modes is added only when the plan creates some, and the text always
    // ends with a full stop.
    if (!plan.newModes.empty()) {
        QStringList ids;
        for (const TextMode &mode : plan.newModes)
            ids.append(mode.id);
        text += QStringLiteral("; new text modes %1").arg(ids.join(QStringLiteral(", ")));
    }
    return text + u'.';
}

CreditsImportDialog::CreditsImportDialog(const CsvTable &table, const QString &fileName,
                                         const CreditsModel &model, TextModeList &textModes, int defaultStart,
                                         QWidget *parent)
    : QDialog(parent), m_table(table), m_model(model),
      m_createModes(new QCheckBox(QStringLiteral("&Create the text modes that are missing"), this)),
      m_start(new QSpinBox(this)), m_gap(new QSpinBox(this)), m_preview(new QTreeWidget(this)),
      m_outcome(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("ImportCreditsForm"));
    setWindowTitle(QStringLiteral("Import Credits"));

    auto *file = new QLabel(fileText(table, fileName), this);
    file->setObjectName(QStringLiteral("lblImportFile"));

    // The guess reads only the header row; an empty table gives it an empty list.
    const ColumnMapping guessed = guessColumns(table.rows.empty() ? QStringList() : table.rows.front());
    const std::array<int, creditPartCount> columns{guessed.heading, guessed.role, guessed.name};
    auto *columnForm = new QFormLayout;
    auto *modeForm = new QFormLayout;
    for (std::size_t part = 0; part < creditPartCount; ++part) {
        m_columns[part] = addColumnChoice(partNames[part], columns[part]);
        // The text passed is the caption without its ampersand and colon: "&Heading:" becomes
        // "Heading column".
        nameChoice(*m_columns[part],
                   tr("%1 column").arg(QString(partCaptions[part]).remove(u'&').remove(u':')));
        columnForm->addRow(partCaptions[part], m_columns[part]);
        // The starting mode ids are those of a default-constructed ImportOptions, not the
        // project's.
        m_modes[part] = addModeChoice(partNames[part], ImportOptions().modeIds[part], textModes);
        modeForm->addRow(modeCaptions[part], m_modes[part]);
    }
    m_createModes->setObjectName(QStringLiteral("chkCreateModes"));
    m_createModes->setChecked(true);
    modeForm->addRow(QString(), m_createModes);

    m_start->setObjectName(QStringLiteral("txtImportStart"));
    // The spin boxes clamp to the ranges ImportOptions allows. The start comes from the caller,
    // and the gap starts at the default.
    m_start->setRange(0, ImportOptions::largestStart);
    m_start->setValue(defaultStart);
    m_gap->setObjectName(QStringLiteral("txtImportGap"));
    m_gap->setRange(0, ImportOptions::largestGap);
    m_gap->setValue(ImportOptions::defaultGap);
    m_gap->setSuffix(QStringLiteral(" rows"));
    auto *placeForm = new QFormLayout;
    placeForm->addRow(QStringLiteral("Start &V:"), m_start);
    placeForm->addRow(QStringLiteral("&Gap between sections:"), m_gap);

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
    layout->addWidget(file);
    layout->addLayout(choices);
    auto *previewCaption = new QLabel(QStringLiteral("&Preview of the first rows:"), this);
    previewCaption->setBuddy(m_preview);
    layout->addWidget(previewCaption);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_outcome);
    layout->addWidget(m_buttons);

    // Each control connects to update() only after its first value is set. options() reads all
    // three column and mode boxes, so an update during construction would meet null entries in
    // m_columns or m_modes.
    connect(m_createModes, &QCheckBox::toggled, this, &CreditsImportDialog::update);
    connect(m_start, &QSpinBox::valueChanged, this, &CreditsImportDialog::update);
    connect(m_gap, &QSpinBox::valueChanged, this, &CreditsImportDialog::update);
    // The first update fills the preview and outcome and sets OK before the dialog is shown.
    update();
}

QComboBox *CreditsImportDialog::addColumnChoice(const QString &name, int column)
{
    auto *choice = new QComboBox(this);
    choice->setObjectName(QStringLiteral("cbx%1Column").arg(name));
    // "(none)" carries -1, so a part can be left without a column.
    choice->addItem(QStringLiteral("(none)"), -1);
    const QStringList header = m_table.rows.empty() ? QStringList() : m_table.rows.front();
    for (int index = 0; index < header.size(); ++index)
        choice->addItem(columnCaption(header, index), index);
    // findData gives -1 when the guessed column is not among the items, and std::max turns that
    // into item 0, "(none)"; a guess of -1 matches "(none)" directly.
    choice->setCurrentIndex(std::max(0, choice->findData(column)));
    connect(choice, &QComboBox::currentIndexChanged, this, &CreditsImportDialog::update);
    return choice;
}

QComboBox *CreditsImportDialog::addModeChoice(const QString &name, const QString &id, TextModeList &textModes)
{
    auto *choice = new QComboBox(this);
    choice->setObjectName(QStringLiteral("cbx%1Mode").arg(name));
    // The box is editable so ids not yet in the project can be typed. NoInsert keeps typed text
    // out of the shared text-mode list, and setCurrentText shows the id even when the list lacks
    // it.
    choice->setEditable(true);
    choice->setInsertPolicy(QComboBox::NoInsert);
    choice->setModel(&textModes);
    choice->setCurrentText(id);
    connect(choice, &QComboBox::currentTextChanged, this, &CreditsImportDialog::update);
    return choice;
}

// Reads the choices as they stand in the widgets, with columns in heading, role, name order; -1
// means the part has no column.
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

// Parses the whole table and plans again on every change. planned holds either an ImportPlan or a
// message saying why nothing can be imported; the message goes to the outcome label and the stored
// plan is cleared.
void CreditsImportDialog::update()
{
    const ImportOptions chosen = options();
    const std::vector<CreditSection> sections = readCreditList(m_table, chosen.columns);
    showPreview(sections);
    // m_fonts is a member so fonts loaded for one planning are reused by the next while the dialog
    // is open.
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

// Lays the sections out one credit line per row, stopping at previewRows.
void CreditsImportDialog::showPreview(const std::vector<CreditSection> &sections)
{
    m_preview->clear();
    const auto addRow = [this](const QString &heading, const QString &role, const QString &name) {
        // Past the cap the loops still run but add nothing, so at most previewRows rows appear.
        if (m_preview->topLevelItemCount() < previewRows)
            new QTreeWidgetItem(m_preview, {heading, role, name});
    };
    for (const CreditSection &section : sections) {
        // A section without a heading adds no heading row.
        if (!section.heading.isEmpty())
            addRow(section.heading, QString(), QString());
        for (const CreditEntry &entry : section.entries) {
            // The role shares a row with the first name, and each further name gets a row of its
            // own: a role with two names takes two rows. value(0) gives an empty name for a role
            // with none.
            addRow(QString(), entry.role, entry.names.value(0));
            for (qsizetype index = 1; index < entry.names.size(); ++index)
                addRow(QString(), QString(), entry.names[index]);
        }
    }
}

} // namespace quillaby
