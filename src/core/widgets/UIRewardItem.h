/// A reward's icon with its count.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Image;
class Text;

class UIRewardItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const Sprite& sprite, std::string_view content);

private:
    Ref<Image> m_RewardImage;
    Ref<Text> m_LabelCount;
};

}  // namespace q7
