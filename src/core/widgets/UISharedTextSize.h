/// Gives labels that stand side by side, such as the captions of a row of buttons, one size: that of the one that had
/// to shrink most. None grows past its own size.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace q7 {

class Text;

class UISharedTextSize : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

private:
    /// What the sizes were last worked out for: the texts, their fonts and their rectangles.
    std::string Situation() const;

    std::vector<Ref<Text>> m_Labels;
    /// As the template made them.
    std::vector<float> m_OwnSizes;
    std::string m_Situation;
};

}  // namespace q7
