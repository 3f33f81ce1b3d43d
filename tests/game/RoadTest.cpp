/*
 * Replays a script of the first levels, restarts to check that the progress was kept, then repeats
 * it from a fresh state and expects exactly the same outcome.
 */
#include <gmock/gmock.h>

#include "data/profile/PlayerProfile.h"
#include "engine/scene/Assets.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using Road = GameTest;

TEST_F(Road, TheFirstLevelsReplayExactlyAndSurviveARestart) {
    const std::string script = Assets::ReadText("../tests/scripts/first-levels.play").value();
    const FakePlatform untouched;
    Boot();
    Play(script);
    const std::string state = Playtest::State();
    const int gold = Profile().GetGold();
    const int stars = Profile().GetTotalStar();

    Restart();
    EXPECT_EQ(Profile().GetLevelPass(), 2);
    EXPECT_EQ(Profile().GetGold(), gold);
    EXPECT_EQ(Profile().GetTotalStar(), stars);
    EXPECT_GE(stars, 2);

    Quit();
    // A default platform, with none of the first run's traces, lets the second replay start alike.
    fakes = untouched;
    Restart();
    Play(script);
    EXPECT_EQ(Playtest::State(), state);
}

}  // namespace
}  // namespace q7
