/// Keeps a tab's label readable: dark on the gold of the chosen tab, pale on the others.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Image;
class Text;

class TabLook : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<Text> m_Label;
    /// The tab is chosen while its button is not interactable, and swaps its own sprite.
    bool m_FollowsButton = false;
    Ref<Image> m_Image;
    Ref<Button> m_Button;
    Sprite m_Plain, m_Chosen;
};

}  // namespace q7
