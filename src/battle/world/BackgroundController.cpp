/*
 * Tints and scrolls backdrop planes by changing their renderers' colour and texture offset.
 * BackgroundController scrolls only when it is called, which leaves pausing to the caller, while
 * BackgroundPlane moves itself each frame.
 */
#include "battle/world/BackgroundController.h"

#include "engine/render/TiledRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {

void BackgroundController::Describe(Fields& fields) {
    fields("m_BlendColors", m_BlendColors);
    fields("m_BackgroundPlane", m_BackgroundPlane);
}

void BackgroundController::InitColor(int index) {
    if (index < std::ssize(m_BlendColors)) m_BackgroundPlane->color = m_BlendColors[index];
}

Color BackgroundController::GetCloudColor(int index) const {
    return index < std::ssize(m_BlendColors) ? m_BlendColors[index] : kWhite;
}

void BackgroundController::OnBackgroundMoving(float speed) {
    // Subtracts, where BackgroundPlane adds: a speed of -0.1 raises the offset by 0.1 a second.
    m_BackgroundPlane->offset.y -= Time::Delta() * speed;
}

void BackgroundPlane::Describe(Fields& fields) {
    fields("m_BackgroundMesh", m_BackgroundMesh);
    fields("m_BackgroundSpeed", m_BackgroundSpeed);
}

void BackgroundPlane::OnFrame() {
    m_BackgroundMesh->offset.y += Time::Delta() * m_BackgroundSpeed;
}

}  // namespace q7
