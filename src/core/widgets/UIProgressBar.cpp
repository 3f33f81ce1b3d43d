/*
 * Sets the width of the filled part as a share of the full bar's width.
 */
#include "core/widgets/UIProgressBar.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace q7 {

void UIProgressBar::Describe(Fields& fields) {
    fields("m_FullProgressBar", m_FullProgressBar);
    fields("m_ProgressBar", m_ProgressBar);
    fields("m_TextProgress", m_TextProgress);
}

void UIProgressBar::SetProgress(float fraction) {
    m_CurrentProgress = std::min(fraction, 1.0f);
    // A fraction of 0.25 on a full bar 400 wide gives a width of 100.
    m_ProgressBar->Rect().SetWidth(m_CurrentProgress * m_FullProgressBar->Rect().Size().x);
}

void UIProgressBar::SetTextProgress(std::string_view text) {
    // The label is optional.
    if (m_TextProgress) m_TextProgress->SetText(text);
}

}  // namespace q7
