/*
 * Runs the contact pass: Step measures the live bodies, collects the overlapping pairs of layers
 * that may touch, sorts them and compares them with the previous pass to report enter, stay and
 * exit. Bodies are named by slot and serial, not by pointer, so a pair from an earlier life of a
 * pooled collider no longer matches. Hooks run after the search is over, and may therefore enable
 * or disable colliders without disturbing it.
 */
#include "engine/physics/ContactWorld.h"

#include <box2d/b2_dynamic_tree.h>

#include "engine/base/EngineLocal.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Project.h"
#include "engine/scene/World.h"

namespace q7 {
namespace {

/// Up to this many bodies, trying them all is quicker than a tree.
constexpr size_t kFewBodies = 8;

b2AABB ToBox2d(const Bounds& bounds) {
    return {{bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}};
}

}  // namespace

// Passes the tree's candidates on to TestPair. Box2D keeps enlarged boxes in its tree, so a
// candidate may well not overlap, and returning true carries the search on.
struct ContactWorld::TreeQuery {
    bool QueryCallback(int proxy) {
        world.TestPair(asker, static_cast<const Collider*>(tree.GetUserData(proxy))->m_Slot);
        return true;
    }

    ContactWorld& world;
    const b2DynamicTree& tree;
    int asker;
};

// Defined here because destroying a layer's tree needs the complete b2DynamicTree, which the
// header only declares.
ContactWorld::ContactWorld() = default;
ContactWorld::~ContactWorld() = default;

ContactWorld& ContactWorld::Get() {
    return EngineLocal<ContactWorld>();
}

void ContactWorld::Add(Collider& collider) {
    if (collider.m_Slot < 0) {
        if (m_FreeSlots.empty()) {
            m_FreeSlots.push_back(static_cast<int>(m_Bodies.size()));
            m_Bodies.emplace_back();
        }
        collider.m_Slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    }
    // The new serial, 1 or higher, makes this a different body from the one that held the slot
    // before. The collider must not be live yet, or Join would list its slot twice.
    m_Bodies[collider.m_Slot] = {.collider = &collider, .serial = ++m_LastSerial, .live = true};
    Join(collider.m_Slot);
}

void ContactWorld::Remove(Collider& collider) {
    if (collider.m_Slot < 0 || !m_Bodies[collider.m_Slot].live) return;
    Leave(collider.m_Slot);
    // Back to serial 0, which no recorded pair carries, so IsCurrent fails for its old contacts.
    // The pointer stays to mark the slot as held.
    m_Bodies[collider.m_Slot] = {.collider = &collider};
}

void ContactWorld::Forget(Collider& collider) {
    if (collider.m_Slot < 0) return;
    // Has to come before the slot is cleared, since Leave needs the body's layer, place and proxy
    // to take it out of the list and the tree.
    Remove(collider);
    m_Bodies[collider.m_Slot] = {};
    m_FreeSlots.push_back(std::exchange(collider.m_Slot, -1));
}

void ContactWorld::Join(int slot) {
    Body& body = m_Bodies[slot];
    body.layer = body.collider->Self().Layer();
    std::vector<int>& slots = m_Layers[body.layer].slots;
    body.placeInLayer = static_cast<int>(slots.size());
    slots.push_back(slot);
}

void ContactWorld::Leave(int slot) {
    Body& body = m_Bodies[slot];
    // The layer stored by Join, not the object's present one, which may have changed since.
    Layer& layer = m_Layers[body.layer];
    if (body.proxy >= 0) layer.tree->DestroyProxy(std::exchange(body.proxy, -1));
    // The last slot fills the gap. In {4, 7, 9}, removing 4 moves 9 to place 0 and leaves {9, 7}.
    // This also works when the body is itself the last.
    m_Bodies[layer.slots.back()].placeInLayer = body.placeInLayer;
    layer.slots[body.placeInLayer] = layer.slots.back();
    layer.slots.pop_back();
}

void ContactWorld::Step() {
    ContactWorld& world = Get();
    world.Measure();
    // Swapping lets both lists reuse their room instead of allocating in each pass.
    std::swap(world.m_Pairs, world.m_PreviousPairs);
    world.m_Pairs.clear();
    const auto& contacts = Project::Get().contacts;
    for (int a = 0; a < kLayers; ++a) {
        // Starting at `a` takes each pair of layers once, and a layer with itself. Whether layers
        // 2 and 5 touch is thus read from bit 5 of contacts[2].
        for (int b = a; b < kLayers; ++b) {
            if ((contacts[a] >> b & 1) == 0) continue;
            const bool isSparser = world.m_Layers[a].slots.size() < world.m_Layers[b].slots.size();
            world.FindPairs(world.m_Layers[isSparser ? b : a], world.m_Layers[isSparser ? a : b]);
        }
    }
    // ReportChanges walks both lists side by side and relies on this order. It also makes the
    // order of reports follow the serials, not the way the pairs were found.
    std::ranges::sort(world.m_Pairs);
    world.ReportChanges();
    world.GiveBackRoom();
}

void ContactWorld::GiveBackRoom() {
    if (m_Pairs.size() > kKeptPairs) return;
    // The previous pairs have been reported against; the next pass clears this list before it fills it.
    m_PreviousPairs.clear();
    for (std::vector<Pair>* pairs : {&m_Pairs, &m_PreviousPairs}) {
        if (pairs->capacity() <= kKeptPairs) continue;
        std::vector<Pair> kept;
        kept.reserve(kKeptPairs);
        kept.assign(pairs->begin(), pairs->end());
        // The large buffer ends up in `kept` and is freed at the end of this round.
        pairs->swap(kept);
    }
}

void ContactWorld::Measure() {
    for (Body& body : m_Bodies) {
        if (!body.live) continue;
        if (body.layer != body.collider->Self().Layer()) {
            // Leave and Join do not resize m_Bodies, so `body` and the loop stay valid.
            Leave(body.collider->m_Slot);
            Join(body.collider->m_Slot);
        }
        body.hearsStay = body.collider->Self().m_HearsContactStay;
        body.shape = body.collider->WorldShape();
        body.bounds = Shapes::BoundsOf(body.shape);
    }
    // Pooling shuffles the layers' lists. Put back in slot order, they read the bodies from front to back.
    std::array<int, kLayers> places{};
    for (int slot = 0; slot < static_cast<int>(m_Bodies.size()); ++slot) {
        Body& body = m_Bodies[slot];
        if (!body.live) continue;
        // Each live body is in exactly one layer's list, so the counts match the list sizes and
        // the lists are overwritten in place.
        body.placeInLayer = places[body.layer]++;
        m_Layers[body.layer].slots[body.placeInLayer] = slot;
    }
}

// Brings the whole layer's boxes up to date right before a search. A proxy may have lagged behind
// while its layer was not searched through the tree. Box2D leaves the tree alone as long as the
// new box still suits the enlarged one.
void ContactWorld::UpdateTree(Layer& layer) {
    if (!layer.tree) layer.tree = std::make_unique<b2DynamicTree>();
    for (const int slot : layer.slots) {
        Body& body = m_Bodies[slot];
        if (body.proxy < 0) {
            body.proxy = layer.tree->CreateProxy(ToBox2d(body.bounds), body.collider);
        } else {
            layer.tree->MoveProxy(body.proxy, ToBox2d(body.bounds), {0, 0});
        }
    }
}

// Both arguments are the same layer when a layer is tested against itself.
void ContactWorld::FindPairs(Layer& crowded, Layer& sparse) {
    if (sparse.slots.size() <= kFewBodies) {
        if (sparse.slots.empty()) return;
        for (const int asker : crowded.slots) {
            const Bounds bounds = m_Bodies[asker].bounds;
            for (const int asked : sparse.slots) {
                if (bounds.Overlaps(m_Bodies[asked].bounds)) TestPair(asker, asked);
            }
        }
        return;
    }
    UpdateTree(sparse);
    for (const int asker : crowded.slots) {
        TreeQuery query{*this, *sparse.tree, asker};
        sparse.tree->Query(&query, ToBox2d(m_Bodies[asker].bounds));
    }
}

void ContactWorld::TestPair(int asker, int asked) {
    const Body& a = m_Bodies[asker];
    const Body& b = m_Bodies[asked];
    // Within one layer each pair comes up twice.
    if (a.layer == b.layer && asker >= asked) return;
    if (!Shapes::Overlap(a.shape, b.shape) || &a.collider->Self() == &b.collider->Self()) return;
    const Side one{a.serial, asker};
    const Side other{b.serial, asked};
    // A fixed order gives a contact the same Pair whichever layer asked. Otherwise a lasting
    // contact could look like an exit and an enter once the other layer became the crowded one.
    m_Pairs.push_back({std::min(one, other), std::max(one, other)});
}

// Merges two sorted lists. With A and B before and B and C now, A exits, B stays and C enters.
void ContactWorld::ReportChanges() {
    auto before = m_PreviousPairs.begin();
    const auto end = m_PreviousPairs.end();
    for (const Pair& pair : m_Pairs) {
        for (; before != end && *before < pair; ++before) Report(*before, &Component::OnContactExit);
        const bool stays = before != end && *before == pair;
        if (!stays) {
            Report(pair, &Component::OnContactEnter);
            continue;
        }
        ++before;
        // Read through the slot each time, because a hook that enables a collider may make
        // m_Bodies grow and move.
        if (m_Bodies[pair.first.slot].hearsStay || m_Bodies[pair.second.slot].hearsStay)
            Report(pair, &Component::OnContactStay);
    }
    for (; before != end; ++before) Report(*before, &Component::OnContactExit);
}

void ContactWorld::Report(const Pair& pair, Hook hook) {
    if (!IsCurrent(pair.first) || !IsCurrent(pair.second)) return;
    // References to the colliders, not to their bodies, so they survive a growth of m_Bodies
    // during the first Tell.
    Collider& first = *m_Bodies[pair.first.slot].collider;
    Collider& second = *m_Bodies[pair.second.slot].collider;
    // The second hears of it even if the first has just ended itself over it, so that their order does not matter.
    Tell(pair.first, second, hook);
    Tell(pair.second, first, hook);
}

void ContactWorld::Tell(Side side, Collider& other, Hook hook) {
    // The side is checked and the component list fetched anew for each component, since the hook
    // before may have disabled the collider or changed the list.
    for (size_t i = 0; IsCurrent(side); ++i) {
        const auto& components = m_Bodies[side.slot].collider->Self().Components();
        if (i >= components.size()) return;
        Component& component = *components[i];
        if (component.IsLive()) World::Guard(component, "a contact", [&] { (component.*hook)(other); });
    }
}

}  // namespace q7
