/*
 * Lends out health bars and takes them back for reuse, moving each between a free list and a list
 * of those in use.
 */
#include "battle/hud/HpBarManager.h"

#include "core/assets/SpriteManager.h"
#include "core/flow/GameManager.h"

namespace q7 {

void HpBarManager::OnCreate() {
    GameManager::Instance()->m_HpBarManager = this;
}

void HpBarManager::Init(int amount) {
    const Template prefab = SpriteManager::Instance()->GetPrefabByName("HpBar");
    for (int i = 0; i < amount; ++i) {
        const Ref<HPBar> bar = prefab.Instantiate<HPBar>();
        bar->SetActive(false);
        m_FreeHpBarList.push_back(bar);
    }
}

Ref<HPBar> HpBarManager::PullHpBar(int size) {
    // An empty pool grows by one bar, so the amount given to Init is no limit.
    if (m_FreeHpBarList.empty()) Init(1);
    const Ref<HPBar> bar = m_FreeHpBarList.front();
    m_FreeHpBarList.pop_front();

    const float largeBonus = size == static_cast<int>(CharacterSize::LARGE) ? 1 : 0;
    // Size 2 adds 1 to the width and 0.1 to the height; LARGE widens the bar by 1 more.
    const float width = m_MinX + 0.5f * static_cast<float>(size) + largeBonus;
    bar->Self().SetLocalScale({width, m_MinY + 0.05f * static_cast<float>(size), width});
    bar->SetActive(true);
    m_CurrentHpBarList.push_back(bar);
    return bar;
}

void HpBarManager::PushHpBar(Ref<HPBar> bar) {
    // A bar not in use is ignored; pushed twice, it would be free twice and go to two owners.
    if (!bar || std::erase(m_CurrentHpBarList, bar) == 0) return;
    bar->SetActive(false);
    m_FreeHpBarList.push_back(bar);
}

}  // namespace q7
