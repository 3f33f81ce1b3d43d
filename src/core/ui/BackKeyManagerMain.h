/// A back-key handler that heeds neither a hold nor a popup's refusal, and offers to quit in any scene. GUIManager
/// handles the same press, so a scene with one of these answers it twice.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class BackKeyManagerMain : public Component {
public:
    void OnFrame() override;
};

}  // namespace q7
