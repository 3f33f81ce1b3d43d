/// The three levels of one card, under its name and what the owned ones add up to.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Text;
class UICard;
struct CardInfo;

class CardElement : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const CardInfo& card);
    void SetupName(std::string_view name);
    void SetupDescription(std::string_view description);
    void SetLabelTotal(std::string_view total);
    void SetupCard(const CardInfo& card, int level, Sprite icon, Sprite vipBadge);

private:
    std::vector<Ref<UICard>> _myCards;
    Ref<Text> _txtName, _txtDes, _txtTotal;
};

}  // namespace q7
