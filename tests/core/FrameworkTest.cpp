/*
 * Exercises weighted picks, angle and countdown helpers, named events, object pools and singletons
 * one at a time. The plain tests call pure helpers. The fixture tests boot the game first, because
 * they create scene objects and reach pools and listeners through static calls keyed by a name.
 */
#include <gmock/gmock.h>

#include "core/framework/ChanceTable.h"
#include "core/framework/EventManager.h"
#include "core/framework/SimplePool.h"
#include "core/framework/Singleton.h"
#include "core/framework/Utilss.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using Framework = GameTest;

TEST(ChanceTable, SharesTheNumbersOutByWeight) {
    // Weights of zero or less add nothing, so the total is 30 + 70. Numbers 0 to 29 give 'a', 30
    // to 99 give 'b', and 100 is already past the end and gives the empty item.
    const ChanceTable<char> table{{'a', 30}, {'x', 0}, {'y', -5}, {'b', 70}};
    EXPECT_EQ(table.Total(), 100);
    for (const auto& [number, item] : {std::pair{0, 'a'}, {29, 'a'}, {30, 'b'}, {99, 'b'}, {100, '\0'}}) {
        EXPECT_EQ(table.GetItem(number), item) << number;
    }
    EXPECT_EQ(ChanceTable<int>().GetRandomItem(), 0);
}

TEST(Utilss, AnglesRunClockwise) {
    EXPECT_NEAR(Utilss::AngleBetweenVectors(kUp, kRight), 90, 1e-3);
    EXPECT_NEAR(Utilss::AngleBetweenVectors(kUp, kDown), 180, 1e-3);
    // The depth of 5 must not count, and a left turn reads 270 rather than -90.
    EXPECT_NEAR(Utilss::AngleBetweenVectors(kUp, {-1, 0, 5}), 270, 1e-3);
    EXPECT_TRUE(Near(Utilss::RotateVector(kUp, 90), kRight));
}

TEST(Utilss, WritesCountdowns) {
    EXPECT_EQ(Utilss::GetTextCoolDown(59.9), "00H:00M:59S");
    // 93784 is 86400 + 2 * 3600 + 3 * 60 + 4; the day field shows up once there is a full day.
    EXPECT_EQ(Utilss::GetTextCoolDown(93784), "1D:02H:03M:04S");
    EXPECT_EQ(Utilss::GetTextCoolDown2(3725), "01:02:05");
    EXPECT_EQ(Utilss::GetTextCoolDown2(-3), "00:00:00");
}

struct Counter : Tracked {
    void Count() { ++count; }
    int count = 0;
};

TEST_F(Framework, ListenersRunOncePerRegistrationUntilRemovedOrGone) {
    Boot();
    Counter twice;
    auto gone = std::make_unique<Counter>();
    EventManager::StartListening("Ping", {gone.get(), &Counter::Count});
    EventManager::StartListening("Ping", {&twice, &Counter::Count});
    EventManager::StartListening("Ping", {&twice, &Counter::Count});
    // The first listener dies while still registered, so the trigger has to skip it and go on to
    // the others.
    gone.reset();
    EventManager::TriggerEvent("Ping");
    EventManager::TriggerEvent("ping");
    EXPECT_EQ(twice.count, 2);

    // One call takes out both registrations; if one were left, the count would reach 3.
    EventManager::StopListening("Ping", {&twice, &Counter::Count});
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(twice.count, 2);
}

TEST_F(Framework, APoolIsToppedUpAndHandsOutTheLastReturnedFirst) {
    Boot();
    SimplePool::Preload(Template::Get("ui/Icon"), 3, "pool");
    // The count is the size to reach, so this adds two, still made from the pool's first template.
    // The sixth spawn finds the pool empty and makes "Icon (6)".
    SimplePool::Preload(Template::Get("ui/Row"), 5, "pool");
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) names.push_back(SimplePool::Spawn("pool")->Name());
    EXPECT_THAT(names, testing::ElementsAre("Icon (5)", "Icon (4)", "Icon (1)", "Icon (2)", "Icon (3)", "Icon (6)"));

    SimplePool::Release("pool");
    EXPECT_FALSE(SimplePool::Spawn("pool"));
}

TEST_F(Framework, APoolNeverHandsOutOneObjectTwiceNorADestroyedOne) {
    Boot();
    SimplePool::Preload(Template::Get("ui/Icon"), 1, "pool");
    const Ref<SceneObject> first = SimplePool::Spawn("pool");
    SimplePool::Despawn(first);
    // Were the object stored twice, both spawns below would return it.
    SimplePool::Despawn(first);
    EXPECT_EQ(SimplePool::Spawn("pool"), first);
    EXPECT_NE(SimplePool::Spawn("pool"), first);

    SimplePool::Despawn(first);
    Destroy(first);
    EXPECT_NE(SimplePool::Spawn("pool"), first);

    const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    // An object that belongs to no pool is destroyed instead of being kept.
    SimplePool::Despawn(stranger);
    EXPECT_TRUE(stranger->IsDoomed());
}

TEST_F(Framework, ASingletonThatHadToBeMadeSurvivesTheScene) {
    class Only : public Singleton<Only> {};
    Boot();
    const Ref<Only> only = Only::Instance();
    Play("menu");
    ASSERT_TRUE(only);
    EXPECT_EQ(Only::Instance(), only);
}

}  // namespace
}  // namespace q7
