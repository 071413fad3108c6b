/*
 * Makes a delivery change as one undoable settings step through ProjectDocument::changeSettings; a
 * false return from the callback makes no step.
 */
#include "DeliveryEdit.h"

#include "model/DeliveryChoices.h"

namespace quillaby {

bool chooseDelivery(ProjectDocument &document, const Delivery &delivery)
{
    return document.changeSettings(
        [&delivery](CreditsModel &model) {
            // It skips only when the delivery matches and one is stored; an unset stored delivery
            // is still written.
            if (delivery == deliveryOf(model.settings) && model.settings.delivery)
                return false;
            model.settings.delivery = delivery;
            return true;
        },
        [](const ProjectSettings &) { return QStringLiteral("Change Delivery"); });
}

} // namespace quillaby
