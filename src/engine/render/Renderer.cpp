/*
 * Lists the fields of drawn components, those of the base first, then the sprite.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Fields.h"

namespace q7 {

void Renderer::Describe(Fields& fields) {
    fields("color", color);
    fields("additive", additive);
}

void Picture::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
}

}  // namespace q7
