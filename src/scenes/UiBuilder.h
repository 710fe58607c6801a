#pragma once
// The context a scene is put together in: the world, the canvas, the object the next pieces hang
// under, the depth they draw at and the scene's colours. Builders pass one context on instead of
// the world and a parent to every helper, and step down with Under and Above, so that a builder
// reads as its layout: where each picture, text and control sits, how big it is, what it does.
// Positions are canvas pixels relative to the parent (origin at the canvas centre, y up); depth
// orders drawing and hits, and a piece's `layer` is added to the context's depth.
#include <glm/glm.hpp>
#include <string>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

namespace palette {
inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 ink{0.10f, 0.09f, 0.16f, 1.0f};
inline constexpr glm::vec4 gold{1.0f, 0.83f, 0.25f, 1.0f};
inline constexpr glm::vec4 danger{0.90f, 0.20f, 0.22f, 1.0f};
inline constexpr glm::vec4 night{0.12f, 0.14f, 0.27f, 1.0f};
inline constexpr glm::vec4 outline{0.05f, 0.04f, 0.10f, 1.0f};
inline constexpr glm::vec4 shade{0.0f, 0.0f, 0.0f, 0.55f};
}  // namespace palette

// The colours a scene may make its own; the rest of the game's colours are the palette's.
struct Palette {
    glm::vec4 backdrop = palette::night;  // behind full-screen panels
    glm::vec4 accent = palette::gold;     // titles, numbers that matter
};

struct TextStyle {
    int fontSize = 40;
    glm::vec4 color = palette::white;
    glm::vec4 outline = palette::outline;
};

// The canvas the game is laid out on; the frontends scale it to the screen.
inline constexpr Box fullScreen{0.0f, 0.0f, 720.0f, 1280.0f};

class UiBuilder {
public:
    UiBuilder(World& world, GameObject& canvas, int depth = 0, Palette colors = {});

    World& world() const { return *worldIn; }
    GameObject& canvas() const { return *canvasRoot; }
    GameObject& parent() const { return *parentNode; }
    int depth() const { return baseDepth; }
    const Palette& colors() const { return sceneColors; }

    // The same context with pieces going under `node`.
    UiBuilder Under(GameObject& node) const;
    // The same context drawing `layers` higher.
    UiBuilder Above(int layers) const;
    // The same context at an absolute depth.
    UiBuilder AtDepth(int depth) const;

    // Holds whatever comes below it: a panel, a page, a side of the table.
    GameObject& Node(const std::string& name, glm::vec2 at = {0.0f, 0.0f}) const;
    UISprite& Picture(const std::string& name, const Sprite& picture, Box box, int layer = 0) const;
    // A flat colour area, drawn with the plain white picture tinted.
    UISprite& Tint(const std::string& name, glm::vec4 color, Box box, int layer = 0) const;
    UILabel& Label(const std::string& name, const std::string& text, Box box, int layer = 0,
                   TextStyle style = {}) const;
    // A control: a picture that answers a finger with `onClick` (none: the control's own
    // components answer). The hit area is the picture's box.
    GameObject& Control(const std::string& name, const Sprite& look, Box box, int layer,
                        Callback onClick) const;
    // An area that takes every press on it and does nothing with it.
    void BlockPresses(GameObject& area, float width, float height, int layer = 0) const;

private:
    World* worldIn;
    GameObject* canvasRoot;
    GameObject* parentNode;
    int baseDepth;
    Palette sceneColors;
};

// A click handler that calls `method` on `target` for as long as the target exists.
template <class T>
Callback CallOn(T& target, void (T::*method)()) {
    return [ref = Ref<T>(&target), method] {
        if (T* t = ref.Get()) (t->*method)();
    };
}
