/// Melts a part's picture into that of its next rank. Its clip drives the ratio and calls OnChangeImage.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Image;

class UIUpgradeSuccess : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void Setup(Sprite oldSprite, Sprite newSprite);
    void OnChangeImage();

private:
    float m_MixRatio = 0;
    Ref<Image> m_ImageIcon;
    Sprite m_NewSprite;
};

}  // namespace q7
