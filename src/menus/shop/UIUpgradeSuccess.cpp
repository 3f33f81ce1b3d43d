/*
 * Blends a part's old picture into its new one by copying the animated ratio to the image on every
 * frame. Setup supplies both sprites, and OnChangeImage later makes the new one the base.
 */
#include "menus/shop/UIUpgradeSuccess.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace q7 {

void UIUpgradeSuccess::Describe(Fields& fields) {
    fields("m_MixRatio", m_MixRatio);
    fields("m_ImageIcon", m_ImageIcon);
    fields.Method("OnChangeImage", this, &UIUpgradeSuccess::OnChangeImage);
}

void UIUpgradeSuccess::OnFrame() {
    m_ImageIcon->mixRatio = m_MixRatio;
}

void UIUpgradeSuccess::Setup(Sprite oldSprite, Sprite newSprite) {
    m_NewSprite = std::move(newSprite);
    m_ImageIcon->sprite = std::move(oldSprite);
    m_ImageIcon->mixSprite = m_NewSprite;
}

void UIUpgradeSuccess::OnChangeImage() {
    // With no new sprite, the old one stays.
    if (m_NewSprite) m_ImageIcon->sprite = m_NewSprite;
}

}  // namespace q7
