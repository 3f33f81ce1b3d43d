/// UTF-8 text in a UI rectangle. It never takes touches.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace q7 {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Fields: text, size (40), font, align (Center), wrap (false), shrink (true: down to half the size, to fit the
/// rectangle), upper, spacing, shadow (a colour), fitWidth (the rectangle takes the text's width, up to maxWidth).
class Text : public Renderer {
public:
    Text();
    ~Text() override;

    void Describe(Fields& fields) override;
    void OnCreate() override { FitRect(); }
    void Draw(Painter& painter, const Affine& world) override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    /// A font of assets/project.json. Glyphs that it lacks come from its fallbacks.
    void SetFont(std::string_view font);
    const std::string& Font() const { return m_Font; }
    void SetFontSize(float size);
    float FontSize() const { return m_Size; }
    void SetAlign(TextAlign align);

    /// The size that the text takes in its rectangle, after wrapping and shrinking.
    Vec2 MeasuredSize();
    /// The font size that it is drawn at, after shrinking.
    float FittedSize();
    /// It does not fit its rectangle even when shrunk.
    bool Overflows();

private:
    struct Block;

    void Changed();
    void FitRect();
    const Block& Arranged();

    std::string m_Text;
    std::string m_Font;
    float m_Size = 40;
    float m_Spacing = 0;
    float m_MaxWidth = 0;
    TextAlign m_Align = TextAlign::Center;
    Color m_Shadow = kClear;
    bool m_Wrap = false, m_Shrink = true, m_Upper = false, m_FitWidth = false;
    std::unique_ptr<Block> m_Block;
};

}  // namespace q7
