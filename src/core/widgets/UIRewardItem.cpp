/*
 * Puts a picture and a ready-made text into the item; the caller formats the count, which is shown
 * as given.
 */
#include "core/widgets/UIRewardItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace q7 {

void UIRewardItem::Describe(Fields& fields) {
    fields("m_RewardImage", m_RewardImage);
    fields("m_LabelCount", m_LabelCount);
}

void UIRewardItem::Setup(const Sprite& sprite, std::string_view content) {
    m_RewardImage->sprite = sprite;
    m_LabelCount->SetText(content);
}

}  // namespace q7
