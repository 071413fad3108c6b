#pragma once

#include "CreditList.h"
#include "CreditsLayout.h"

#include "model/CreditsModel.h"

#include <QString>
#include <array>
#include <variant>
#include <vector>

namespace quillaby {

// What the user chose for an import.
struct ImportOptions
{
    ColumnMapping columns;
    // The text modes, by id, of the headings, roles and names (CreditPart order).
    std::array<QString, creditPartCount> modeIds{QStringLiteral("Heading"), QStringLiteral("Role"),
                                                 QStringLiteral("Name")};
    // A text mode that does not exist is made (standardCreditMode); otherwise it is refused.
    bool createMissingModes = true;
    // The row of the first text field, and the rows between sections.
    int start = 0;
    int gap = defaultGap;

    static constexpr int defaultGap = 40;
    static constexpr int largestStart = 20000;
    static constexpr int largestGap = 1000;
};

// What an import adds, worked out before anything changes.
struct ImportPlan
{
    std::vector<TextMode> newModes;
    std::array<QString, creditPartCount> modeIds;
    CreditsLayout layout;
    int sections = 0;
    int names = 0;
};

// Where an import starts when the user does not say: a gap below the lowest
// content, or at the top of an empty model.
int defaultImportStart(int modelHeight, int gap);

// The message for a file that cannot be read as a table.
QString importNotReadMessage(const QString &path, const QString &reason);

// The text mode an import makes for a part when the project has none of that
// id: Arial, headings 18 points, bold and centred; roles 14 points,
// right-aligned, ending 12 pixels left of the middle; names 14 points, bold,
// left-aligned from 12 pixels right of it; gold headings, light grey roles and
// white names, or dark ones on a white background.
TextMode standardCreditMode(CreditPart part, const QString &id, Background background);

// Checks the choices, the text modes and the room in the project, and lays the
// credits out with the fonts given: the composition's screen fonts
// (FontCache) lay them out as the model image shows them. Fails with the
// message for the user; the model is only read.
std::variant<ImportPlan, QString> planImport(const CreditsModel &model,
                                             const std::vector<CreditSection> &sections,
                                             const ImportOptions &options, TextModeMetrics &fonts);

// The project takes a plan in as one step: importCreditsEdit (document/Edits.h).

} // namespace quillaby
