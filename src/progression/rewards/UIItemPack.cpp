/*
 * Fills a reward cell with a picture and a text. The overloads that take a sprite pass through the
 * text-only one, which also resets the cell to its normal look; SetupPiece therefore has to switch
 * to the piece look after that call, not before.
 */
#include "progression/rewards/UIItemPack.h"

#include "engine/ui/RectTransform.h"
#include "progression/ScreenTools.h"

namespace q7 {

void UIItemPack::Describe(Fields& fields) {
    fields("m_Image", m_Image);
    fields("m_ImageBackground", m_ImageBackground);
    fields("m_Description", m_Description);
    fields("m_ImagePiece", m_ImagePiece);
    fields("m_BackgroundSprites", m_BackgroundSprites);
}

void UIItemPack::Setup(std::string_view text) {
    m_Description->SetText(text);
    ShowAsPiece(false);
}

// Unlike the text-only overload, this one leaves the normal or piece look as it was.
void UIItemPack::Setup(std::string_view text, Color color) {
    m_Description->SetText(text);
    m_Description->color = color;
}

void UIItemPack::Setup(Sprite sprite, std::string_view text) {
    m_Image->sprite = std::move(sprite);
    Setup(text);
}

void UIItemPack::Setup(Sprite sprite, std::string_view text, Color color) {
    Setup(std::move(sprite), text);
    m_Description->color = color;
}

void UIItemPack::SetupPiece(Sprite sprite, std::string_view text) {
    Setup(std::move(sprite), text);
    ShowAsPiece(true);
}

void UIItemPack::SetScaleImage(Vec3 scale) {
    m_Image->Self().SetLocalScale(scale);
}
void UIItemPack::SetImagePivot(Vec2 pivot) {
    m_Image->Self().Rect().SetPivot(pivot);
}

void UIItemPack::ShowAsPiece(bool isPiece) {
    const size_t look = isPiece ? 1 : 0;
    // With a single sprite in the list, a piece keeps the background already shown.
    if (look < m_BackgroundSprites.size()) m_ImageBackground->sprite = m_BackgroundSprites[look];
    if (m_ImagePiece) m_ImagePiece->SetActive(isPiece);
}

}  // namespace q7
