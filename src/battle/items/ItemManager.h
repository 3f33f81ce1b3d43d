#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace q7 {

class IngameItem;
class PartItem;
class PowerBoosterItem;

/// Knows the items on screen, so that the drop rules do not double them. It goes with its scene.
class ItemManager : public Component {
public:
    /// Makes one if the scene has none.
    static Ref<ItemManager> Instance();
    void OnCreate() override;

    void AddActiveItem(Ref<IngameItem> item) { m_IngameActiveItems.push_back(item); }
    void RemoveActiveItem(Ref<IngameItem> item) { std::erase(m_IngameActiveItems, item); }
    void AddActiveBooster(Ref<PowerBoosterItem> item) { m_ActiveBoosterItems.push_back(item); }
    void RemoveActiveBooster(Ref<PowerBoosterItem> item) { std::erase(m_ActiveBoosterItems, item); }
    void AddActivePartItem(Ref<PartItem> item) { m_ActivePartItems.push_back(item); }
    void RemoveActivePartItem(Ref<PartItem> item) { std::erase(m_ActivePartItems, item); }

    bool IsHasSuperBoosterItem() const;
    const std::vector<Ref<IngameItem>>& GetActiveItems() const { return m_IngameActiveItems; }
    const std::vector<Ref<PartItem>>& GetActivePartItems() const { return m_ActivePartItems; }

private:
    std::vector<Ref<IngameItem>> m_IngameActiveItems;
    std::vector<Ref<PowerBoosterItem>> m_ActiveBoosterItems;
    std::vector<Ref<PartItem>> m_ActivePartItems;
};

}  // namespace q7
