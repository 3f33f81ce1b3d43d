/*
 * Places a bolt between two points and swaps its sprite at short intervals so that it flickers.
 * Setup places the end objects and the line object and shows a first sprite; OnFrame then keeps
 * the line's ends on the two objects and calls ShowFrame whenever the timer runs out.
 */
#include "combat/beams/ThunderEffect.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

constexpr float kFrameTime = 0.05f;
/// The length of a lightning sprite, in world units.
constexpr float kSpriteLength = 3.5f;

}  // namespace

void ThunderEffect::Describe(Fields& fields) {
    fields("m_StartObject", m_StartObject);
    fields("m_EndObject", m_EndObject);
    fields("m_LineObject", m_LineObject);
    fields("m_LineRenderer", m_LineRenderer);
    fields("m_SpriteList", m_SpriteList);
}

void ThunderEffect::OnFirstFrame() {
    // The full Setup runs from where the ends stand now, so a bolt placed earlier keeps its place,
    // but a layer or order set before the first frame is replaced.
    Setup(m_StartObject->Position(), m_EndObject->Position());
}

void ThunderEffect::OnFrame() {
    Stretch();
    m_Timer -= Time::Delta();
    if (m_Timer <= 0) ShowFrame(currentIndex + Random::Range(1, 3));
}

void ThunderEffect::Setup(Vec3 start, Vec3 end) {
    m_StartObject->SetPosition(start);
    m_EndObject->SetPosition(end);
    m_LineObject->SetPosition((start + end) / 2.0f);
    m_LineObject->SetRotation(90 + HeadingOf(end - start));
    // Points 7 units apart give a scale of 7 / 3.5 = 2.
    m_LineObject->SetLocalScale({Distance(start, end) / kSpriteLength, 1, 1});
    Stretch();
    ShowFrame(Random::Range(0, 3));
    SetOrderLayer("Effect", 5);
}

void ThunderEffect::SetOrderLayer(std::string_view layer, int order) {
    m_LineRenderer->Self().SetSortingLayer(layer);
    m_LineRenderer->Self().SetSortingOrder(order);
}

void ThunderEffect::ShowFrame(int index) {
    m_Timer = kFrameTime;
    // The remainder wraps the index into the three sprites: 2 + 2 = 4 becomes 1.
    currentIndex = index % static_cast<int>(m_SpriteList.size());
    m_LineRenderer->sprite = m_SpriteList[currentIndex];
}

void ThunderEffect::Stretch() {
    m_LineRenderer->SetPoint(0, m_StartObject->Position());
    m_LineRenderer->SetPoint(1, m_EndObject->Position());
}

}  // namespace q7
