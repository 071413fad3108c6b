#pragma once

#include "CreditsModel.h"

namespace quillaby {

// The v of a text field, picture, shape or pan control: the model row of its
// top edge (-1 for the initial pan control). Text modes have none: 0.
int entityV(const CreditsModel &model, EntityKind kind, int slot);

} // namespace quillaby
