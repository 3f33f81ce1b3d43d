/*
 * Loads one template with four decorations on it and checks their state after set numbers of
 * frames, then with a finger down.
 */
#include "combat/CombatTest.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TiledRenderer.h"

namespace q7 {
namespace {

class DecorationTest : public CombatTest {
protected:
    void SetUp() override {
        // The template has to be in place before the base boots the game, as the test takes it
        // from there.
        OverrideAsset("templates/Decorated.json", R"({"children": {
            "Spinner": {"components": {"RotateBullet": {"rotateVector": [0, 1, 1], "m_RotateSpeed": 120}}},
            "Flow": {"components": {"TiledRenderer": {}, "UVflow": {"speedFlowV": 1}}},
            "Impact": {"components": {"MetalImpactScript": {"lightObject": "@Light", "lightDuration": 0.2, "despawnTime": 1}},
                       "children": {"Light": {"active": false}}},
            "Probe": {"components": {"LineRenderer": {}, "RayGun": {}}}}})");
        CombatTest::SetUp();
    }
};

TEST_F(DecorationTest, TheySpinScrollFlashAndProbe) {
    Launch();
    const Ref<SceneObject> root = Template::Get("Decorated").Instantiate(Center());
    const auto spinner = root->Find("Spinner");
    const auto flow = root->Find("Flow");
    const auto impact = root->Find("Impact");
    const auto probe = root->Find("Probe");
    AddTarget(Center(), 1);

    // Five frames are 0.08 s, within the light's 0.2 s; 30 are 0.5 s. By then 120 degrees a second
    // make 60, whose cosine is the width of 0.5.
    Step(5);
    EXPECT_TRUE(impact->Find("Light")->IsActive());
    Step(25);
    EXPECT_FALSE(impact->Find("Light")->IsActive());
    EXPECT_NEAR(spinner->Rotation(), 60, 3);
    EXPECT_NEAR(spinner->LocalScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(flow->GetComponent<TiledRenderer>()->offset.y, 0.5f, 0.05f);
    EXPECT_FALSE(probe->GetComponent<LineRenderer>()->IsEnabled());

    // The added 0.6 s pass the despawn time of 1 s, after which the reference reads as empty.
    Play("down 540 960\nwait 0.6");
    EXPECT_TRUE(probe->GetComponent<LineRenderer>()->IsEnabled());
    EXPECT_FALSE(impact);
}

}  // namespace
}  // namespace q7
