/*
 * Runs small separate experiments with movement, downloads, contacts, chance tables, splines, rays
 * and JSON. They share no state, only two constants. The work starts from the first-frame and
 * per-frame hooks, and its results show on the screen or in the log.
 */
#include "core/dev/Probes.h"

#include <nlohmann/json.hpp>

#include "core/entities/BezierSpline.h"
#include "core/framework/ChanceTable.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace q7 {
namespace {

constexpr float kSpeed = 2;
constexpr float kRayLength = 50;

}  // namespace

void Test::Describe(Fields& fields) {
    fields("M1", M1);
    fields("M2", M2);
}

void Test::OnFrame() {
    // Multiplying by the frame time gives each object 2 units a second at any frame rate.
    M1->Translate(kRight * kSpeed * Time::Delta());
    M2->Translate(kLeft * kSpeed * Time::Delta());
}

void Test1::Describe(Fields& fields) {
    fields("m_ImageAvatar", m_ImageAvatar);
    fields("m_Address", m_Address);
}

Routine Test1::Download() {
    const auto request = Platform::Http().Get(m_Address);
    while (!request->isDone) co_await WaitFrame();
    // The body is decoded before it is written, so a reply that is not a picture neither reaches
    // the cache nor replaces the avatar.
    const Sprite picture = Sprite::Decode(request->body);
    if (!picture) co_return;
    Platform::Files().Write("/cache/asd.png", request->body);
    m_ImageAvatar->sprite = picture;
}

void Test2::Describe(Fields& fields) {
    fields("m_Target", m_Target);
}

void Test2::OnFrame() {
    if (m_Target) SetPosition(MoveTowards(Position(), m_Target->Position(), kSpeed * Time::Delta()));
}

void Test2::OnContactEnter(Collider& /*other*/) {
    Log::Debug("Impact {}", Self().Name());
}

void TestChance::OnFirstFrame() {
    // The weights add up to 100: 50 + 20 + 29 + 1.
    const ChanceTable<int> table{{1, 50}, {2, 20}, {3, 29}, {4, 1}};
    Log::Debug("Test {}", table.GetItem(50));
}

void TestMove::Describe(Fields& fields) {
    fields("m_BS", m_BS);
    fields("m_Duration", m_Duration);
}

void TestMove::OnFrame() {
    if (!m_BS) return;
    num += Time::Delta();
    // Subtracting, instead of going back to 0, keeps the overshoot: with 5 seconds a lap, 5.02
    // goes on at 0.02, so no time is lost at the seam.
    if (num > m_Duration) num -= m_Duration;
    SetPosition(m_BS->GetPointRuntime(num / m_Duration));
}

void Castest::Describe(Fields& fields) {
    fields("m_LayerMask", m_LayerMask);
}

void Castest::OnFrame() {
    Physics::RaycastAll(Position(), kUp, kRayLength, m_LayerMask, m_Hits);
    for (const RayHit& hit : m_Hits) Log::Debug("Name {}", hit.collider->Self().Name());
}

void UserDataEditor::Describe(Fields& fields) {
    fields("m_UserDataText", m_UserDataText);
}

void UserDataEditor::OnFirstFrame() {
    // accept checks the syntax without throwing, so a broken file gives a warning and the sample
    // below is still tried.
    if (!nlohmann::json::accept(Assets::ReadText(m_UserDataText).value_or("")))
        Log::Warning("{} is not JSON", m_UserDataText);
    constexpr std::string_view kSample = R"({"name": "Pilot", "rank": "1"})";
    Log::Debug("{}", kSample);
    // The conversion to a map of strings throws if a value is not a string, so the rank has to
    // stay in quotes. The map gives its keys in sorted order: name, then rank.
    const std::map<std::string, std::string> sample = nlohmann::json::parse(kSample);
    for (const auto& [key, value] : sample) Log::Debug("Key {}", key);
}

void Line::Describe(Fields& fields) {
    fields("p0", p0);
    fields("p1", p1);
}

}  // namespace q7
