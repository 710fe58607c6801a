#pragma once
// What the world-space layer draws, and in which order, gathered without any drawing library so
// that the order can be tested headless: the cameras of one pass by depth, and for each camera its
// renderers by sorting order (creation order within an order).
#include <vector>

class World;
class Camera2D;
class Renderer2D;

namespace RenderList {
// Enabled cameras on active objects with `overUi` equal to the one asked for, by depth (creation
// order within a depth).
void Cameras(const World& world, bool overUi, std::vector<const Camera2D*>& out);
// The shown renderers on the camera's layers, in drawing order.
void Renderers(const World& world, const Camera2D& camera, std::vector<const Renderer2D*>& out);
}  // namespace RenderList
