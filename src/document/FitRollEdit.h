#pragma once

#include "ProjectDocument.h"

#include "motion/FitToDuration.h"

#include <QString>
#include <variant>
#include <vector>

namespace quillaby {

// Tools > Fit Roll to Duration as one step of the document: the window (after its
// preview) and the renderer make the same changes.

// The step's name: "Fit Roll to Duration".
QString fitRollStepText();

// What each entity the fit changes becomes: the pan controls' speeds and rows, the
// entities below the grown gaps, the pan control that holds the end (new or not).
std::vector<EntityChange> fitChanges(const CreditsModel &model, const FitResult &fit);

// The fit and its changes, or the message that refuses it.
struct FitEdit
{
    FitResult result;
    std::vector<EntityChange> changes;
};
std::variant<FitEdit, QString> fitRollEdit(const FitSource &source, const FitRequest &request);

} // namespace quillaby
