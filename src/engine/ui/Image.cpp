/*
 * Draws a sprite over the local bounds of its UI rectangle: sliced by its borders, cropped to a
 * partial fill, or as a radial sector. Draw splits the alpha between the main and the mix sprite
 * and passes both to DrawSprite. That fits the area to the sprite's shape if asked, then picks
 * DrawSector for the two radial fills, which ignore slice borders, and DrawSliced for the rest.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

// The smaller scale keeps the whole shape inside, centred. A 50x50 shape in a 200x100 area has
// scales 4 and 2, so it becomes 100x100.
Bounds FitAspect(const Bounds& area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    const Vec2 half = shape * std::min(scale.x, scale.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

// Cuts the missing share off the side opposite the start: Left at 0.25 of a width of 200 keeps the
// left 50. None keeps the whole area, whatever the amount.
Bounds FilledPart(Bounds area, ImageFill fill, float amount) {
    const Vec2 missing = area.Size() * (1 - amount);
    if (fill == ImageFill::Left) area.max.x -= missing.x;
    if (fill == ImageFill::Right) area.min.x += missing.x;
    if (fill == ImageFill::Bottom) area.max.y -= missing.y;
    if (fill == ImageFill::Top) area.min.y += missing.y;
    return area;
}

/// Draws what lies within `shown` of the sprite stretched over `area`.
void DrawSliced(Painter& painter, const Affine& world, const Sprite& sprite, const Bounds& area, const Bounds& shown,
                float sliceScale, Color color, Blend blend) {
    const Vec4 borders = sprite.Borders();
    const Vec2 low(borders.x, borders.y), high(borders.z, borders.w);
    // Borders that would overlap shrink to meet.
    const Vec2 scale = glm::min(Vec2(sliceScale), area.Size() / glm::max(low + high, Vec2(kTolerance)));
    // Borders of 30 and 30 in a width of 40 get the scale 2/3, so the inner cuts meet at 20 and
    // the middle column is skipped.
    const std::array cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};

    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const Bounds cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Bounds part{glm::max(cell.min, shown.min), glm::min(cell.max, shown.max)};
            if (part.min.x >= part.max.x || part.min.y >= part.max.y) continue;
            const Bounds uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            // Mapping through the whole cell makes a partial fill crop the sprite instead of
            // squeezing it.
            const auto uvAt = [&](Vec2 point) {
                return glm::clamp(uv.min + uv.Size() * (point - cell.min) / cell.Size(), 0.0f, 1.0f);
            };
            painter.Rect(sprite, world, part, color, blend, {uvAt(part.min), uvAt(part.max)});
        }
    }
}

/// A fan from the top, in eighths, so that no triangle cuts a corner off.
void DrawSector(Painter& painter, const Affine& world, const Sprite& sprite, const Bounds& area, float degrees,
                Color color, Blend blend) {
    const auto corner = [&](Vec2 uv) { return Corner{world.Point(area.min + area.Size() * uv), uv, color}; };
    const auto rim = [&](float angle) {
        const Vec2 ray(Rotated(kUp, std::copysign(angle, degrees)));
        // Dividing by the larger component pushes the ray out to the square's edge: at 45 degrees
        // both become 1, a corner.
        return corner(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const float sweep = std::abs(degrees);
    for (float from = 0; from < sweep; from += 45) {
        const Corner end = rim(std::min(from + 45, sweep));
        // The repeated end point folds the quad into a triangle.
        painter.Quad(sprite, {corner(Vec2(0.5f)), rim(from), end, end}, blend);
    }
}

}  // namespace

void Image::Describe(Fields& fields) {
    Picture::Describe(fields);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
    fields("preserveAspect", preserveAspect);
    fields("sliceScale", sliceScale);
    fields("blocksInput", blocksInput);
    fields("mixSprite", mixSprite);
    fields("mixRatio", mixRatio);
    bool nativeSize = false;
    fields("nativeSize", nativeSize);
    if (nativeSize) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) Self().Rect().SetSize(sprite.Size());
}

void Image::Draw(Painter& painter, const Affine& world) {
    // An alpha of 0.8 at a ratio of 0.25 gives 0.6 and 0.2. Without a mix sprite the main one
    // keeps its full alpha.
    const float mix = mixSprite ? Clamp01(mixRatio) : 0;
    DrawSprite(painter, world, sprite, color.WithAlpha(color.a * (1 - mix)));
    DrawSprite(painter, world, mixSprite, color.WithAlpha(color.a * mix));
}

void Image::DrawSprite(Painter& painter, const Affine& world, const Sprite& shown, Color tint) {
    if (!shown || tint.a <= 0) return;
    Bounds area = Self().Rect().LocalBounds();
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    // Comes before the fill, so that the amount is a share of the fitted sprite, not of the
    // rectangle.
    if (preserveAspect) area = FitAspect(area, shown.Size());

    const float amount = Clamp01(fillAmount);
    if (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) {
        DrawSector(painter, world, shown, area, (fill == ImageFill::Clockwise ? -360 : 360) * amount, tint,
                   BlendOf(additive));
    } else {
        DrawSliced(painter, world, shown, area, FilledPart(area, fill, amount), sliceScale, tint, BlendOf(additive));
    }
}

}  // namespace q7
