#pragma once

#include "EntityRecord.h"
#include "import/CreditsImport.h"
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
};

// "Import Credits": the plan's new text modes, then its text fields, each in
// the lowest slot still free; a text field takes the text mode of its id, one
// the plan makes when the project has none. The plan comes from planImport on
// this model.
Edit importCreditsEdit(const CreditsModel &model, const ImportPlan &plan);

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
