#pragma once

#include "ProjectDocument.h"

#include "model/Delivery.h"

namespace quillaby {

// The project's delivery changed, as one step of the document: "Change Delivery". No
// step when it is the delivery the project has already.
bool chooseDelivery(ProjectDocument &document, const Delivery &delivery);

} // namespace quillaby
