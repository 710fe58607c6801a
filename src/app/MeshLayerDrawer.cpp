#include "app/MeshLayerDrawer.h"

#include <algorithm>
#include <cmath>

#include "app/TriangleSpans.h"

namespace {
// Pictures are kept at size only up to this many texture pixels a side; nearer ones are scaled.
constexpr int kLargestCopy = 2048;

// Clamps before scaling, so 1.2 gives 255 instead of wrapping around in the byte; 0.5 gives 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color Rgba(const glm::vec4& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

std::uint32_t Argb(SDL_Color c) {
    return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}
}  // namespace

MeshLayerDrawer::MeshLayerDrawer(SDL_Renderer* target, TextureCache& cache, ScaledCopies& scaled,
                                 ProcessorBlend& blend, PicturePixels& pixels, const DrawPass& drawPass)
    : renderer(target), pictures(cache), copies(scaled), processor(blend), pixelsOf(pixels), pass(drawPass) {
    SDL_RendererInfo info;
    scalesOnProcessor = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void MeshLayerDrawer::Build(const World& world) {
    view.Build(world);
}

void MeshLayerDrawer::Draw() {
    calls = 0;
    if (view.views().empty()) return;
    for (const View3D::CameraView& camera : view.views()) {
        const glm::vec4 v = camera.viewport * pixelsPerUnit;
        const int left = static_cast<int>(std::lround(v.x)), top = static_cast<int>(std::lround(v.y));
        SDL_Rect clip{left, top, static_cast<int>(std::lround(v.x + v.z)) - left,
                      static_cast<int>(std::lround(v.y + v.w)) - top};
        if (clip.w <= 0 || clip.h <= 0) continue;
        if (pass.noting) {
            NoteCamera(camera, clip);
            continue;
        }
        if (pass.clipped && !SDL_IntersectRect(&clip, &pass.area, &clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        if (!scalesOnProcessor || !DrawInMemory(camera, clip)) DrawThroughSdl(camera, clip);
    }
    if (pass.noting) return;
    CloseMemory(true);  // what is drawn next may go into the same memory
    SDL_RenderSetClipRect(renderer, pass.clipped ? &pass.area : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Each piece within the camera's clip. Drawn in memory, every piece lands on the pixels it would
// whole; through SDL a picture is scaled as SDL scales, differently under a clip.
void MeshLayerDrawer::NoteCamera(const View3D::CameraView& camera, const SDL_Rect& clip) {
    const bool exact = scalesOnProcessor;
    if (camera.clear) pass.Reaches(clip, DrawHash().Add(camera.background).value(), exact);
    view.ForEachItem(camera, [&](const View3D::Item& item) {
        DrawHash hash;
        hash.Add(item.kind).Add(item.points).Add(item.color);
        SDL_FPoint corners[3];
        int count = 3;
        if (item.kind == View3D::Kind::Picture) {
            Placed at;
            if (!Place(item, at)) return;
            hash.Add(at.texture).Add(at.dst).Add(SizedCopy(at));
            corners[0] = {at.dst.x, at.dst.y};
            corners[1] = {at.dst.x + at.dst.w, at.dst.y + at.dst.h};
            count = 2;
        } else {
            if (item.kind == View3D::Kind::TexturedTriangle) {
                hash.Add(item.uvs).Add(item.sprite ? pictures.Get(item.sprite->name).texture : nullptr);
            }
            for (int k = 0; k < 3; ++k) corners[k] = {item.points[k].x * pixelsPerUnit, item.points[k].y * pixelsPerUnit};
        }
        SDL_Rect bounds = FrameDamage::Bounds(corners, count);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return;
        pass.Reaches(bounds, hash.value(), exact && item.kind != View3D::Kind::TexturedTriangle);
    });
}

SDL_Texture* MeshLayerDrawer::SizedCopy(const Placed& at) {
    const int width = static_cast<int>(at.dst.w), height = static_cast<int>(at.dst.h);
    if (!at.picture || (width == at.width && height == at.height) || width > kLargestCopy || height > kLargestCopy)
        return nullptr;
    return copies.Get(at.texture, width, height);
}

void MeshLayerDrawer::CloseMemory(bool hold) {
    if (!inMemory) return;
    if (hold) {
        processor.Hold(area);
    } else {
        processor.Close(area);
    }
    ++calls;
    inMemory = false;
}

// Cameras one over the other (the gun's over the world) share one area in memory, so that the
// upper one needs nothing read back. A piece that cannot be drawn in memory (a picture laid in the
// world, a picture that could not be read) is drawn through SDL in between: the area goes back,
// and is read again after it.
bool MeshLayerDrawer::DrawInMemory(const View3D::CameraView& camera, const SDL_Rect& clip) {
    SDL_Rect inside;
    const bool keep = inMemory && SDL_IntersectRect(&clip, &area.rect, &inside) && inside.w == clip.w &&
                      inside.h == clip.h;
    if (!keep) {
        CloseMemory();
        // A view that does not clear is read back only where it draws.
        const SDL_Rect part = camera.clear ? clip : ItemBounds(camera, clip);
        if (part.w <= 0 || part.h <= 0) return true;
        if (!processor.Open(part, !camera.clear, area)) return false;
        inMemory = true;
    } else {
        area.clip = clip;
    }
    const SDL_Color background = Rgba(camera.background);
    bool onlyCleared = camera.clear;
    if (camera.clear) {
        clearPending = true;
        clearColor = Argb(background);
    }
    view.ForEachItem(camera, [&](const View3D::Item& item) {
        // Only a picture over nothing but the clear may keep the clear from its own part.
        if (inMemory && clearPending && !(onlyCleared && item.kind == View3D::Kind::Picture)) Clear({0, 0, 0, 0});
        bool drawn = false;
        if (inMemory && item.kind == View3D::Kind::Triangle) {
            TriangleInMemory(item);
            drawn = true;
        } else if (inMemory && item.kind == View3D::Kind::Picture) {
            drawn = PictureInMemory(item, onlyCleared ? &background : nullptr);
        }
        onlyCleared = false;
        if (drawn) return;
        if (inMemory && clearPending) Clear({0, 0, 0, 0});
        CloseMemory();
        if (item.kind == View3D::Kind::Triangle) {
            AddTriangle(item);
        } else if (item.kind == View3D::Kind::Picture) {
            DrawPicture(item);
        } else {
            DrawTexturedTriangle(item);
        }
        Flush();
        inMemory = processor.Open(clip, true, area);
    });
    if (inMemory && clearPending) Clear({0, 0, 0, 0});
    return true;
}

// The clear waits for the first piece: a picture laid over it covers its own part, which is then
// not filled twice.
void MeshLayerDrawer::Clear(const SDL_Rect& covered) {
    clearPending = false;
    const SDL_Rect& r = area.clip;
    SDL_Rect keep{0, 0, 0, 0};
    if (!SDL_IntersectRect(&covered, &r, &keep)) keep = {r.x, r.y, 0, 0};
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::uint32_t* row = area.Row(y);
        if (y < keep.y || y >= keep.y + keep.h) {
            std::fill(row + r.x, row + r.x + r.w, clearColor);
        } else {
            std::fill(row + r.x, row + keep.x, clearColor);
            std::fill(row + keep.x + keep.w, row + r.x + r.w, clearColor);
        }
    }
}

SDL_Rect MeshLayerDrawer::ItemBounds(const View3D::CameraView& camera, const SDL_Rect& clip) const {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    view.ForEachItem(camera, [&](const View3D::Item& item) {
        const int corners = item.kind == View3D::Kind::Picture ? 2 : 3;
        for (int k = 0; k < corners; ++k) {
            // A picture's second point is its size: its far corner is the sum of both.
            const glm::vec2 p = (item.kind == View3D::Kind::Picture && k == 1 ? item.points[0] + item.points[1]
                                                                               : item.points[k]) *
                                pixelsPerUnit;
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
    });
    if (right < left || !std::isfinite(left + top + right + bottom)) return {0, 0, 0, 0};
    const SDL_Rect bounds{static_cast<int>(std::floor(std::max(left, -1e7f))) - 1,
                          static_cast<int>(std::floor(std::max(top, -1e7f))) - 1, 0, 0};
    SDL_Rect grown = bounds;
    grown.w = static_cast<int>(std::ceil(std::min(right, 1e7f))) + 2 - bounds.x;
    grown.h = static_cast<int>(std::ceil(std::min(bottom, 1e7f))) + 2 - bounds.y;
    SDL_Rect part{0, 0, 0, 0};
    if (!SDL_IntersectRect(&grown, &clip, &part)) return {0, 0, 0, 0};
    return part;
}

void MeshLayerDrawer::TriangleInMemory(const View3D::Item& item) {
    const SDL_Color color = Rgba(item.color);
    if (color.a == 0) return;
    rows.clear();
    triangle_spans::Add(item.points[0] * pixelsPerUnit, item.points[1] * pixelsPerUnit,
                        item.points[2] * pixelsPerUnit, area.clip, rows);
    if (color.a == 255) {
        const std::uint32_t argb = Argb(color);
        for (const SDL_Rect& row : rows) std::fill_n(area.Row(row.y) + row.x, row.w, argb);
    } else {
        for (const SDL_Rect& row : rows) ProcessorBlend::FillRow(area.Row(row.y) + row.x, row.w, color);
    }
}

bool MeshLayerDrawer::PictureInMemory(const View3D::Item& item, const SDL_Color* background) {
    Placed at;
    if (!Place(item, at)) return true;  // nothing to draw
    const bool opaque = at.picture && at.picture->opaque && at.tint.a == 255;
    if (background && at.picture && !at.picture->placeholder && !opaque) {
        const ClearedBackdrops::Laid* laid = backdrops.Get(at.texture, *background, at.tint);
        if (laid && !laid->pixels.empty()) {
            if (clearPending) Clear(ProcessorBlend::Covered(at.dst));
            processor.StretchOpaqueInto(area, laid->pixels.data(), laid->width, laid->height, at.dst, laid->serial);
            return true;
        }
    }
    if (clearPending) Clear({0, 0, 0, 0});
    const int width = static_cast<int>(at.dst.w), height = static_cast<int>(at.dst.h);
    const SDL_Point corner{static_cast<int>(at.dst.x), static_cast<int>(at.dst.y)};
    // A copy at size, where one is kept, has the same filtered look as one drawn through SDL.
    if (SizedCopy(at)) {
        if (const std::vector<std::uint32_t>* copy = copies.Pixels(at.texture, width, height)) {
            ProcessorBlend::PictureInto(area, copy->data(), width, height, corner, at.tint);
            return true;
        }
    }
    const PicturePixels::Pixels& source = pixelsOf.Of(at.texture);
    if (source.argb.empty()) return false;
    if (width == source.width && height == source.height) {
        ProcessorBlend::PictureInto(area, source.argb.data(), width, height, corner, at.tint);
    } else {
        processor.StretchInto(area, source.argb.data(), source.width, source.height, at.dst, true, at.tint);
    }
    return true;
}

void MeshLayerDrawer::DrawThroughSdl(const View3D::CameraView& camera, const SDL_Rect& clip) {
    if (camera.clear) {
        const SDL_Color c = Rgba(camera.background);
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
                Flush();
                DrawTexturedTriangle(item);
                break;
            case View3D::Kind::Picture:
                Flush();
                DrawPicture(item);
                break;
        }
    });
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

// Whole pixels: a picture at the same size each frame lands on the same pixels.
bool MeshLayerDrawer::Place(const View3D::Item& item, Placed& placed) {
    placed.picture = *item.sprite ? &pictures.Get(item.sprite->name) : nullptr;
    placed.texture = placed.picture ? placed.picture->texture : pictures.White();
    if (!placed.texture) return false;
    const glm::vec2 at = item.points[0] * pixelsPerUnit, size = item.points[1] * pixelsPerUnit;
    const int width = static_cast<int>(std::lround(size.x)), height = static_cast<int>(std::lround(size.y));
    if (width <= 0 || height <= 0) return false;
    placed.dst = {std::round(at.x), std::round(at.y), static_cast<float>(width), static_cast<float>(height)};
    SDL_QueryTexture(placed.texture, nullptr, nullptr, &placed.width, &placed.height);
    placed.tint = Rgba(item.color);
    return true;
}

void MeshLayerDrawer::DrawPicture(const View3D::Item& item) {
    Placed at;
    if (!Place(item, at)) return;
    SDL_Texture* texture = at.texture;
    const int width = static_cast<int>(at.dst.w), height = static_cast<int>(at.dst.h);
    if (scalesOnProcessor && at.picture && (width != at.width || height != at.height) && width <= kLargestCopy &&
        height <= kLargestCopy) {
        if (SDL_Texture* copy = copies.Get(texture, width, height)) texture = copy;
    }
    const bool opaque = at.picture && at.picture->opaque && at.tint.a == 255;
    SDL_SetTextureColorMod(texture, at.tint.r, at.tint.g, at.tint.b);
    SDL_SetTextureAlphaMod(texture, at.tint.a);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    CopyVisiblePart(texture, at.dst);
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
    const bool clipped = clip.w > 0 && clip.h > 0 && (left > dst.x || top > dst.y || right < dst.x + dst.w ||
                                                      bottom < dst.y + dst.h);
    if (!clipped) {
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        return;
    }
    if (right <= left || bottom <= top) return;  // wholly outside
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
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
