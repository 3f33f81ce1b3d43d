/// A mark that can be lit: its first child is the lit picture.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class UIImageState : public Component {
public:
    void OnCreate() override { m_ActiveImage = Self().Child(0); }

    /// Works before the mark has ever been shown, too.
    void Turn(bool isOn) {
        if (const Ref<SceneObject> lit = Self().Child(0)) lit->SetActive(isOn);
    }
    void Show(bool isShow) { SetActive(isShow); }

    Ref<SceneObject> m_ActiveImage;
};

}  // namespace q7
