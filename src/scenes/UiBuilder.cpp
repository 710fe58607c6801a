/*
 * Builds UI objects from a small context that is copied rather than changed: Under, Above and
 * AtDepth each return an altered copy, so a caller's own builder keeps its parent and depth. The
 * piece makers all go through Node for parenting and position, and add their layer to the base
 * depth. Tint and Control are built on Picture.
 */
#include "scenes/UiBuilder.h"

#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"

// Only addresses are kept, so the world, the canvas and any node given to Under must outlive the
// builder and its copies.
UiBuilder::UiBuilder(World& world, GameObject& canvas, int depth, Palette colors)
    : worldIn(&world), canvasRoot(&canvas), parentNode(&canvas), baseDepth(depth), sceneColors(colors) {}

UiBuilder UiBuilder::Under(GameObject& node) const {
    UiBuilder below = *this;
    below.parentNode = &node;
    return below;
}

UiBuilder UiBuilder::Above(int layers) const {
    return AtDepth(baseDepth + layers);
}

UiBuilder UiBuilder::AtDepth(int depth) const {
    UiBuilder moved = *this;
    moved.baseDepth = depth;
    return moved;
}

GameObject& UiBuilder::Node(const std::string& name, glm::vec2 at) const {
    GameObject& node = worldIn->CreateGameObject(name, parentNode);
    node.transform().SetLocalPosition({at, 0.0f});
    return node;
}

UISprite& UiBuilder::Picture(const std::string& name, const Sprite& picture, Box box, int layer) const {
    GameObject& object = Node(name, {box.x, box.y});
    auto& sprite = object.AddComponent<UISprite>();
    sprite.sprite = picture;
    sprite.width = box.width;
    sprite.height = box.height;
    sprite.depth = baseDepth + layer;
    return sprite;
}

UISprite& UiBuilder::Tint(const std::string& name, glm::vec4 color, Box box, int layer) const {
    UISprite& area = Picture(name, {"white"}, box, layer);
    area.color = color;
    return area;
}

UILabel& UiBuilder::Label(const std::string& name, const std::string& text, Box box, int layer,
                          TextStyle style) const {
    GameObject& object = Node(name, {box.x, box.y});
    auto& label = object.AddComponent<UILabel>();
    label.SetText(text);
    label.width = box.width;
    // A box without a positive height takes its height from the font: size 40 gives 52.
    label.height = box.height > 0.0f ? box.height : static_cast<float>(style.fontSize) * 1.3f;
    label.depth = baseDepth + layer;
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.outlineColor = style.outline;
    return label;
}

GameObject& UiBuilder::Control(const std::string& name, const Sprite& look, Box box, int layer,
                               Callback onClick) const {
    GameObject& control = Picture(name, look, box, layer).gameObject();
    // The hit area gets the same layer as the picture, so with a base depth of 10 and layer 2 both
    // sit at 12.
    BlockPresses(control, box.width, box.height, layer);
    // With an empty callback no UIButton is added, but the collider is still there.
    if (onClick) control.AddComponent<UIButton>().onClick = std::move(onClick);
    return control;
}

void UiBuilder::BlockPresses(GameObject& area, float width, float height, int layer) const {
    auto& hitArea = area.AddComponent<UIBoxCollider>();
    hitArea.width = width;
    hitArea.height = height;
    hitArea.depth = baseDepth + layer;
}
