/// A spinner: a bright tile goes round, with a fading tail.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Image;

class UILoading : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    static constexpr float kTileTime = 0.1f;

    std::vector<Ref<Image>> m_LoadingTiles;
    int m_CurrentTile = 0;
    float m_CooldownTime = kTileTime;
};

}  // namespace q7
