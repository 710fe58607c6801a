#pragma once
// The UI event camera: turns pointer and touch input into presses and clicks on the controls
// under the finger. A press goes to every component of the object hit; the release goes to the
// object that was pressed, and a click follows when the finger is still over it. Several fingers
// act at once. It works in real time, so the menus answer while the game stands still.
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UIBoxCollider.h"

class GameObject;

class UICamera : public Component {
public:
    static Ref<UIBoxCollider> lastHit;  // the collider of the newest press
    static float RealTimeDelta();

    void Update() override;

    // Screen pixels (origin bottom left) to canvas coordinates (origin at the centre).
    static glm::vec2 ScreenToCanvas(glm::vec2 screen);
    static glm::vec2 CanvasToScreen(glm::vec2 canvas);
    // The topmost active collider at the point, or null.
    UIBoxCollider* Raycast(glm::vec2 canvasPoint) const;
    // Sends a press, or a release and (when still over it) a click, as a finger would.
    void Press(int fingerId, glm::vec2 screenPoint);
    void Release(int fingerId, glm::vec2 screenPoint);
    static void Notify(GameObject& object, bool pressed);
    static void NotifyClick(GameObject& object);

private:
    static constexpr int mouseFinger = -1;
    // The object each finger down pressed; a few fingers at most, so a list.
    struct FingerPress {
        int fingerId;
        Ref<GameObject> object;
    };
    std::vector<FingerPress>::iterator FindFinger(int fingerId);
    std::vector<FingerPress> pressedByFinger;
};
