/// The drawing back end: turns the scene into batches of triangles on an SDL renderer.
#pragma once

#include <optional>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

struct SDL_Window;
struct SDL_Vertex;

namespace q7 {

class RenderDevice {
public:
    /// Null while nothing is drawn, as in most tests.
    static RenderDevice* Current();

    /// Throws if the window cannot be drawn into.
    explicit RenderDevice(SDL_Window* window);
    ~RenderDevice();

    void DrawScene();
    void Present();
    /// What has been drawn and not yet presented.
    Pixels ReadPixels();
    /// Of the last picture.
    int DrawCalls() const { return m_DrawCalls; }
    /// How many art files have been read so far.
    int FilesRead() const { return m_FilesRead; }

    /// Where the canvas lies in an area of this size, between bars.
    static Bounds CanvasArea(Vec2 outputSize);

    /// Puts a sprite into the atlas when it is first drawn, so that what a fight really shows shares one page. Baked
    /// art is decoded then and its pixels dropped once they are in the atlas. A picture kept as a colour and the parts
    /// that differ can only be drawn where it `covers` what lies below, and is placed again whole for any other use.
    const SpriteData::Placement& Place(SpriteData& sprite, bool silhouette, bool covers = true);
    /// Places a sprite at once, for a picture that is sure to be drawn soon: decoding baked art then would hold up that
    /// picture by a millisecond or more, and a page can grow only between pictures.
    void Preload(SpriteData& sprite);
    void ReleaseTextures();
    /// Colours are premultiplied.
    void AddQuad(const SpriteData::Placement& placement, std::array<Corner, 4> corners);

private:
    /// A sprite's pixels as the atlas takes them.
    struct Prepared {
        Pixels pixels;
        Vec2 used{1};
    };

    /// Shows its texels one to a pixel, so that it may be drawn without filtering, and covers about `pixels`.
    struct Quad {
        bool oneToOne = false;
        float pixels = 0;
    };

    void Measure();
    void EmptyAtlas();
    Prepared Prepare(const SpriteData& sprite);
    void SetClip(const std::optional<Bounds>& clip);
    std::array<SDL_Vertex, 4> Vertices(const SpriteData::Placement& placement,
                                       const std::array<Corner, 4>& corners) const;
    void AddPatched(const SpriteData::Placement& placement, const std::array<Corner, 4>& corners);
    /// Clears the picture before its first draw: to the colour of the backdrop if that alone covers it.
    void BeginDrawing();
    /// Queued with the filtering of `like`, or by default of the quad itself.
    void Queue(const SpriteData::Placement& placement, const std::array<Corner, 4>& corners, bool opaque,
               std::optional<Quad> like = std::nullopt);
    void Flush();

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_Renderer;
    Atlas m_Atlas;
    unsigned m_Generation = 0;
    /// How many textures the first picture after emptying the atlas needed.
    size_t m_TexturesNeeded = 0;
    /// In a small window the art is kept at half size, which is both smoother and cheaper.
    bool m_Halved = false;

    DrawList m_List;
    Bounds m_Canvas;
    Vec2 m_OutputSize{0};
    /// Until the picture's first draw. A software renderer clears a picture at next to no cost, but pays for every
    /// pixel drawn: the one colour of a backdrop kept as a colour and patches, drawn first, becomes the clear.
    bool m_ClearPending = false;
    /// Only the patches of such backdrops have been queued so far.
    bool m_OnlyBackdrop = false;
    /// Their colour and the rectangles that it is to fill, in order down the picture.
    std::vector<std::array<SDL_Vertex, 4>> m_Backdrop;
    Affine m_WorldToOutput;
    Bounds m_Clip;
    /// The next picture is the first since the atlas was emptied, and places its art before drawing it.
    bool m_PlaceFirst = false;
    bool m_PlacingOnly = false;
    /// Of the batch being queued.
    const AtlasTexture* m_Texture = nullptr;
    /// What the colour of a picture kept as a colour and patches is drawn from.
    AtlasTexture m_NoTexture;
    SpriteData::Placement m_Untextured{.page = &m_NoTexture, .area = {Vec2(0), Vec2(1)}};
    /// The batch covers what lies below it, and is drawn without blending.
    bool m_Opaque = false;
    std::vector<SDL_Vertex> m_Vertices;
    /// Six vertices each.
    std::vector<Quad> m_Quads;
    /// The first quad of each run drawn alike, and whether it is drawn without filtering.
    std::vector<std::pair<size_t, bool>> m_Runs;
    int m_DrawCalls = 0;
    int m_FilesRead = 0;
};

}  // namespace q7
