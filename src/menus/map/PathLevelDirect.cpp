/*
 * Widens an image step by step after StartFill and raises one event, shared by all lines, when the
 * target is reached.
 */
#include "menus/map/PathLevelDirect.h"

#include "engine/base/EngineLocal.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace q7 {

namespace {

struct LineEvents {
    Event<> fillDone;
};

}  // namespace

Event<>& PathLevelDirect::fillDone() {
    return EngineLocal<LineEvents>().fillDone;
}

void PathLevelDirect::Describe(Fields& fields) {
    fields("WidthTarget", WidthTarget);
}

void PathLevelDirect::StartFill() {
    m_Width = 0;
    m_Filling = true;
}

void PathLevelDirect::OnFrame() {
    if (!m_Filling) return;
    // A target of 0.5 is reached in three frames: 0.2, 0.4, 0.5.
    m_Width = MoveTowards(m_Width, WidthTarget, 0.2f);
    Self().Rect().SetSize(GetComponent<Image>()->sprite.Size() * Vec2(m_Width, 1));
    // Cleared before the event, so a handler may start this line again.
    m_Filling = m_Width < WidthTarget;
    if (!m_Filling) fillDone()();
}

}  // namespace q7
