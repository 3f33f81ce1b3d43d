/*
 * Runs objects with Witness components through creation, activation, scene changes and
 * destruction, and checks which hooks, routines and callbacks run and in what order. Hooks and
 * Note calls write to a diary, Step advances frames, and TakeDiary returns the entries since it
 * was last called. Tests therefore empty the diary before the part they check, or its earlier
 * entries would appear in the comparison. The coroutines ahead of the tests are the routines that
 * the tests start on a ball.
 */
#include "engine/SceneTest.h"

namespace q7 {
namespace {

class Lifecycle : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Shy is created with the rest but stays inactive, so it gets no enable until a test
        // activates it.
        Define("Tree", R"({"components": {"Witness": {}}, "children": {
            "Leaf": {"components": {"Witness": {}}}, "Shy": {"components": {"Witness": {"hides": true}}}}})");
        Define("Ball", R"({"layer": "Enemy", "components": {"Witness": {}, "CircleCollider": {}}})");
    }

    static Ref<Witness> Make(std::string_view name) { return Template::Get(name).Instantiate<Witness>(); }
};

// Parameters are taken by value because the coroutine frame keeps its own copies. A temporary such
// as WaitFrame() passed at the start is gone by the first resumption.
Routine Count(Ref<Witness> witness, Delay delay) {
    for (;;) {
        ++witness->number;
        co_await delay;
    }
}

Routine Twice(Ref<Witness> witness, std::string what) {
    witness->Note(what);
    co_await WaitFrame();
    witness->Note(what);
}

// A finished inner routine hands control back within the same frame. The start notes a, the next
// frame notes a and b, and the one after notes b and then throws.
Routine Nested(Ref<Witness> witness) {
    co_await Twice(witness, "a");
    co_await Twice(witness, "b");
    throw std::runtime_error("out of luck");
}

Routine ActThenGoOn(Ref<Witness> witness, Callback act) {
    co_await WaitFrame();
    act();
    witness->Note("goes on");
    co_await WaitFrame();
    witness->Note("is resumed");
}

TEST_F(Lifecycle, HooksComeInOrder) {
    const Ref<Witness> tree = Make("Tree");
    EXPECT_EQ(TakeDiary(), "Leaf create, Shy create, Tree create, Leaf enable, Tree enable");
    Step();
    EXPECT_EQ(TakeDiary(), "Leaf first, Tree first");

    tree->SetActive(false);
    // Activating a child under an inactive parent calls no hook yet. Its enable comes with the
    // tree's, and only Shy then gets a first frame, since Leaf and Tree have had theirs.
    tree->Self().Find("Shy")->SetActive(true);
    tree->SetActive(true);
    Step();
    EXPECT_EQ(TakeDiary(), "Leaf disable, Tree disable, Leaf enable, Shy enable, Tree enable, Shy first");

    Destroy(tree);
    // Destroy takes effect during the next Step, so the reference still holds here. Afterwards it
    // tests false, and using it throws an error that names the type.
    EXPECT_TRUE(tree);
    Step();
    EXPECT_EQ(TakeDiary(), "Leaf disable, Shy disable, Tree disable, Leaf destroy, Shy destroy, Tree destroy");
    EXPECT_FALSE(tree);
    EXPECT_THAT([&] { tree->SetNumber(1); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Witness")));
}

TEST_F(Lifecycle, CreationWaitsForAnInactiveParentAndWarmingCostsNoFirstFrame) {
    const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
    shelf->SetActive(false);
    Template::Get("Ball").Instantiate(shelf);
    EXPECT_EQ(TakeDiary(), "");
    shelf->SetActive(true);
    // Create and enable run as soon as the shelf is activated, but being off again before the
    // frame leaves the ball without its first call.
    shelf->SetActive(false);
    Step();
    EXPECT_EQ(TakeDiary(), "Ball create, Ball enable, Ball disable");
}

TEST_F(Lifecycle, ASceneIsHeldUntilAllowedAndThenReplacesAllButThePersistent) {
    OverrideAsset("scenes/Next.json", R"({"children": {"A": {"components": {"Witness": {"others": ["@/B"]}}},
                                                       "B": {"components": {"Witness": {}}}}})");
    Make("Ball");
    const Ref<Witness> kept = SceneObject::Create("Kept")->AddComponent<Witness>();
    kept->Self().MakePersistent();
    Scenes::Activated().Add({kept, [kept] { kept->Note("hears"); }});

    const auto load = Scenes::LoadAsync("Next", false);
    // However many frames pass, the load stays at kReady until activation is allowed, and the old
    // scene lives on meanwhile.
    Step(10);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    TakeDiary();
    load->allowActivation = true;
    Step();
    EXPECT_EQ(TakeDiary(),
              "Ball disable, Ball destroy, A create, B create, A enable, B enable, Kept hears, A first, B first");

    ResetEngine();
    // The ball went with the old scene, which leaves A, B and Kept.
    EXPECT_EQ(Platform::Settings().GetInt("objects at quit"), 3);
}

TEST_F(Lifecycle, WaitsCountFramesAndScaledTime) {
    const struct {
        Delay delay;
        float scale;
        int stepsIn60Frames;
    } cases[] = {{WaitFrame(), 1, 61},       {WaitEndOfFrame(), 1, 61},    {WaitSeconds(0.002f), 1, 61},
                 {WaitSeconds(0.1f), 1, 11}, {WaitSeconds(0.1f), 0.1f, 2}, {WaitUnscaled(0.1f), 0, 11}};
    for (const auto& [delay, scale, steps] : cases) {
        Time::SetScale(scale);
        const Ref<Witness> ball = Make("Ball");
        ball->Start(Count(ball, delay));
        Step(60);
        EXPECT_EQ(ball->number, steps) << delay.seconds << " s at scale " << scale;
    }
}

TEST_F(Lifecycle, RoutinesNestAndAnExceptionEndsOnlyItsOwn) {
    const Ref<Witness> ball = Make("Ball");
    Step();
    TakeDiary();
    const TaskId nested = ball->Start(Nested(ball));
    const TaskId counting = ball->Start(Count(ball, WaitFrame()));
    EXPECT_EQ(TakeDiary(), "Ball a");
    Step();
    EXPECT_EQ(TakeDiary(), "Ball a, Ball b");
    Step();
    ExpectError("out of luck");
    EXPECT_FALSE(ball->IsTaskRunning(nested));
    EXPECT_TRUE(ball->IsTaskRunning(counting));
}

TEST_F(Lifecycle, DeactivationEndsRoutinesForGoodButNotDelayedCalls) {
    const Ref<Witness> ball = Make("Ball");
    ball->Start(Count(ball, WaitFrame()));
    ball->CallAfter(0.1f, {ball, [ball] { ball->number += 100; }});
    ball->StopTask(ball->CallAfter(0.1f, {ball, [ball] { ball->number += 1000; }}));
    ball->SetActive(false);
    ball->Start(Count(ball, WaitFrame()));
    ball->SetActive(true);
    Wait(1);
    // The first routine adds 1 before it is ended, and the delayed call adds 100 despite the
    // deactivation. The stopped call would have added 1000, and the routine started while inactive
    // adds nothing.
    EXPECT_EQ(ball->number, 101);
}

TEST_F(Lifecycle, AnObjectMayBePooledHiddenOrDestroyedFromInsideItsOwnCalls) {
    const std::function<void(Witness&)> fates[] = {
        [](Witness& ball) { ball.SetActive(false); },
        [](Witness& ball) { Destroy(ball); },
        [](Witness& ball) {
            ball.SetActive(false);
            ball.Self().SetParent(SceneObject::Create("Pool"));
            ball.SetPosition(kRight * Random::Range(100.0f, 10000.0f));
            ball.SetActive(true);
        },
    };
    for (const auto& fate : fates) {
        int calls = 0;
        const auto actOn = [&](const Ref<Witness>& ball) {
            return Callback(ball, [&, ball] {
                ++calls;
                fate(*ball);
                // Clearing the callback while it runs must not destroy the lambda, because the
                // next line still reads its captured reference. For the destroyed ball, both lines
                // also rely on destruction being deferred.
                ball->touched = nullptr;
                ball->number = 1;
            });
        };

        const Ref<Witness> runner = Make("Ball");
        runner->Start(ActThenGoOn(runner, actOn(runner)));
        Step(3);
        // The routine runs on to its next wait after the ball is switched off, then is never
        // resumed, even if the ball was reactivated within the same call.
        EXPECT_THAT(TakeDiary(),
                    testing::AllOf(testing::HasSubstr("goes on"), testing::Not(testing::HasSubstr("resumed"))));

        const Ref<Witness> toucher = Make("Ball");
        toucher->touched = actOn(toucher);
        Make("Ball");
        Step(3);

        Event<> event;
        const Ref<Witness> listener = Make("Ball");
        event.Add(actOn(listener));
        event();
        Step();
        // One call each from the routine, the touch and the event.
        EXPECT_EQ(calls, 3);
    }
}

TEST_F(Lifecycle, ListenersKeepOrderAndDuplicatesAndMayChangeDuringDispatch) {
    const Ref<Witness> first = SceneObject::Create("First")->AddComponent<Witness>();
    const Ref<Witness> second = SceneObject::Create("Second")->AddComponent<Witness>();
    Step();
    TakeDiary();
    Event<std::string> event;
    event.Add({first, &Witness::Note});
    event.Add({first, &Witness::Note});
    event.Add({first, [&](const std::string&) {
                   event.Remove({first, &Witness::Note});
                   event.Add({second, &Witness::Note});
               }});
    event.Add({first, &Witness::Note});
    event("1");
    // The third listener removes the fourth before its turn, and the one it adds waits for the
    // next dispatch.
    EXPECT_EQ(TakeDiary(), "First 1, First 1");

    Destroy(first);
    second->SetActive(false);
    Step();
    TakeDiary();
    event("2");
    // An inactive listener still hears the event, while a destroyed one is passed over.
    EXPECT_EQ(TakeDiary(), "Second 2");
}

TEST_F(Lifecycle, ReparentingKeepsThePlaceInTheWorldAlsoUnderAMirror) {
    const Ref<SceneObject> mirror = SceneObject::Create("Mirror");
    mirror->SetPosition({1, 2, 3});
    mirror->SetRotation(-90);
    mirror->SetLocalScale({-2, 2, 1});
    const Ref<SceneObject> gun = SceneObject::Create("Gun");
    gun->SetPosition({4, 2, 0});
    gun->SetRotation(30);
    gun->SetParent(mirror);

    EXPECT_EQ(mirror->Rotation(), 270);
    EXPECT_TRUE(Near(gun->Position(), {4, 2, 0}));
    // The world offset is (3, 0, -3). Undoing the turn of -90 degrees gives (0, 3, -3), and
    // dividing by the scale (-2, 2, 1) gives (0, 1.5, -3).
    EXPECT_TRUE(Near(gun->LocalPosition(), {0, 1.5f, -3}));
    // Comparing with a vector of length one checks that the gun keeps its world size as well as
    // its direction.
    EXPECT_TRUE(Near(gun->LocalToWorld(kUp) - gun->Position(), Rotated(kUp, 30)));
    EXPECT_TRUE(Near(gun->Up(), Rotated(kUp, 30)));
}

}  // namespace
}  // namespace q7
