/// Finds which live colliders overlap, and reports enter, stay and exit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class b2DynamicTree;

namespace q7 {

/// Of two layers that touch, the crowded one asks the sparse one. So bullets, by far the most, are never put in a tree.
class ContactWorld {
public:
    static ContactWorld& Get();
    ContactWorld();
    ~ContactWorld();

    /// One contact pass of the engine's world. Nothing is freed while it runs; an exception ends only one hook.
    static void Step();

    void Add(Collider& collider);
    /// Its contacts are forgotten without an exit. It keeps its slot for the next enabling.
    void Remove(Collider& collider);
    /// Gives up the slot of a collider that is being destroyed.
    void Forget(Collider& collider);

    /// The pairs that the two lists of contacts keep room for between passes. A pile-up needs more for a moment; the
    /// room beyond this is given back in the first pass that fits in it again, so one crowded moment does not stay in
    /// memory.
    static constexpr size_t kKeptPairs = 256;
    /// The room that the two lists of contacts hold, in pairs.
    size_t PairRoom() const { return m_Pairs.capacity() + m_PreviousPairs.capacity(); }

    /// Visits the live colliders on the mask's layers.
    template <class Visit>
    void ForEach(int mask, Visit visit) const {
        for (int layer = 0; layer < kLayers; ++layer) {
            if ((mask >> layer & 1) == 0) continue;
            for (const int slot : m_Layers[layer].slots) visit(*m_Bodies[slot].collider);
        }
    }

private:
    static constexpr int kLayers = 32;

    /// A collider keeps its slot while it lives, so that a pooled one is met in the same place of the walk each frame:
    /// the slots then follow the order of allocation, which with thousands of bullets saves most of the memory waits.
    struct Body {
        /// Set while the slot is held, live or not. Never read through while the body is not live.
        Collider* collider = nullptr;
        /// Counts the enablings of all colliders, so a pooled one is a new body in each life. 0 unless live.
        uint64_t serial = 0;
        ContactShape shape;
        Bounds bounds;
        int layer = 0;
        int placeInLayer = 0;
        /// In its layer's tree, or -1.
        int proxy = -1;
        bool hearsStay = false;
        bool live = false;
    };
    struct Layer {
        std::vector<int> slots;
        std::unique_ptr<b2DynamicTree> tree;
    };
    struct Side {
        uint64_t serial;
        int slot;
        auto operator<=>(const Side&) const = default;
    };
    /// The older body first.
    struct Pair {
        Side first, second;
        auto operator<=>(const Pair&) const = default;
    };
    using Hook = void (Component::*)(Collider&);
    struct TreeQuery;

    void Join(int slot);
    void Leave(int slot);
    void Measure();
    void UpdateTree(Layer& layer);
    void FindPairs(Layer& crowded, Layer& sparse);
    void TestPair(int asker, int asked);
    void ReportChanges();
    void GiveBackRoom();
    void Report(const Pair& pair, Hook hook);
    void Tell(Side side, Collider& other, Hook hook);
    bool IsCurrent(Side side) const { return m_Bodies[side.slot].serial == side.serial; }

    std::vector<Body> m_Bodies;
    std::vector<int> m_FreeSlots;
    std::array<Layer, kLayers> m_Layers;
    /// Both sorted, which is also the order of reporting.
    std::vector<Pair> m_Pairs, m_PreviousPairs;
    uint64_t m_LastSerial = 0;
};

}  // namespace q7
