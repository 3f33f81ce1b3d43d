#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime; g++ ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/scene/Scenes.h"
#include "game/Endurance.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using Soak = GameTest;

/// Bytes in use, as the allocator of this build counts them: glibc's own count stays 0 under the address sanitizer.
size_t BytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST_F(Soak, RoundsOfMenuAndLevelLeaveNothingBehind) {
    constexpr int kWarmRounds = 5;
    // Lists keep the room of their busiest moment, and no two rounds are quite alike.
    constexpr size_t kSlackBytes = 64 * 1024;
    Boot();
    int objects = 0;
    size_t bytes = 0;
    for (int round = 1; round <= ShortOrLong(10, 50); ++round) {
        Play("level 2\nautopilot on\nwait 30\nautopilot off\nmenu");
        if (round <= kWarmRounds) {
            objects = std::max(objects, Scenes::ObjectCount());
            bytes = std::max(bytes, BytesInUse());
        }
        ASSERT_LE(Scenes::ObjectCount(), objects) << "round " << round;
        ASSERT_LE(BytesInUse(), bytes + kSlackBytes) << "round " << round;
    }
    fmt::print("Warm: {} objects, {} bytes. Last: {}, {}.\n", objects, bytes, Scenes::ObjectCount(), BytesInUse());
}

}  // namespace
}  // namespace q7
