/*
 * Sets the alpha of each tile from its distance behind the current one, which moves on at
 * intervals.
 */
#include "core/widgets/UILoading.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace q7 {

void UILoading::Describe(Fields& fields) {
    fields("m_LoadingTiles", m_LoadingTiles);
    fields("m_CurrentTile", m_CurrentTile);
}

void UILoading::OnFrame() {
    constexpr float kFadePerTile = 0.2f;
    const int count = static_cast<int>(m_LoadingTiles.size());
    if (count == 0) return;
    for (int behind = 0; behind < count; ++behind) {
        // Adding the count keeps the index from going negative: with 8 tiles and tile 1 current, 3
        // behind is tile 6, at alpha 0.4.
        m_LoadingTiles.at((m_CurrentTile + count - behind) % count)
            ->SetAlpha(Clamp01(1 - kFadePerTile * static_cast<float>(behind)));
    }
    m_CooldownTime -= Time::Delta();
    if (m_CooldownTime > 0) return;
    m_CooldownTime = kTileTime;
    m_CurrentTile = (m_CurrentTile + 1) % count;
}

}  // namespace q7
