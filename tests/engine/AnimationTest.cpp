/*
 * Tests clip playback and tweens by stepping the game a fixed number of frames, 60 to the second,
 * and reading the pose of an object. Skeleton and Animator run on the same small rig, built from a
 * template written inside the test, and the skeleton's events are gathered into one string so that
 * their order can be compared. The tween test needs no rig and moves a plain box.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

class AnimationTest : public GameTest {
protected:
    /// An object with a player of the clips below, and a child Arm at x 10 and scale 2.
    template <class Player>
    Ref<Player> Rig(std::string_view fields) {
        // Doubled braces are literal ones in the format string. Keys build on the rest pose:
        // halfway through "out" the arm stands at 10 + 2 = 12, and "big" scales it to 2 * 3 = 6.
        OverrideAsset("templates/Rig.json", fmt::format(R"({{
            "components": {{ "{}": {{ {}, "clips": {{
                "out": {{ "keys": {{ "Arm:x": [[0, 0], [1, 4]], "?Gone:y": 1 }}, "events": [[0, "start"], [1, "end"]] }},
                "big": {{ "length": 0.5, "next": "out", "keys": {{ "Arm:scale": 3 }} }}
            }} }} }},
            "children": {{ "Arm": {{ "position": [10, 0], "scale": 2 }} }} }})",
                                                        TypeName<Player>(), fields));
        const Ref<Player> player = Template::Get("Rig").Instantiate<Player>();
        arm = player->Self().Find("Arm");
        // The events are connected for Skeleton alone; for another player this branch is not
        // instantiated, so that type need not have them.
        if constexpr (std::is_same_v<Player, Skeleton>) {
            player->completed.Add(
                {player, [this](TrackEntry entry) { heard += fmt::format("completed:{} ", entry.name); }});
            player->ended.Add({player, [this](TrackEntry entry) { heard += fmt::format("ended:{} ", entry.name); }});
            player->signalled.Add(
                {player, [this](TrackEntry, std::string_view name) { heard += fmt::format("{} ", name); }});
        }
        return player;
    }

    Ref<SceneObject> arm;
    std::string heard;
};

TEST_F(AnimationTest, AOneShotHoldsItsPoseAndEndsOnlyWhenReplaced) {
    const auto rig = Rig<Skeleton>(R"("animation": "out", "loop": false)");
    Step(30);
    EXPECT_NEAR(arm->LocalPosition().x, 12, 0.01f);
    Step(60);
    EXPECT_EQ(arm->LocalPosition().x, 14);
    rig->Play("big");
    // Replacing the clip does not report its end at once; that comes with the next step, when the
    // arm also returns to x 10 because "big" has no key for it.
    EXPECT_EQ(heard, "start end completed:out ");
    Step();
    EXPECT_EQ(heard, "start end completed:out ended:out ");
    EXPECT_EQ(arm->LocalPosition().x, 10);
    EXPECT_EQ(arm->LocalScale().x, 6);

    rig->ClearTracks();
    Step(2);
    // Clearing the tracks leaves the last pose standing instead of restoring the rest pose.
    EXPECT_EQ(arm->LocalScale().x, 6);
    rig->Play("nothing");
    ExpectError("no clip");
}

TEST_F(AnimationTest, ALoopReportsEveryRunAndAQueuedClipFollows) {
    const auto rig = Rig<Skeleton>(R"("animation": "out")");
    Step(90);
    // At 90 steps the loop is halfway through its second run. The queued clip waits for that run
    // to complete at 120, which is why "ended" follows the second "completed".
    rig->Queue("big");
    Step(32);
    EXPECT_EQ(heard, "start end completed:out start end completed:out ended:out ");
    EXPECT_EQ(rig->Current(), "big");
}

TEST_F(AnimationTest, AMixCrossFadesAndDelaysTheEnd) {
    const auto rig = Rig<Skeleton>(R"("animation": "big", "loop": false, "mix": 1)");
    Step(40);
    heard.clear();
    rig->Play("out");
    Step(30);
    // Half of the one-second mix has passed, so the scale is midway between 6 and 2. The old clip
    // reports its end only once the mix is over.
    EXPECT_NEAR(arm->LocalScale().x, 4, 0.01f);
    EXPECT_EQ(heard, "start ");
    Step(32);
    EXPECT_EQ(arm->LocalScale().x, 2);
    EXPECT_NE(heard.find("ended:big"), std::string::npos);
}

TEST_F(AnimationTest, AnimatorsFollowTriggersAndWeighLayers) {
    const auto rig = Rig<Animator>(R"("triggers": { "Grow": "big" }, "layers": ["big"])");
    rig->SetTrigger("out");
    rig->SetTrigger("Unknown");
    // Taken back before any step has run, the trigger has no effect and the state stays empty.
    rig->ResetTrigger("out");
    rig->SetLayerWeight(1, 0.5f);
    Step();
    EXPECT_EQ(rig->CurrentState(), "");
    // Layer 1 plays "big" at half weight: midway between the rest scale 2 and 6 is 4.
    EXPECT_EQ(arm->LocalScale().x, 4);

    rig->SetLayerWeight(1, 0);
    rig->SetActive(false);
    // A trigger set while the animator is inactive is kept and takes effect on the first step
    // after it is switched on.
    rig->SetTrigger("Grow");
    Step(5);
    rig->SetActive(true);
    Step();
    EXPECT_EQ(rig->CurrentState(), "big");
    Step(31);
    EXPECT_EQ(rig->CurrentState(), "out");
    EXPECT_EQ(arm->LocalScale().x, 2);
}

TEST_F(AnimationTest, TweensStartFromWhatTheyFindOutliveDeactivationAndDieWithTheirObject) {
    const Ref<SceneObject> box = SceneObject::Create("Box");
    int done = 0;
    Tween::LocalMove(box, kRight * 4.0f, 1).WithEase(Ease::Linear).WithDelay(0.5f).OnComplete({box, [&done] {
                                                                                                   ++done;
                                                                                               }});
    // Moved after the tween was made, yet the tween starts from here: 60 steps are the 0.5 s delay
    // and half the way from 2 to 4, hence 3.
    box->SetLocalPosition(kRight * 2.0f);
    box->SetActive(false);
    Step(60);
    EXPECT_NEAR(box->LocalPosition().x, 3, 0.01f);
    Step(60);
    EXPECT_EQ(box->LocalPosition().x, 4);
    EXPECT_EQ(done, 1);

    // The turn to 340 takes the short way round through 350, and the second, backward loop ends at
    // 0 again.
    Tween::LocalRotate(box, 340, 1).WithEase(Ease::Linear).WithLoops(2, TweenLoop::Yoyo);
    Step(30);
    EXPECT_NEAR(box->LocalRotation(), 350, 0.1f);
    Step(95);
    EXPECT_EQ(box->LocalRotation(), 0);

    const Ref<Tween> spin = Tween::LocalRotate(box, 360, 1).Relative().WithEase(Ease::Linear).WithLoops(-1);
    // 75 steps at one turn per second make 450 degrees, which reads as 90; the pause must hold it
    // there.
    Step(75);
    Tween::PauseAll(box);
    Step(10);
    EXPECT_NEAR(box->LocalRotation(), 90, 0.1f);
    Destroy(box);
    Step(2);
    // The endless tween goes with its object, and the reference to it turns empty.
    EXPECT_FALSE(spin);
}

}  // namespace
}  // namespace q7
