/*
 * Credits a prize by one of two routes, plain items or device pieces, and returns the sprite of
 * what was credited.
 */
#include "progression/rewards/Prize.h"

#include "core/flow/GameManager.h"
#include "data/profile/ProfileManager.h"

namespace q7 {

Sprite GrantPrize(const ItemPackage& prize, PACK_SOURCE source) {
    const GameManager& game = *GameManager::Instance();
    if (!IsPiece(prize.item)) {
        ProfileManager::Instance()->ProcessItemPack(prize, source);
        return game.GetItemSpriteByID(prize.item);
    }
    // RANDOM_PIECE is settled once, so the part drawn, the credit and the sprite agree on one
    // kind.
    const Item kind = prize.item == Item::RANDOM_PIECE ? game.GetRandomDevicePieceItem() : prize.item;
    const int partID = game.GetRandomPieceIDByPart(kind);
    ProfileManager::Instance()->ProcessDeviceItemPack(partID, prize.GetAmount(), kind);
    return game.GetPieceSprite(partID, kind);
}

}  // namespace q7
