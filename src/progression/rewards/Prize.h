/// What the wheel and the boxes share in paying out.
#pragma once

#include "data/ItemPackage.h"
#include "engine/render/Sprite.h"

namespace q7 {

/// Grants a prize of the wheel or of a box, and returns its picture. Pieces go to a part drawn at random.
Sprite GrantPrize(const ItemPackage& prize, PACK_SOURCE source);

}  // namespace q7
