#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Fighter;

/// The ship's pick-up trigger.
class ItemBody : public Component {
public:
    void Describe(Fields& fields) override;
    void OnContactEnter(Collider& other) override;

    Ref<Fighter> m_Fighter;
};

}  // namespace q7
