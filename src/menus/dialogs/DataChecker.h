/// Lets its button be pressed only if the player can pay, as judged whenever it is shown.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class DataChecker : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    bool isGold = false;
    int amount = 0;
};

}  // namespace q7
