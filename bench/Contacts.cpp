/// One contact pass with moving bullets among 60 targets: ours, and the same scene as sensors in a Box2D world.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/physics/ContactWorld.h"
#include "engine/platform/Fakes.h"
#include "engine/scene/Project.h"
#include "playtest/Playtest.h"

namespace q7 {
namespace {

// A bullet and a target overlap once their centres are less than 0.5 + 0.15 = 0.65 apart.
constexpr int kTargets = 60;
constexpr float kTargetRadius = 0.5f;
constexpr float kBulletRadius = 0.15f;

/// Something that crosses the view, and comes in again on the other side.
struct Mover {
    explicit Mover(float speed)
        : position(Vec2{Random::Value(), Random::Value()} * kViewSize),
          velocity(Rotated(kUp, Random::Range(0.0f, 360.0f)) * speed) {}

    // glm::mod rounds down, so leaving on the low side wraps as well: an x of -0.1 becomes the
    // view's width less 0.1.
    Vec2 Advance() { return position = glm::mod(position + velocity * Time::kStep, kViewSize); }

    Vec2 position, velocity;
};

/// The targets come first.
std::vector<Mover> MakeMovers(int64_t bullets) {
    // Seeding here gives both benchmarks the same starting places and headings for the same bullet
    // count.
    Random::Seed(1);
    std::vector<Mover> movers;
    // Indices 0 to 59 are targets at speed 2, the rest bullets at speed 10. Both benchmarks tell
    // the two apart by index alone, so this order must hold.
    for (int i = 0; i < kTargets + bullets; ++i) movers.emplace_back(i < kTargets ? 2.0f : 10.0f);
    return movers;
}

void Contacts(benchmark::State& state) {
    FakePlatform fakes;
    const Playtest engine(fakes.Services(), 1);
    std::vector<Mover> movers = MakeMovers(state.range());
    std::vector<Ref<SceneObject>> objects;
    for (size_t i = 0; i < movers.size(); ++i) {
        const Ref<SceneObject> object = objects.emplace_back(SceneObject::Create("Mover"));
        object->SetLayer(Project::Get().ContactLayer(i < kTargets ? "Enemy" : "Bullet"));
        object->AddComponent<CircleCollider>()->radius = i < kTargets ? kTargetRadius : kBulletRadius;
    }
    for ([[maybe_unused]] auto step : state) {
        // Moving the objects is inside the timed loop in both benchmarks, so both figures include
        // it.
        for (size_t i = 0; i < movers.size(); ++i) objects[i]->SetPosition({movers[i].Advance(), 0});
        ContactWorld::Step();
    }
}

void ContactsBox2dWorld(benchmark::State& state) {
    constexpr uint16_t kTargetBit = 1;
    constexpr uint16_t kBulletBit = 2;
    FakePlatform fakes;
    const Playtest engine(fakes.Services(), 1);
    std::vector<Mover> movers = MakeMovers(state.range());
    b2World world({0, 0});
    std::vector<b2Body*> bodies;
    for (size_t i = 0; i < movers.size(); ++i) {
        const bool isTarget = i < kTargets;
        b2BodyDef body;
        // Box2D makes contacts only for pairs with at least one dynamic body. Sleep is off because
        // a body moved by SetTransform has no velocity, and its contacts would stop being updated
        // once it slept.
        body.type = b2_dynamicBody;
        body.allowSleep = false;
        body.position = {movers[i].position.x, movers[i].position.y};
        b2CircleShape circle;
        circle.m_radius = isTarget ? kTargetRadius : kBulletRadius;
        b2FixtureDef sensor;
        sensor.shape = &circle;
        sensor.isSensor = true;
        sensor.filter.categoryBits = isTarget ? kTargetBit : kBulletBit;
        // Box2D needs each side's mask to accept the other's category. Two bullets give 2 & 1 = 0
        // and are skipped, while a target meets both bullets and other targets.
        sensor.filter.maskBits = isTarget ? kTargetBit | kBulletBit : kTargetBit;
        bodies.emplace_back(world.CreateBody(&body))->CreateFixture(&sensor);
    }
    for ([[maybe_unused]] auto step : state) {
        for (size_t i = 0; i < movers.size(); ++i) {
            const Vec2 position = movers[i].Advance();
            bodies[i]->SetTransform({position.x, position.y}, 0);
        }
        // Sensors produce no collision response, so one velocity and one position iteration are
        // enough.
        world.Step(Time::kStep, 1, 1);
    }
}

BENCHMARK(Contacts)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ContactsBox2dWorld)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace q7
