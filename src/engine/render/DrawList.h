/// Every live renderer, back to front, with what it inherits from its ancestors. Drawing and touches both go by it.
#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace q7 {

class DrawList {
public:
    struct Item {
        Renderer* renderer = nullptr;
        Affine world;
        /// Canvas groups' alpha and widgets' tints.
        Color tint;
        float flash = 0;
        /// In the world.
        std::optional<Bounds> clip;
        /// False under a canvas group that lets touches through.
        bool blocksInput = true;
        int layer = 0;
        int order = 0;
        int sequence = 0;
    };

    /// Walks the scene. The items are good until anything is destroyed.
    const std::vector<Item>& Collect();

private:
    void Visit(SceneObject& object, Item inherited);

    std::vector<Item> m_Items;
};

}  // namespace q7
