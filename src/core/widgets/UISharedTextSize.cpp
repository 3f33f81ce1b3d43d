/*
 * Compares a summary of the labels with the last one each frame, and works out the sizes again
 * only when it differs.
 */
#include "core/widgets/UISharedTextSize.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace q7 {

void UISharedTextSize::Describe(Fields& fields) {
    fields("m_Labels", m_Labels);
}

void UISharedTextSize::OnLateFrame() {
    std::erase_if(m_Labels, [](const Ref<Text>& label) { return !label; });
    std::string situation = Situation();
    if (situation == m_Situation) return;
    // Sizes and labels are matched by index, so a changed count means recording them again.
    if (m_OwnSizes.size() != m_Labels.size()) {
        m_OwnSizes.clear();
        for (const Ref<Text>& label : m_Labels) m_OwnSizes.push_back(label->FontSize());
    }
    float shared = std::numeric_limits<float>::max();
    for (size_t i = 0; i < m_Labels.size(); ++i) {
        // Each label is measured at its own size, so an earlier shrink does not limit the new
        // result.
        m_Labels[i]->SetFontSize(m_OwnSizes[i]);
        // A label with nothing to show does not count.
        if (!m_Labels[i]->GetText().empty() && m_Labels[i]->Self().IsActive())
            shared = std::min(shared, m_Labels[i]->FittedSize());
    }
    // Own sizes of 30 and 24 with a shared 26 give 26 and 24. If no label counted, each keeps its
    // own size.
    for (size_t i = 0; i < m_Labels.size(); ++i) m_Labels[i]->SetFontSize(std::min(m_OwnSizes[i], shared));
    m_Situation = Situation();
}

std::string UISharedTextSize::Situation() const {
    std::string situation;
    for (const Ref<Text>& label : m_Labels) {
        const Vec2 room = label->Self().Rect().Size();
        situation +=
            fmt::format("{}|{}|{}|{}|{}\n", label->GetText(), label->Font(), room.x, room.y, label->Self().IsActive());
    }
    return situation;
}

}  // namespace q7
