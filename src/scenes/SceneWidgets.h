#pragma once
// Builders for the pieces a canvas scene is made of, so that a scene builder reads as its layout:
// where each picture, text and control sits, how big it is, what it does. Positions are canvas
// pixels relative to the parent (origin at the canvas centre, y up); depth orders drawing and hits.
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
}  // namespace palette

// Holds whatever comes below it: a panel, a page, a side of the table.
GameObject& MakeNode(World& world, const std::string& name, GameObject& parent, glm::vec2 at = {0.0f, 0.0f});

UISprite& MakeSprite(World& world, const std::string& name, GameObject& parent, const Sprite& picture,
                     Box box, int depth);
// A flat colour area, drawn with the plain white picture tinted.
UISprite& MakeTint(World& world, const std::string& name, GameObject& parent, glm::vec4 color, Box box,
                   int depth);

struct TextStyle {
    int fontSize = 40;
    glm::vec4 color = palette::white;
    glm::vec4 outline = palette::outline;
};
UILabel& MakeLabel(World& world, const std::string& name, GameObject& parent, const std::string& text,
                   Box box, int depth, TextStyle style = {});

// A control: a picture that answers a finger with `onClick`. The hit area is the picture's box.
GameObject& MakeControl(World& world, const std::string& name, GameObject& parent, const Sprite& look,
                        Box box, int depth, Callback onClick);
// A pill-shaped control with its caption on it; a font size of 0 fits the caption to the height.
GameObject& MakePillButton(World& world, const std::string& name, GameObject& parent, const std::string& pill,
                           const std::string& caption, Box box, int depth, Callback onClick,
                           int fontSize = 0);

// A click handler that calls `method` on `target` for as long as the target exists.
template <class T>
Callback CallOn(T& target, void (T::*method)()) {
    return [ref = Ref<T>(&target), method] {
        if (T* t = ref.Get()) (t->*method)();
    };
}
