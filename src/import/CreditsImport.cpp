/*
 * Plans the import of read credits into the project without changing it. planImport checks, in
 * order, the column mapping, the start and gap, and that there are sections. Next come the three
 * parts' text modes: PartModes reuses project modes or makes standard ones with
 * standardCreditMode. A quick row count is then checked against the page height. Last, the credits
 * are laid out with measured fonts and checked for room. The first failed check returns its
 * message; otherwise the ImportPlan holds the new modes, chosen ids, layout and counts.
 */
#include "CreditsImport.h"

#include "model/EntityKind.h"
#include "model/ModelPage.h"
#include "model/TextModeIds.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace quillaby {

namespace {

// Text fields can be placed down to this row in the editor.
constexpr int lowestFieldRow = 20000;
QString partName(CreditPart part)
{
    switch (part) {
    case CreditPart::Heading:
        return QStringLiteral("headings");
    case CreditPart::Role:
        return QStringLiteral("roles");
    case CreditPart::Name:
        break;
    }
    return QStringLiteral("names");
}

std::optional<QString> columnsRefusal(const ColumnMapping &columns)
{
    // Headings alone cannot be imported, so at least one of the name and role columns must be set;
    // the heading column may stay -1.
    if (columns.name < 0 && columns.role < 0)
        return QStringLiteral("No column holds the names or the roles.");
    // Only set columns can clash: heading 0 with role 1 and name 1 is refused, but two columns
    // left at -1 never clash.
    const bool shared =
        (columns.heading >= 0 && (columns.heading == columns.role || columns.heading == columns.name)) ||
        (columns.role >= 0 && columns.role == columns.name);
    if (shared)
        return QStringLiteral("Headings, roles and names need a column each.");
    return std::nullopt;
}

std::optional<QString> placementRefusal(const ImportOptions &options)
{
    if (options.start < 0 || options.start > ImportOptions::largestStart)
        return QStringLiteral("The start V must lie between 0 and %1.").arg(ImportOptions::largestStart);
    if (options.gap < 0 || options.gap > ImportOptions::largestGap)
        return QStringLiteral("The gap must lie between 0 and %1 rows.").arg(ImportOptions::largestGap);
    return std::nullopt;
}

// The text modes of the three parts: the project's own, or new ones. Fails
// when a mode is missing and may not be made, or its id cannot be used.
class PartModes
{
public:
    PartModes(const CreditsModel &model, const ImportOptions &options) : m_model(model), m_options(options) {}

    std::optional<QString> resolve()
    {
        for (std::size_t index = 0; index < creditPartCount; ++index) {
            // Parts are resolved in CreditPart order with trimmed ids, and the first refusal stops
            // the rest.
            if (auto refusal = resolve(static_cast<CreditPart>(index), m_options.modeIds[index].trimmed()))
                return refusal;
        }
        // New modes count against the text mode table's capacity together with the live ones,
        // checked only once all three parts are known.
        if (m_model.liveCount(EntityKind::TextMode) + static_cast<int>(m_newModes.size()) >
            CreditsModel::TextModeTable::capacity)
            return CreditsModel::tableFullMessage(EntityKind::TextMode);
        return std::nullopt;
    }

    const TextMode &mode(CreditPart part) const { return m_modes[static_cast<std::size_t>(part)]; }
    const std::array<QString, creditPartCount> &ids() const { return m_ids; }
    std::vector<TextMode> newModes() const { return m_newModes; }

private:
    std::optional<QString> resolve(CreditPart part, const QString &id)
    {
        const auto index = static_cast<std::size_t>(part);
        m_ids[index] = id;
        if (id.isEmpty())
            return QStringLiteral("Choose a text mode for the %1.").arg(partName(part));
        // A slot of 0 counts as not found; any other slot means the project's own mode is used as
        // it is.
        if (const int slot = m_model.findTextMode(id)) {
            m_modes[index] = m_model.textModes[slot];
            return std::nullopt;
        }
        // Two parts that name the same missing id share the one new mode made for the first of
        // them.
        for (const TextMode &made : m_newModes) {
            if (made.id == id) {
                m_modes[index] = made;
                return std::nullopt;
            }
        }
        if (!m_options.createMissingModes)
            return QStringLiteral("The project has no text mode '%1'.").arg(id);
        // An id that matches no mode exactly can still clash with an existing or just-made mode
        // through idTaken, which compares significantTextModeId forms.
        if (idTaken(id))
            return QStringLiteral("A unique identifier must be specified for this text mode.");
        m_modes[index] = standardCreditMode(part, id, m_model.settings.background);
        m_newModes.push_back(m_modes[index]);
        return std::nullopt;
    }

    // Another id that only differs after its significant characters.
    bool idTaken(const QString &id) const
    {
        if (isTextModeIdTaken(m_model, id))
            return true;
        const QString wanted = significantTextModeId(id);
        return std::any_of(m_newModes.begin(), m_newModes.end(),
                           [&](const TextMode &made) { return significantTextModeId(made.id) == wanted; });
    }

    // References to the caller's model and options: a PartModes must not outlive them, as holds in
    // planImport, where it is local.
    const CreditsModel &m_model;
    const ImportOptions &m_options;
    std::array<TextMode, creditPartCount> m_modes;
    std::array<QString, creditPartCount> m_ids;
    std::vector<TextMode> m_newModes;
};

qsizetype rowCount(const std::vector<CreditSection> &sections)
{
    qsizetype rows = 0;
    for (const CreditSection &section : sections) {
        rows += section.heading.isEmpty() ? 0 : 1;
        // Each entry takes one row per name and at least one: a heading with entries Director
        // (Ann, Bob) and Writer (no names) counts 1 + 2 + 1 = 4.
        for (const CreditEntry &entry : section.entries)
            rows += std::max<qsizetype>(1, entry.names.size());
    }
    return rows;
}

int nameCount(const std::vector<CreditSection> &sections)
{
    qsizetype names = 0;
    for (const CreditSection &section : sections) {
        for (const CreditEntry &entry : section.entries)
            names += entry.names.size();
    }
    // The sum is kept in qsizetype and clamped to INT_MAX before narrowing to int.
    return static_cast<int>(std::min<qsizetype>(names, INT_MAX));
}

QString tooLowMessage(int bottom)
{
    return QStringLiteral(
               "The credits would reach down to row %1: text fields start no lower than row %2 and the "
               "page ends at row %3. Choose a smaller start V or gap, or import fewer rows.")
        .arg(bottom)
        .arg(lowestFieldRow)
        .arg(largestModelHeight);
}

std::optional<QString> roomRefusal(const CreditsModel &model, const CreditsLayout &layout)
{
    const int free = CreditsModel::TextFieldTable::capacity - model.liveCount(EntityKind::TextField);
    const int needed = static_cast<int>(layout.fields.size());
    if (needed > free)
        return QStringLiteral("The credits need %1 text fields, but the project has room for %2 more. %3")
            .arg(needed)
            .arg(free)
            .arg(CreditsModel::tableFullMessage(EntityKind::TextField));
    // Any field placed below lowestFieldRow, or a bottom beyond the page height, gets the too-low
    // message with the layout's bottom.
    const bool tooLow = std::any_of(layout.fields.begin(), layout.fields.end(),
                                    [](const LaidOutField &field) { return field.v > lowestFieldRow; });
    if (tooLow || layout.bottom > largestModelHeight)
        return tooLowMessage(layout.bottom);
    return std::nullopt;
}

CreditsLayout measuredLayout(const std::vector<CreditSection> &sections, const PartModes &modes,
                             const ImportOptions &options, TextModeMetrics &fonts)
{
    CreditPartStyles styles;
    for (std::size_t index = 0; index < creditPartCount; ++index) {
        const TextMode &mode = modes.mode(static_cast<CreditPart>(index));
        // Each style keeps the address of what fonts.metricsOf returns, so fonts must stay alive
        // until layoutCredits has run.
        styles[index] = {textFormat(mode), &fonts.metricsOf(mode)};
    }
    return layoutCredits(sections, styles, options.start, options.gap);
}

} // namespace

int defaultImportStart(int modelHeight, int gap)
{
    // An empty page starts at 0; otherwise the credits start one gap below the page's end, capped
    // at largestStart: height 500 and gap 20 give 520.
    return modelHeight > 0 ? std::min(modelHeight + gap, ImportOptions::largestStart) : 0;
}

QString importNotReadMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The file '%1' cannot be imported: %2.").arg(path, reason);
}

TextMode standardCreditMode(CreditPart part, const QString &id, Background background)
{
    // Pixels between the middle of the page and the roles' end or the names' start.
    constexpr std::int16_t middleMargin = 360 + 12;
    struct Look
    {
        std::int16_t size;
        bool bold;
        Alignment alignment;
        std::int16_t h;
        std::int16_t h2;
        double linespace;
        Colour onDark;
        Colour onWhite;
    };
    // Indexed by the part's number. Roles are right-aligned with h2 set to middleMargin and names
    // left-aligned with h set to it, so the two columns sit on either side of the middle.
    static constexpr std::array<Look, creditPartCount> looks{{
        {18, true, Alignment::Center, 0, 0, 1, 0x80D8FF, 0x000000},
        {14, false, Alignment::Right, 0, middleMargin, 1.3, 0xCCCCCC, 0x404040},
        {14, true, Alignment::Left, middleMargin, 0, 1.3, 0xFFFFFF, 0x000000},
    }};
    const Look &look = looks[static_cast<std::size_t>(part)];
    TextMode mode;
    mode.id = id;
    mode.font = QStringLiteral("Arial");
    mode.size = look.size;
    mode.bold = look.bold;
    mode.alignment = look.alignment;
    mode.h = look.h;
    mode.h2 = look.h2;
    mode.linespace = look.linespace;
    // Any background other than White takes the onDark colour.
    mode.color = background == Background::White ? look.onWhite : look.onDark;
    mode.layer = Layer::Middle;
    mode.inUse = true;
    return mode;
}

std::variant<ImportPlan, QString> planImport(const CreditsModel &model,
                                             const std::vector<CreditSection> &sections,
                                             const ImportOptions &options, TextModeMetrics &fonts)
{
    if (auto refusal = columnsRefusal(options.columns))
        return *refusal;
    if (auto refusal = placementRefusal(options))
        return *refusal;
    if (sections.empty())
        return QStringLiteral("The file holds no credits below its header row.");
    PartModes modes(model, options);
    if (auto refusal = modes.resolve())
        return *refusal;
    // Every row takes at least one model row: more rows than the page holds need no measuring.
    if (const qsizetype rows = rowCount(sections); rows > largestModelHeight)
        return tooLowMessage(options.start + static_cast<int>(rows));

    ImportPlan plan;
    plan.newModes = modes.newModes();
    plan.modeIds = modes.ids();
    // Measuring comes after the modes are resolved, because each part's style is taken from its
    // mode.
    plan.layout = measuredLayout(sections, modes, options, fonts);
    if (auto refusal = roomRefusal(model, plan.layout))
        return *refusal;
    plan.sections = static_cast<int>(sections.size());
    plan.names = nameCount(sections);
    return plan;
}

} // namespace quillaby
