#include <malloc.h>

#include "engine/scene/Scenes.h"
#include "game/Endurance.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using Soak = GameTest;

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
            bytes = std::max(bytes, mallinfo2().uordblks);
        }
        ASSERT_LE(Scenes::ObjectCount(), objects) << "round " << round;
        ASSERT_LE(mallinfo2().uordblks, bytes + kSlackBytes) << "round " << round;
    }
    fmt::print("Warm: {} objects, {} bytes. Last: {}, {}.\n", objects, bytes, Scenes::ObjectCount(),
               mallinfo2().uordblks);
}

}  // namespace
}  // namespace q7
