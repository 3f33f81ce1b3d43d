/*
 * Drives collisions, ray casts and particle hits through real scene objects and compares what each
 * body heard with what geometry predicts. Bodies are built with a collider and a listener that
 * writes one letter for each callback, so a string records both the number and the order of
 * events. Positions are changed between physics steps, and the contacts of a step are read from
 * the strings afterwards.
 */
#include <gmock/gmock.h>

#include "engine/physics/ContactWorld.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Project.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what touches it: E for enter, S for stay, X for exit, P for a particle.
class Toucher : public Component {
public:
    void OnContactEnter(Collider& /*other*/) override {
        heard += 'E';
        // Turns the object off from inside the callback, while the step is still reporting
        // contacts. The letter is noted first, so the touch that ended the body is still on
        // record.
        if (endsOnTouch) SetActive(false);
    }
    void OnContactStay(Collider& /*other*/) override { heard += 'S'; }
    void OnContactExit(Collider& /*other*/) override { heard += 'X'; }
    void OnParticleHit(SceneObject& /*other*/) override { heard += 'P'; }

    std::string heard;
    bool endsOnTouch = false;
};

// Layer and position are set before the collider is added. Two default circles touch when their
// centres are at most 1 apart, so each has a radius of 0.5.
template <class Shape = CircleCollider>
Ref<Toucher> Make(std::string_view layer, Vec2 position) {
    const Ref<SceneObject> object = SceneObject::Create("Body");
    object->SetLayer(Project::Get().ContactLayer(layer));
    object->SetPosition({position, 0});
    object->AddComponent<Shape>();
    return object->AddComponent<Toucher>();
}

// One bit for each layer, as ray casts and particles expect: layer 3 gives 8.
int Mask(std::string_view layer) {
    return 1 << Project::Get().ContactLayer(layer);
}

using ContactTest = GameTest;

TEST_F(ContactTest, BothSidesHearEnterStayAndExitIfTheirLayersTouch) {
    const Ref<Toucher> enemy = Make("Enemy", {0, 0});
    const Ref<Toucher> bullet = Make("Bullet", {0.9f, 0});
    const Ref<Toucher> item = Make("Item", {0, 0});
    // The first step brings the enter and the second the stay. Once the bullet is 1.1 away, the
    // next step brings one exit and the one after it nothing.
    Step(2);
    bullet->SetPosition({1.1f, 0, 0});
    Step(2);
    EXPECT_EQ(enemy->heard, "ESX");
    EXPECT_EQ(bullet->heard, "ESX");
    EXPECT_EQ(item->heard, "");
}

TEST_F(ContactTest, ABodyThatEndsHearsNoMoreAndComesBackFresh) {
    const Ref<Toucher> bullet = Make("Bullet", {0, 0});
    bullet->endsOnTouch = true;
    const Ref<Toucher> first = Make("Enemy", {-0.8f, 0});
    const Ref<Toucher> second = Make("Enemy", {0.8f, 0});
    Step(2);
    // The bullet overlaps both enemies but turns itself off at the first, so the second hears
    // nothing, and the first gets no exit in the second step.
    EXPECT_THAT((std::vector{bullet->heard, first->heard, second->heard}), ElementsAre("E", "E", ""));
    bullet->SetActive(true);
    Step(1);
    // Coming back counts as a new touch: a second enter, not a stay.
    EXPECT_EQ(first->heard, "EE");
}

TEST_F(ContactTest, ACrowdMeetsExactlyAsItsDistancesSay) {
    std::vector<Ref<Toucher>> crowd;
    for (int i = 0; i < 120; ++i) crowd.push_back(Make(i < 30 ? "Enemy" : "Bullet", {0, 0}));
    for (int round = 0; round < 3; ++round) {
        for (const Ref<Toucher>& body : crowd) {
            body->SetPosition(Random::InsideUnitCircle() * 6.0f);
            body->heard.clear();
        }
        Step(1);
        for (size_t i = 0; i < crowd.size(); ++i) {
            size_t touching = 0;
            for (size_t j = 0; j < crowd.size(); ++j) {
                // Bodies below 30 are enemies, and a pair counts only if it has at least one: 3
                // with 5 and 5 with 40 count, 40 with 41 does not, as bullets ignore each other.
                touching += i != j && std::min(i, j) < 30 && Distance(crowd[i]->Position(), crowd[j]->Position()) <= 1;
            }
            // Exits belong to pairs from the round before. What is left is one enter or stay for
            // each body touched now.
            std::erase(crowd[i]->heard, 'X');
            EXPECT_EQ(crowd[i]->heard.size(), touching);
        }
    }
}

TEST_F(ContactTest, APileUpIsHeardInFullAndItsRoomGivenBackOnceItThins) {
    std::vector<Ref<Toucher>> enemies, bullets;
    for (int i = 0; i < 10; ++i) enemies.push_back(Make("Enemy", {0, 0}));
    for (int i = 0; i < 300; ++i) bullets.push_back(Make("Bullet", {0, 0}));
    Step(2);
    const ContactWorld& world = ContactWorld::Get();
    ASSERT_GT(world.PairRoom(), 2 * ContactWorld::kKeptPairs) << "3,000 pairs at once";
    EXPECT_EQ(std::ranges::count(bullets.back()->heard, 'S'), 10);
    // Leaves only the first bullet in the pile. The others still lie on one another, but bullets
    // make no pairs among themselves.
    for (size_t i = 1; i < bullets.size(); ++i) bullets[i]->SetPosition({20, 20, 0});
    bullets.front()->heard.clear();
    bullets.back()->heard.clear();
    Step(1);
    EXPECT_EQ(bullets.front()->heard, std::string(10, 'S'));
    EXPECT_EQ(bullets.back()->heard, std::string(10, 'X'));
    EXPECT_LE(world.PairRoom(), 2 * ContactWorld::kKeptPairs);
    Step(1);
    // Stays rather than new enters show that the remaining contacts outlived the shrinking of the
    // storage.
    EXPECT_EQ(bullets.front()->heard, std::string(20, 'S'));
}

TEST_F(ContactTest, BoxesFollowRotationAndScale) {
    const Ref<Toucher> beam = Make<BoxCollider>("Hazard", {0, 0});
    beam->Self().SetLocalScale({10, 0.2f, 1});
    beam->Self().SetRotation(45);
    // The beam lies along the line y = x. The circle at (3, 2) and the box at (-2, -3) are both
    // 0.71 from that line, yet only the box reaches it, with its corner. The last box is 1.41
    // away.
    const std::vector ships{Make("Ship", {3, 3}), Make("Ship", {3, 2}), Make<BoxCollider>("Ship", {-2, -3}),
                            Make<BoxCollider>("Ship", {-1, -3})};
    Step(1);
    EXPECT_THAT((std::vector{ships[0]->heard, ships[1]->heard, ships[2]->heard, ships[3]->heard}),
                ElementsAre("E", "", "E", ""));
}

TEST_F(ContactTest, RaysFindTheNearestOnTheirMask) {
    Make<BoxCollider>("Wall", {0, 8});
    const Ref<Toucher> enemy = Make("Enemy", {0.3f, 4});
    Make("Enemy", {0, -2});
    // The direction is three units long, but only its heading counts. The enemy's centre is 0.3 to
    // the side, so the ray enters the circle 0.4 below it, at 4 - 0.4 = 3.6.
    const auto hit = Physics::Raycast(kZero, 3.0f * kUp, 30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Self(), &enemy->Self());
    EXPECT_NEAR(hit->point.y, 3.6f, 1e-4f);
    EXPECT_TRUE(Near(Physics::Raycast(kZero, kUp, 30, Mask("Wall"))->normal, kDown));
    EXPECT_FALSE(Physics::Raycast(kZero, kUp, 7, Mask("Wall")));

    std::vector<RayHit> hits;
    Physics::RaycastAll({0, 8, 0}, kDown, 30, Physics::kAllLayers, hits);
    ASSERT_EQ(hits.size(), 3U);
    // The ray starts inside the wall, which counts as a hit at distance 0. The last hit is the top
    // of the lower enemy, at -1.5, which is 9.5 below the start.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[2].distance, 9.5f, 1e-4f);
}

TEST_F(ContactTest, EachParticleHitsOnceAndABurstRunsOut) {
    const Ref<Toucher> ship = Make("Ship", {0, 3});
    const auto particles = SceneObject::Create("Spray")->AddComponent<ParticleSystem>();
    particles->burst = 3;
    particles->spread = 0;
    particles->speed = Vec2(10);
    particles->hitLayers = Mask("Ship");
    Step(5);
    EXPECT_THAT(ship->heard, IsEmpty());
    Wait(1);
    // One letter for each of the three particles: a particle that went on hitting while it
    // overlapped the ship would add more.
    EXPECT_EQ(ship->heard, "PPP");
    EXPECT_FALSE(particles->IsPlaying());
}

}  // namespace
}  // namespace q7
