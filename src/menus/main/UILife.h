/// The lives left and the time to the next one.
#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Image;
class Text;

class UILife : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { OnUpdateLife(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OpenAskLife();

private:
    void OnUpdateLife();
    void OnConsumeLife();

    Ref<Text> _TxtHour, _TxtLife;
    Ref<Button> m_ButtonAdd;
    Ref<Image> _LifeIcon;
    /// With lives, and without.
    std::array<Sprite, 2> _SpriteLifeIcon;
};

}  // namespace q7
