/*
 * Registers OnSave by name, in addition to what ShrinkingPopup describes.
 */
#include "services/social/PopupRegisterName.h"

#include "engine/scene/Fields.h"

namespace q7 {

void PopupRegisterName::Describe(Fields& fields) {
    ShrinkingPopup::Describe(fields);
    fields.Method("OnSave", this, &PopupRegisterName::OnSave);
}

}  // namespace q7
