/*
 * Turns the scene's widgets into SDL draw calls between two passes of the sprite layer, over the
 * 3D layer. A frame goes either through Draw alone, or through Note, then DrawChanged for each
 * damaged area, then one EndFrame. Both ways run the same DrawLayers, and the shared `pass`
 * decides whether a piece is noted, skipped or drawn. Widgets end up in DrawRect or DrawBatch,
 * which hash what they are about to draw and ask the pass before touching the target. On SDL's
 * software renderer DrawRect also swaps in copies at size and mixes large see-through areas on the
 * processor.
 */
#include "app/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace {
// Clamped before the conversion, so a colour component outside 0..1 saturates instead of wrapping:
// 1.3 gives 255, 0.8 gives 204.
Uint8 ToByte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The shade darkens only the colour; alpha is kept, so a pressed widget is no more see-through
// than before.
SDL_Color ToColor(const glm::vec4& color, float shade = 1.0f) {
    return {ToByte(color.r * shade), ToByte(color.g * shade), ToByte(color.b * shade), ToByte(color.a)};
}

std::uint32_t PackRgb(const glm::vec4& c) {
    return (std::uint32_t{ToByte(c.r)} << 16) | (std::uint32_t{ToByte(c.g)} << 8) | ToByte(c.b);
}

// The 24 bits of colour move up to make room for alpha: opaque black is 0x000000FF.
std::uint32_t PackRgba(const glm::vec4& c) {
    return (PackRgb(c) << 8) | ToByte(c.a);
}

// The numbers are those DrawText tests: 0 left, 2 right, and 1 for centred, which also takes every
// other alignment.
int AlignmentIndex(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Right:
            return 2;
        default:
            return 1;
    }
}
}  // namespace

// Members are built in the order the header declares them: `renderer` and `fonts` must stay ahead
// of the caches and drawers that are given them.
WorldRenderer::WorldRenderer(SDL_Renderer* target)
    : renderer(target), textCache(target, fonts), pictureCache(target), scaledCopies(target) {
    // If SDL cannot describe the renderer the flag stays false, and pictures are scaled and
    // blended by SDL.
    SDL_RendererInfo info;
    scalesOnProcessor = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void WorldRenderer::Draw(const World& world) {
    pass = {};
    meshLayer.Build(world);
    DrawLayers(world);
    EndFrame();
}

// Hashes contain texture addresses, so a reused address could make a changed piece look unchanged;
// any release since the last noting therefore damages the whole frame. The remembered count starts
// at -1, which makes the first noted frame a whole one too.
void WorldRenderer::Note(const World& world, FrameDamage& damage) {
    if (const long long released = texturesReleased(); released != releasedWhenNoted) {
        releasedWhenNoted = released;
        damage.Everything();
    }
    pass = {};
    pass.noting = &damage;
    meshLayer.Build(world);
    DrawLayers(world);
    // Drops the pointer to the caller's `damage`, which need not outlive this call.
    pass = {};
}

// The 3D views were built when the frame was noted.
void WorldRenderer::DrawChanged(const World& world, const SDL_Rect& area) {
    pass = {};
    pass.clipped = true;
    pass.area = area;
    DrawLayers(world);
    pass = {};
}

// The picture cache is left out because its textures are kept for as long as the renderer.
long long WorldRenderer::texturesReleased() const {
    return textCache.released() + scaledCopies.released() + meshLayer.texturesReleased();
}

void WorldRenderer::DrawLayers(const World& world) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Runs again for each pass, since the items hold bare pointers into the world and are good
    // only while it stays unchanged.
    Collect(world);
    meshLayer.Draw();  // the 3D cameras lie under the 2D layer and the HUD
    spriteLayer.Draw(world, false);
    for (const Item& item : items) DrawItem(item);
    spriteLayer.Draw(world, true);
    // The last widget may have been mixed on the processor with no SDL draw of this class after it
    // to call Release.
    processorBlend.Release();
}

// Belongs once to each shown frame, not to each area: called per area, it would make the caches
// count several frames for one.
void WorldRenderer::EndFrame() {
    textCache.EndFrame();
    scaledCopies.EndFrame();
    meshLayer.EndFrame();
}

void WorldRenderer::Collect(const World& world) {
    items.clear();
    pressedButtons.clear();
    for (const auto& object : world.Objects()) {
        if (!object || !object->IsAlive() || !object->activeInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            if (!component->IsAlive() || !component->enabled()) continue;
            // Tested before UIWidget, so a button is only remembered when pressed and never
            // becomes an item itself.
            if (const auto* button = dynamic_cast<const UIButton*>(component.get())) {
                if (button->isPressed()) pressedButtons.push_back(object.get());
            } else if (const auto* widget = dynamic_cast<const UIWidget*>(component.get())) {
                items.push_back({widget->depth, widget, nullptr});
            }
        }
    }
    // A second step, because a pressed button may come later in the world than the widgets beneath
    // it.
    if (!pressedButtons.empty()) {
        for (Item& item : items) item.pressedBy = PressingButton(item.widget->gameObject());
    }
    // Objects come in creation order, so a stable sort by depth keeps creation order within a depth.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.depth < b.depth; });
}

// Climbs from the object itself through its parents and returns the nearest pressed button, or
// null when the root is passed without one.
const GameObject* WorldRenderer::PressingButton(const GameObject& object) const {
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (std::find(pressedButtons.begin(), pressedButtons.end(), at) != pressedButtons.end()) return at;
    }
    return nullptr;
}

void WorldRenderer::DrawItem(const Item& item) {
    const UIWidget& widget = *item.widget;
    // Applies to the whole widget: a slider with a fully transparent `color` loses its background
    // too, and a label its outline.
    if (widget.color.a <= 0.0f) return;
    WidgetFrame frame = WidgetFrame::FromWorld(widget.transform().localToWorldMatrix(), pixelsPerUnit);
    float shade = 1.0f;
    if (item.pressedBy) {
        const WidgetFrame button =
            WidgetFrame::FromWorld(item.pressedBy->transform().localToWorldMatrix(), pixelsPerUnit);
        // Everything under the button shrinks about the button's origin, not its own, so the parts
        // keep their arrangement: a label 100 pixels from that origin moves to 94.
        frame = frame.ScaledAbout(button.originPixels(), kPressedScale);
        shade = kPressedShade;
    }
    if (const auto* label = dynamic_cast<const UILabel*>(&widget)) {
        DrawLabel(*label, frame, shade);
    } else if (const auto* sprite = dynamic_cast<const UISprite*>(&widget)) {
        DrawSprite(*sprite, frame, ToColor(sprite->color, shade));
    } else if (const auto* texture = dynamic_cast<const UITexture*>(&widget)) {
        DrawTexture(*texture, frame, ToColor(texture->color, shade));
    } else if (const auto* slider = dynamic_cast<const UISlider*>(&widget)) {
        DrawSlider(*slider, frame, shade);
    }
}

void WorldRenderer::DrawSprite(const UISprite& sprite, const WidgetFrame& frame, SDL_Color tint) {
    const LocalRect whole = LocalRect::Centred(sprite.width, sprite.height);
    // A sprite without a picture name gives null here and is drawn as a plain rectangle in its
    // tint.
    const TextureCache::Picture* picture = sprite.sprite ? &pictureCache.Get(sprite.sprite.name) : nullptr;
    if (picture && picture->placeholder) {
        // The checker keeps its colours, so a missing picture never hides behind a dark tint.
        DrawRect(picture->texture, false, frame, whole, {255, 255, 255, tint.a});
        DrawPlaceholderName(sprite.sprite.name, frame, whole);
        return;
    }
    SDL_Texture* texture = picture ? picture->texture : nullptr;
    const bool opaque = picture ? picture->opaque : true;
    switch (sprite.fillDirection) {
        case FillDirection::Horizontal:
            DrawRect(texture, opaque, frame, whole.CutHorizontally(sprite.fillAmount()), tint, true);
            break;
        case FillDirection::Vertical:
            DrawRect(texture, opaque, frame, whole.CutVertically(sprite.fillAmount()), tint, true);
            break;
        case FillDirection::Radial360:
            // The batch is shared scratch space, so it is emptied before each use.
            batch.Clear();
            batch.AddRadial(frame, whole, sprite.fillAmount(), tint);
            DrawBatch(texture);
            break;
    }
}

void WorldRenderer::DrawTexture(const UITexture& texture, const WidgetFrame& frame, SDL_Color tint) {
    const LocalRect whole = LocalRect::Centred(texture.width, texture.height);
    const TextureCache::Picture* picture =
        texture.texture ? &pictureCache.Get(texture.texture.name) : nullptr;
    if (picture && picture->placeholder) {
        DrawRect(picture->texture, false, frame, whole, {255, 255, 255, tint.a});
        DrawPlaceholderName(texture.texture.name, frame, whole);
        return;
    }
    DrawRect(picture ? picture->texture : nullptr, picture ? picture->opaque : true, frame, whole, tint, true);
}

void WorldRenderer::DrawSlider(const UISlider& slider, const WidgetFrame& frame, float shade) {
    const LocalRect whole = LocalRect::Centred(slider.width, slider.height);
    // The background goes first and the part up to the value over it; when the cut leaves no
    // width, DrawRect returns at once and only the background shows.
    DrawRect(nullptr, true, frame, whole, ToColor(slider.backgroundColor, shade));
    DrawRect(nullptr, true, frame, whole.CutHorizontally(slider.value()), ToColor(slider.color, shade));
}

// Triangles carry their tint in their corners; the picture itself must be left untinted.
void WorldRenderer::DrawBatch(SDL_Texture* texture) {
    // Textured triangles are left to SDL, whose sampling under a clip is not known to match.
    if (!pass.Reaches(batch.Bounds(), DrawHash().Add(batch.Hash()).Add(texture).value(), false)) return;
    // These settings stay on a texture between draws, and DrawRect may have left another widget's
    // tint on it.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // An opaque fill in DrawRect leaves the mode at NONE, under which see-through triangles would
    // replace what lies beneath.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    processorBlend.Release();
    batch.Draw(renderer, texture);
}

void WorldRenderer::DrawRect(SDL_Texture* texture, bool opaque, const WidgetFrame& frame,
                             const LocalRect& rect, SDL_Color tint, bool lasting) {
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y || tint.a == 0) return;
    Placement place;
    // A skewed rectangle cannot be a turned SDL rectangle, so it goes out as triangles, and
    // DrawBatch does the noting for it.
    if (!frame.Place(rect.min, rect.max, place)) {
        batch.Clear();
        batch.AddRect(frame, rect, tint);
        DrawBatch(texture);
        return;
    }
    // Only an upright plain rectangle can be an SDL fill; a turned one continues below as a tinted
    // white picture.
    if (!texture && place.angle == 0.0) {
        const std::uint64_t hash = DrawHash().Add(place.dst).Add(tint).value();
        if (!pass.Reaches(FrameDamage::Bounds(place.dst), hash, true)) return;
        if (tint.a < 255 && FillOnProcessor(place.dst, tint)) return;
        SDL_SetRenderDrawBlendMode(renderer, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
        processorBlend.Release();
        SDL_RenderFillRectF(renderer, &place.dst);
        return;
    }
    if (!texture) texture = pictureCache.White();
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Put in ascending order, because a source rectangle needs a positive size.
    const float u0 = std::min(rect.uvMin.x, rect.uvMax.x), u1 = std::max(rect.uvMin.x, rect.uvMax.x);
    const float v0 = std::min(rect.uvMin.y, rect.uvMax.y), v1 = std::max(rect.uvMin.y, rect.uvMax.y);
    // Edges are rounded and the size taken from them: half of a picture 5 wide runs from 0 to 3.
    // At least one pixel is kept, so a thin cut still has something to sample.
    const int left = static_cast<int>(std::lround(u0 * static_cast<float>(w)));
    const int top = static_cast<int>(std::lround(v0 * static_cast<float>(h)));
    SDL_Rect source{left, top, std::max(1, static_cast<int>(std::lround(u1 * static_cast<float>(w))) - left),
                    std::max(1, static_cast<int>(std::lround(v1 * static_cast<float>(h))) - top)};
    const int width = static_cast<int>(std::lround(place.dst.w)),
              height = static_cast<int>(std::lround(place.dst.h));
    const bool whole = source.x == 0 && source.y == 0 && source.w == w && source.h == h;
    // CopyOnProcessor finds the copy's pixels by the original texture and the size, so the
    // original is kept once `texture` is replaced.
    SDL_Texture* const original = texture;
    bool mixHere = false;
    // For a whole, upright picture at another size: 64 by 64 shown at 48.3 by 48.3 uses a 48 by 48
    // copy. Without a copy, SDL scales the original.
    if (scalesOnProcessor && whole && place.angle == 0.0 && (width != w || height != h)) {
        if (SDL_Texture* copy = scaledCopies.Get(texture, width, height)) {
            // Anything to blend (a see-through picture, a tint) is mixed faster on the processor.
            const bool blends = !opaque || tint.a < 255 || tint.r < 255 || tint.g < 255 || tint.b < 255;
            mixHere = place.flip == SDL_FLIP_NONE && blends;
            // Whole pixels, or the copy would be scaled by a pixel after all.
            texture = copy;
            source = {0, 0, width, height};
            place.dst = {std::round(place.dst.x), std::round(place.dst.y), static_cast<float>(width),
                         static_cast<float>(height)};
        }
    }
    // Turned pictures never took the copy above, so `w` and `h` still describe this texture. Text
    // is not passed as lasting, its textures being released by their cache, and skips this.
    if (scalesOnProcessor && lasting && whole && place.angle != 0.0) {
        CropToInk(texture, w, h, source, place);
        if (source.w <= 0 || source.h <= 0) return;
    }
    // SDL copies a picture pixel for pixel when the whole part of its rectangle is the source's
    // size; that, unturned and unmirrored, lands the same under any clip.
    const bool exact = place.angle == 0.0 && place.flip == SDL_FLIP_NONE &&
                       static_cast<int>(place.dst.w) == source.w && static_cast<int>(place.dst.h) == source.h;
    // Whatever changes the pixels of this draw must be in the hash, or a change in it alone would
    // not be noticed and the old pixels would stay.
    const std::uint64_t hash = DrawHash()
                                   .Add(texture)
                                   .Add(source)
                                   .Add(place.dst)
                                   .Add(place.angle)
                                   .Add(place.centre)
                                   .Add(place.flip)
                                   .Add(tint)
                                   .Add(opaque)
                                   .value();
    if (!pass.Reaches(FrameDamage::Bounds(place.dst, place.angle, place.centre), hash, exact)) return;
    // A false result means nothing was mixed, and the same copy is drawn by SDL below.
    if (mixHere && CopyOnProcessor(original, width, height, place.dst, tint)) return;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // Overwriting is right only when neither the picture nor the tint lets anything through.
    SDL_SetTextureBlendMode(texture, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    processorBlend.Release();
    SDL_RenderCopyExF(renderer, texture, &source, &place.dst, place.angle, &place.centre, place.flip);
}

namespace {
// Within what whole pixels can hold; a wild transform is left to SDL.
bool Representable(const SDL_FRect& r) {
    // NaN fails these comparisons as well, so it never reaches the conversions to int.
    return std::abs(r.x) < 1e7f && std::abs(r.y) < 1e7f && std::abs(r.w) < 1e7f && std::abs(r.h) < 1e7f;
}
}  // namespace

bool WorldRenderer::FillOnProcessor(const SDL_FRect& dst, SDL_Color tint) {
    if (!scalesOnProcessor || !Representable(dst)) return false;
    const int left = static_cast<int>(std::lround(dst.x)), top = static_cast<int>(std::lround(dst.y));
    // Rounds both edges rather than the width, so neighbours meet: from 10.4 with width 5.3 the
    // fill covers 10 to 16, and a rectangle starting at 15.7 begins at 16.
    const SDL_Rect area{left, top, static_cast<int>(std::lround(dst.x + dst.w)) - left,
                        static_cast<int>(std::lround(dst.y + dst.h)) - top};
    // Widened first, as the product of two large sides can exceed an int.
    if (static_cast<long long>(area.w) * area.h < ProcessorBlend::kSmallestArea) return false;
    return processorBlend.Fill(area, tint);
}

bool WorldRenderer::CopyOnProcessor(SDL_Texture* texture, int width, int height, const SDL_FRect& dst,
                                    SDL_Color tint) {
    if (static_cast<long long>(width) * height < ProcessorBlend::kSmallestArea || !Representable(dst)) return false;
    const std::vector<std::uint32_t>* pixels = scaledCopies.Pixels(texture, width, height);
    if (!pixels) return false;
    // DrawRect has already rounded this position for a copy at size, so only the type changes
    // here.
    const SDL_Point at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y))};
    return processorBlend.Picture(pixels->data(), width, height, at, tint);
}

void WorldRenderer::CropToInk(SDL_Texture* texture, int width, int height, SDL_Rect& source, Placement& place) {
    const SDL_Rect ink = picturePixels.Of(texture).ink;
    if (ink.w == width && ink.h == height) return;
    // Set before the empty case returns, since the caller recognises a picture with no ink by this
    // size.
    source = ink;
    if (ink.w <= 0 || ink.h <= 0) return;
    // Target pixels per picture pixel. A picture 100 wide drawn 200 wide has sx 2; ink at 10 with
    // width 30 then starts 20 further right and is 60 wide. Mirrored, it starts at 100 - 10 - 30 =
    // 60, so 120 further.
    const float sx = place.dst.w / static_cast<float>(width), sy = place.dst.h / static_cast<float>(height);
    // A mirrored picture shows its inked part mirrored within the rectangle.
    const int left = (place.flip & SDL_FLIP_HORIZONTAL) ? width - ink.x - ink.w : ink.x;
    const int top = (place.flip & SDL_FLIP_VERTICAL) ? height - ink.y - ink.h : ink.y;
    const float dx = static_cast<float>(left) * sx, dy = static_cast<float>(top) * sy;
    place.dst = {place.dst.x + dx, place.dst.y + dy, static_cast<float>(ink.w) * sx, static_cast<float>(ink.h) * sy};
    // The centre is relative to the rectangle's corner, so it moves back by as much as the corner
    // moved on, and the turn stays about the same point.
    place.centre = {place.centre.x - dx, place.centre.y - dy};
}

void WorldRenderer::DrawLabel(const UILabel& label, const WidgetFrame& frame, float shade) {
    const float scale = frame.verticalScale();
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(label.fontSize) * scale));
    if (label.text().empty() || pixelSize < 1) return;
    // Above 600 pixels the text stops growing, since DrawText takes its size from the rendered
    // image.
    TextKey key{label.text(),
                std::min(pixelSize, 600),
                label.bold,
                PackRgb(label.color),
                0,
                AlignmentIndex(label.alignment)};
    if (label.outlineColor.a > 0.0f) key.outline = PackRgba(label.outlineColor);
    // The text colour is part of the key, while shade and alpha are only tint: a label that is
    // pressed or fades keeps using the same rendered image.
    const Uint8 s = ToByte(shade);
    DrawText(key, frame, LocalRect::Centred(label.width, label.height), key.alignment,
             {s, s, s, ToByte(label.color.a)});
}

void WorldRenderer::DrawPlaceholderName(const std::string& name, const WidgetFrame& frame,
                                        const LocalRect& rect) {
    const float scale = frame.verticalScale();
    const float heightPixels = (rect.max.y - rect.min.y) * scale;
    if (heightPixels < 12.0f) return;
    // A fifth of the box's height within limits: 80 pixels high gives text of 16.
    const int pixelSize = static_cast<int>(std::clamp(heightPixels / 5.0f, 10.0f, 22.0f * pixelsPerUnit));
    DrawText({name, pixelSize, true, 0x000000, 0xFFFFFFFF, 1}, frame, rect, 1, {255, 255, 255, 255});
}

// Places rendered text in `box` (local units): aligned left, centred or right, centred vertically.
void WorldRenderer::DrawText(const TextKey& key, const WidgetFrame& frame, const LocalRect& box,
                             int alignment, SDL_Color tint) {
    const TextCache::Image* image = textCache.Get(key);
    const float scale = frame.verticalScale();
    if (!image || scale <= 0.0f) return;
    // Into local units, which the frame scales up again: an image 300 wide at scale 1.5 is 200
    // units, and lands at its rendered size when both axes scale alike.
    const float width = static_cast<float>(image->width) / scale;
    const float height = static_cast<float>(image->height) / scale;
    const float centreY = (box.min.y + box.max.y) * 0.5f;
    // For a box from -100 to 100 and text 60 wide, the left edge is -30 centred, -100 aligned left
    // and 40 aligned right. Wider text runs over the box and is not shrunk.
    float left = (box.min.x + box.max.x - width) * 0.5f;
    if (alignment == 0) left = box.min.x;
    if (alignment == 2) left = box.max.x - width;
    LocalRect rect;
    rect.min = {left, centreY - height * 0.5f};
    rect.max = {left + width, centreY + height * 0.5f};
    DrawRect(image->texture, false, frame, rect, tint);
}
