/*
 * Builds canvas widgets in layers: each picture or label starts as a node placed relative to its
 * parent, and then gets its component, size and depth. A tint is a sprite with its colour changed,
 * a control is a sprite with a hit area and perhaps a button, and a pill button is a control with
 * a label as its child. The world creates the objects, and callers get references to go on setting
 * up.
 */
#include "scenes/SceneWidgets.h"

#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"

GameObject& MakeNode(World& world, const std::string& name, GameObject& parent, glm::vec2 at) {
    GameObject& node = world.CreateGameObject(name, &parent);
    node.transform().SetLocalPosition({at, 0.0f});
    return node;
}

UISprite& MakeSprite(World& world, const std::string& name, GameObject& parent, const Sprite& picture,
                     Box box, int depth) {
    GameObject& object = MakeNode(world, name, parent, {box.x, box.y});
    auto& sprite = object.AddComponent<UISprite>();
    sprite.sprite = picture;
    sprite.width = box.width;
    sprite.height = box.height;
    sprite.depth = depth;
    return sprite;
}

UISprite& MakeTint(World& world, const std::string& name, GameObject& parent, glm::vec4 color, Box box,
                   int depth) {
    UISprite& area = MakeSprite(world, name, parent, {"white"}, box, depth);
    area.color = color;
    return area;
}

UILabel& MakeLabel(World& world, const std::string& name, GameObject& parent, const std::string& text,
                   Box box, int depth, TextStyle style) {
    GameObject& object = MakeNode(world, name, parent, {box.x, box.y});
    auto& label = object.AddComponent<UILabel>();
    label.SetText(text);
    label.width = box.width;
    // A box height of 0 or less means one line of text: font size 40 gives 40 * 1.3 = 52.
    label.height = box.height > 0.0f ? box.height : static_cast<float>(style.fontSize) * 1.3f;
    label.depth = depth;
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.outlineColor = style.outline;
    return label;
}

GameObject& MakeControl(World& world, const std::string& name, GameObject& parent, const Sprite& look,
                        Box box, int depth, Callback onClick) {
    UISprite& picture = MakeSprite(world, name, parent, look, box, depth);
    GameObject& control = picture.gameObject();
    // The hit area copies the picture's size and depth once, so resizing the sprite later leaves
    // it behind.
    auto& hitArea = control.AddComponent<UIBoxCollider>();
    hitArea.width = box.width;
    hitArea.height = box.height;
    hitArea.depth = depth;
    // With an empty callback the object gets its hit area but no UIButton.
    if (onClick) control.AddComponent<UIButton>().onClick = std::move(onClick);
    return control;
}

GameObject& MakePillButton(World& world, const std::string& name, GameObject& parent, const std::string& pill,
                           const std::string& caption, Box box, int depth, Callback onClick, int fontSize) {
    GameObject& control = MakeControl(world, name, parent, {pill}, box, depth, std::move(onClick));
    // The caption sits one depth above the pill and leaves 20 pixels free at each side. A pill 100
    // high with font size 0 gets 42, the fraction being cut off.
    MakeLabel(world, name + "Caption", control, caption, {0.0f, 0.0f, box.width - 40.0f, 0.0f}, depth + 1,
              {.fontSize = fontSize > 0 ? fontSize : static_cast<int>(box.height * 0.42f)});
    return control;
}
