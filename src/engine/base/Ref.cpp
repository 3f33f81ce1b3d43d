/*
 * Gives each Tracked object a slot and that slot's generation. Expiring raises the generation, so
 * a Ref with the old number tests false even after the slot is reused.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

#include "engine/base/Callback.h"

namespace q7 {
namespace {

constexpr uint32_t kNoSlot = 1;

struct Slots {
    std::vector<uint32_t> generations{kNoSlot};
    std::vector<uint32_t> free;
};

/// Never destroyed, as static Refs outlive everything.
Slots& AllSlots() {
    static auto* slots = new Slots();
    return *slots;
}

}  // namespace

const uint32_t* detail::generations = &kNoSlot;

void detail::ThrowDeadRef(std::string_view type) {
    throw std::logic_error(fmt::format("used a {} that is absent or destroyed", type));
}

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growth may move the numbers, so the pointer that IsAlive reads is renewed.
        detail::generations = slots.generations.data();
    }
    m_Handle = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor comes here again after an early Expire; freeing the slot twice would give two
    // objects one identity.
    if (!m_Handle.IsAlive()) return;
    ++AllSlots().generations[m_Handle.index];
    AllSlots().free.push_back(m_Handle.index);
}

template class Delegate<>;
template class Event<>;

}  // namespace q7
