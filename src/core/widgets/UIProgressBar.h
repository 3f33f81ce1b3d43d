/// A bar whose filled part is resized. That part wants its anchor and pivot on the left.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Text;

class UIProgressBar : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetProgress(m_CurrentProgress); }

    /// More than 1 counts as 1.
    void SetProgress(float fraction);
    void SetTextProgress(std::string_view text);

    Ref<SceneObject> m_FullProgressBar;
    Ref<SceneObject> m_ProgressBar;
    Ref<Text> m_TextProgress;
    float m_CurrentProgress = 0;
};

}  // namespace q7
