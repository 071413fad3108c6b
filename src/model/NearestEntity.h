#pragma once

#include "CreditsModel.h"

namespace quillaby {

// The entity a click at a model row and column picks on a tab: among the
// entities of the tab's kind that start at or above the row and at or left of
// the column (hidden ones included), the nearest, measured as rows up plus
// columns left; on equal distances the first in row order. Pan controls only
// count rows. Text fields stand at the H of their text mode, and on the
// text-modes tab the text field found gives its text mode. 0 when none qualifies.
int entityNearestAboveLeft(const CreditsModel &model, EntityKind kind, int row, int column);

} // namespace quillaby
