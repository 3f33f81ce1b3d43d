/// The card screen: a group of three levels for every card of the catalogue, the highest VIP rank on top.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "menus/common/TabScreen.h"

namespace q7 {

class CardElement;
struct CardInfo;

class PopupCard : public TabScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { BindBackButton(_BtClose); }
    void UpdateCardInfo();

private:
    struct CardIconSetting {
        void Describe(Fields& fields);

        int id = 0;
        std::array<Sprite, 3> SpriteCard;
    };

    void Fill(CardElement& group, const CardInfo& card) const;

    Ref<SceneObject> _ContentParent;
    Template _PrefabElement;
    std::vector<CardIconSetting> _CardIconSetting;
    /// From VIP rank 1.
    std::vector<Sprite> SpriteVip;
    Ref<Button> _BtClose;
    std::vector<Ref<CardElement>> _cardElementList;
};

}  // namespace q7
