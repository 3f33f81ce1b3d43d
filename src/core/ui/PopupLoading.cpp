/*
 * Steps the ring by a fixed amount for each frame, so it shows activity rather than real progress.
 */
#include "core/ui/PopupLoading.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace q7 {

void PopupLoading::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TextTip", m_TextTip);
    fields("m_ImageLoading", m_ImageLoading);
}

void PopupLoading::OnCreate() {
    Init(true);
    IsAvoidBackKey = true;
}

void PopupLoading::OnFrame() {
    _fill += kFillPerFrame;
    // From 0.85 the ring takes about 15 frames to fill, then drops back.
    if (_fill >= 1) _fill = kLowestFill;
    m_ImageLoading->fillAmount = _fill;
}

void PopupLoading::SetTip(std::string_view tip) {
    m_TextTip->SetText(tip);
}

}  // namespace q7
