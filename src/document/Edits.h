#pragma once

#include "EntityRecord.h"
#include "import/CreditsImport.h"
#include "import/LinkedCredits.h"
#include "model/CreditsModel.h"
#include "model/VerticalOffset.h"
#include "motion/FitToDuration.h"

#include <QString>
#include <vector>

namespace quillaby {

// A change of the project worked out from the model as it is, made as one
// step by ProjectDocument::apply: the text that names the step and what each
// entity becomes. The window and the renderer change the project through
// these, so that both make the same step.
struct Edit
{
    QString text;
    std::vector<EntityChange> changes;
    // For an edit that links the project's credits to a list: the link afterwards.
    std::optional<CreditsLink> link;
};

// "Import Credits": the plan's new text modes, then its text fields, each in
// the lowest slot still free; a text field takes the text mode of its id, one
// the plan makes when the project has none. The plan comes from planImport on
// this model. With a link, the fields carry the marks of their parts and the
// link replaces the project's: the fields of an earlier link lose their marks
// and stay as ordinary fields.
Edit importCreditsEdit(const CreditsModel &model, const ImportPlan &plan,
                       const std::optional<CreditsLink> &link = std::nullopt);

// What updating the linked credits does, and how the rows differ.
struct CreditsUpdate
{
    Edit edit;
    CreditRowChanges rows;
};

// "Update Credits from Spreadsheet": the marked text fields give way to the
// credits read again (sections), laid out from the row of the highest marked
// field with the link's gap, each part in the text mode its marked fields
// use now (the link's for a part that has none left, made when missing).
// Everything else from the row below the old fields down moves by the
// difference in height, as the vertical offset would move it. The message
// when the project has no link or the credits do not fit.
std::variant<CreditsUpdate, QString> updateCreditsEdit(const CreditsModel &model,
                                                       const std::vector<CreditSection> &sections,
                                                       TextModeMetrics &fonts);
// The same with the credits read again from the linked file (readLinkedCredits).
std::variant<CreditsUpdate, QString> updateLinkedCreditsEdit(const CreditsModel &model,
                                                             TextModeMetrics &fonts);

// "Fit Roll to Duration": what each entity the fit changes becomes: the pan
// controls with their fitted velocity, acceleration and deceleration, the entities
// below the grown gaps moved down, the pan control that holds the end (a new one, or
// one that rests longer). The fit comes from fitRollToDuration on this model.
Edit fitRollEdit(const CreditsModel &model, const FitResult &fit);

// "Vertical Offset": each live entity moved to its new row.
Edit moveEntitiesEdit(const CreditsModel &model, const std::vector<EntityMove> &moves);

// "Unhide All": every hidden text field, picture, shape and pan control
// shown, in that order of kinds; no change when none is hidden.
Edit unhideAllEdit(const CreditsModel &model);

} // namespace quillaby
