#pragma once

#include "model/EntityKind.h"

#include <QRect>
#include <vector>

namespace quillaby {

class CreditsModel;
struct CompositionResult;

// Where an entity shows on the composed page, in model pixels, for marking
// it in the view: a text field's rows between its text mode's margins, a
// picture's drawn box, a shape's box, a pan control's row across the page (a
// rectangle without height); for a text mode, the areas of the shown text
// fields that use it, in list order. Nothing for an entity that is not live
// or not drawn (hidden, or a picture without an image). The rows are those the
// composition measured.
std::vector<QRect> entityAreas(const CreditsModel &model, const CompositionResult &composition,
                               EntityKind kind, int slot);

} // namespace quillaby
