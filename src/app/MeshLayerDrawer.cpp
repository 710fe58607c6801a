/*
 * Draws the items View3D collects from the world through an SDL renderer. Draw builds the view,
 * then DrawView clips and clears for each camera and walks its items. Plain triangles gather in a
 * batch that is flushed before anything textured, which keeps the items in order. Pictures are
 * copied, on a software renderer preferably from a copy already at the right size, and cut to the
 * camera's clip. Positions are multiplied by pixelsPerUnit, so it has to match the target before
 * Draw is called.
 */
#include "app/MeshLayerDrawer.h"

#include <algorithm>
#include <cmath>

namespace {
// Pictures are kept at size only up to this many texture pixels a side; nearer ones are scaled.
constexpr int kLargestCopy = 2048;

// Clamps before scaling, so 1.2 gives 255 instead of wrapping around in the byte; 0.5 gives 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color Rgba(const glm::vec4& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
}  // namespace

MeshLayerDrawer::MeshLayerDrawer(SDL_Renderer* target, TextureCache& cache, ScaledCopies& scaled)
    : renderer(target), pictures(cache), copies(scaled) {
    SDL_RendererInfo info;
    // If the renderer's details cannot be read, this stays false and pictures are drawn from their
    // full textures.
    scalesOnProcessor = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void MeshLayerDrawer::Draw(const World& world) {
    calls = 0;
    view.Build(world);
    if (view.views().empty()) return;
    for (const View3D::CameraView& camera : view.views()) DrawView(camera);
    // The last camera's clip and blend mode would otherwise carry over into whatever is drawn next
    // on this renderer.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void MeshLayerDrawer::DrawView(const View3D::CameraView& camera) {
    const glm::vec4 v = camera.viewport * pixelsPerUnit;
    // The viewport is x, y, width, height. Rounding edges instead of sizes lets neighbours meet
    // without a gap: heights 0 to 100.5 and 100.5 to 201 both use 101 as the shared edge.
    const int left = static_cast<int>(std::lround(v.x)), top = static_cast<int>(std::lround(v.y));
    const SDL_Rect clip{left, top, static_cast<int>(std::lround(v.x + v.z)) - left,
                        static_cast<int>(std::lround(v.y + v.w)) - top};
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer, &clip);
    if (camera.clear) {
        const SDL_Color c = Rgba(camera.background);
        // The background replaces what is there, alpha included, instead of being blended over it.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer, &clip);
        ++calls;
    }
    view.ForEachItem(camera, [this](const View3D::Item& item) {
        switch (item.kind) {
            case View3D::Kind::Triangle:
                AddTriangle(item);
                break;
            case View3D::Kind::TexturedTriangle:
                // The triangles gathered so far come before this item in the order, so they have
                // to be sent first.
                Flush();
                DrawTexturedTriangle(item);
                break;
            case View3D::Kind::Picture:
                Flush();
                DrawPicture(item);
                break;
        }
    });
    // Sends the last run while this camera's clip is still set; left in the batch, it would be
    // drawn under the next camera's clip.
    Flush();
}

SDL_Vertex MeshLayerDrawer::Vertex(const View3D::Item& item, int corner) const {
    const glm::vec2 p = item.points[corner] * pixelsPerUnit;
    return {{p.x, p.y}, Rgba(item.color), {item.uvs[corner].x, item.uvs[corner].y}};
}

// Opaque runs are drawn without blending, which the software renderer fills faster.
void MeshLayerDrawer::AddTriangle(const View3D::Item& item) {
    const bool opaque = item.color.a >= 1.0f;
    // The flush must come before batchOpaque changes, because Flush picks the blend mode for the
    // old triangles from it.
    if (opaque != batchOpaque) Flush();
    batchOpaque = opaque;
    for (int k = 0; k < 3; ++k) batch.push_back(Vertex(item, k));
}

// An empty batch costs no drawing call, so callers can flush without checking.
void MeshLayerDrawer::Flush() {
    if (batch.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer, batchOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    ++calls;
    batch.clear();
}

void MeshLayerDrawer::DrawTexturedTriangle(const View3D::Item& item) {
    SDL_Texture* texture = pictures.Get(item.sprite->name).texture;
    if (!texture) return;
    const SDL_Vertex corners[3] = {Vertex(item, 0), Vertex(item, 1), Vertex(item, 2)};
    // Colour and alpha modulation stay on a texture between calls. DrawPicture may have tinted
    // this same cached texture, so both are reset.
    SDL_SetTextureColorMod(texture, 255, 255, 255);  // the corners carry the tint
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, corners, 3, nullptr, 0);
    ++calls;
}

void MeshLayerDrawer::DrawPicture(const View3D::Item& item) {
    // An empty sprite uses the White texture and leaves `picture` null, which rules out both the
    // resized copy and drawing without blending.
    const TextureCache::Picture* picture = *item.sprite ? &pictures.Get(item.sprite->name) : nullptr;
    SDL_Texture* texture = picture ? picture->texture : pictures.White();
    if (!texture) return;
    // For a picture, points[0] is the top left corner and points[1] the size, not a second corner.
    const glm::vec2 at = item.points[0] * pixelsPerUnit, size = item.points[1] * pixelsPerUnit;
    const int width = static_cast<int>(std::lround(size.x)), height = static_cast<int>(std::lround(size.y));
    if (width <= 0 || height <= 0) return;
    SDL_FRect dst{std::round(at.x), std::round(at.y), static_cast<float>(width), static_cast<float>(height)};
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // A resized copy is used only when the size differs and neither side exceeds the limit. A
    // picture 3000 pixels wide is scaled from its full texture, as is one for which no copy is
    // returned.
    if (scalesOnProcessor && picture && (width != w || height != h) && width <= kLargestCopy &&
        height <= kLargestCopy) {
        if (SDL_Texture* copy = copies.Get(texture, width, height)) texture = copy;
    }
    const SDL_Color tint = Rgba(item.color);
    // Blending is skipped only if the picture itself is opaque and the tint does not fade it.
    const bool opaque = picture && picture->opaque && tint.a == 255;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    CopyVisiblePart(texture, dst);
    ++calls;
}

// A picture that reaches past the camera's clip (a backdrop wider than the screen, a sprite seen
// through the scope) is copied only where it shows: the software renderer scales a picture through
// a temporary as large as the whole destination, every frame its size changes.
void MeshLayerDrawer::CopyVisiblePart(SDL_Texture* texture, const SDL_FRect& dst) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    const float left = std::max(dst.x, static_cast<float>(clip.x));
    const float top = std::max(dst.y, static_cast<float>(clip.y));
    const float right = std::min(dst.x + dst.w, static_cast<float>(clip.x + clip.w));
    const float bottom = std::min(dst.y + dst.h, static_cast<float>(clip.y + clip.h));
    // SDL reports an empty rectangle when no clip is set, so that case takes the plain copy below.
    const bool clipped = clip.w > 0 && clip.h > 0 && (left > dst.x || top > dst.y || right < dst.x + dst.w ||
                                                      bottom < dst.y + dst.h);
    if (!clipped) {
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        return;
    }
    if (right <= left || bottom <= top) return;  // wholly outside
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Texels per target pixel. A texture 100 wide drawn 200 wide at x = -51 has sx = 0.5. With the
    // clip starting at 0, the first texel is floor(25.5) = 25, and the part then starts at -51 +
    // 25 / 0.5 = -1, so the texels keep their place and the clip cuts off the extra pixel.
    const float sx = static_cast<float>(w) / dst.w, sy = static_cast<float>(h) / dst.h;
    // Whole texels, widened outwards; the destination follows the texels actually taken.
    const int x0 = std::clamp(static_cast<int>(std::floor((left - dst.x) * sx)), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::floor((top - dst.y) * sy)), 0, h);
    const int x1 = std::clamp(static_cast<int>(std::ceil((right - dst.x) * sx)), 0, w);
    const int y1 = std::clamp(static_cast<int>(std::ceil((bottom - dst.y) * sy)), 0, h);
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    const SDL_FRect part{dst.x + static_cast<float>(x0) / sx, dst.y + static_cast<float>(y0) / sy,
                         static_cast<float>(x1 - x0) / sx, static_cast<float>(y1 - y0) / sy};
    SDL_RenderCopyF(renderer, texture, &src, &part);
}
