#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime; g++ ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/physics/ContactWorld.h"
#include "engine/scene/Scenes.h"
#include "game/Endurance.h"
#include "support/GameTest.h"

#if !defined(__SANITIZE_ADDRESS__)
namespace {

/// Blocks of new and delete, in bytes. glibc's own count takes the freed blocks that each thread keeps aside for reuse
/// as in use, which put its typical round at 656 bytes where this count saw 144.
std::atomic<long> g_HeldBytes{0};

}  // namespace

// The other forms of new and delete that the library gives come down to these two.
void* operator new(size_t size) {
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) {
            g_HeldBytes.fetch_add(static_cast<long>(malloc_usable_size(block)), std::memory_order_relaxed);
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* block) noexcept {
    if (!block) return;
    g_HeldBytes.fetch_sub(static_cast<long>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

void operator delete(void* block, size_t /*size*/) noexcept {
    operator delete(block);
}
#endif

namespace q7 {
namespace {

using Soak = GameTest;

/// Bytes in use, as the allocator of this build counts them: glibc's own count stays 0 under the address sanitizer.
long BytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
}

/// Bytes in use to the byte, without what the allocator keeps aside: in this build only what the game holds through
/// new.
long BytesHeld() {
#if defined(__SANITIZE_ADDRESS__)
    return BytesInUse();
#else
    return g_HeldBytes.load();
#endif
}

long Median(std::vector<long> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

TEST_F(Soak, RoundsOfMenuAndLevelLeaveNothingBehind) {
    // The rounds replay a few seeds in turn. Art, clips and templates are kept from their first use, and new ones turn
    // up for many rounds of fresh chance (the 34th round of single seeds still added 30 KB of them), so fresh rounds
    // could not tell that from growth. A replayed round meets little that is new, short of what the profile's progress
    // brings.
    constexpr int kSeeds = 5;
    constexpr int kWarmRounds = kSeeds;
    // No two rounds are quite alike, even replayed.
    constexpr long kSlackBytes = 64 * 1024;
    // Half of the kilobyte a round that a steady leak would add. Replayed rounds differ by a few hundred bytes either
    // way, and by a few kilobytes where one meets something late; the median passes over both.
    constexpr long kMostTypicalGrowth = 512;
    Boot();
    int objects = 0;
    long bytes = 0;
    long held = 0;
    std::vector<long> growth;
    for (int round = 1; round <= ShortOrLong(6, 24) * kSeeds; ++round) {
        Random::Seed(seed + round % kSeeds);
        Play("level 2\nautopilot on\nwait 30\nautopilot off\nmenu");
        // The fakes note every call for the tests that read them; that is the test's memory, not the game's.
        fakes.ads->loads.clear();
        fakes.http->requested.clear();
        fakes.analytics->events.clear();
        const long now = BytesInUse();
        if (round <= kWarmRounds) {
            objects = std::max(objects, Scenes::ObjectCount());
            bytes = std::max(bytes, now);
        } else {
            growth.push_back(BytesHeld() - held);
        }
        held = BytesHeld();
        ASSERT_LE(Scenes::ObjectCount(), objects) << "round " << round;
        ASSERT_LE(now, bytes + kSlackBytes) << "round " << round;
        ASSERT_LE(ContactWorld::Get().PairRoom(), 2 * ContactWorld::kKeptPairs) << "round " << round;
    }
    EXPECT_LE(Median(growth), kMostTypicalGrowth) << "bytes a round after the first " << kWarmRounds;
    fmt::print("Warm: {} objects, {} bytes. Last: {}, {}. Typical growth: {} bytes a round.\n", objects, bytes,
               Scenes::ObjectCount(), BytesInUse(), Median(growth));
}

}  // namespace
}  // namespace q7
