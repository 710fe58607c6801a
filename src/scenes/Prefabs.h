#pragma once
// The pieces every scene is made of, built the same way wherever they appear: pill buttons, load
// buttons, full-screen panels, modal dialogs and the lock overlay. The economy's dialogs and
// locks and every mini-game's shell are made of these.
#include <string>

#include "scenes/UiBuilder.h"

// A pill-shaped control with its caption on it; a font size of 0 fits the caption to the height.
GameObject& MakePillButton(const UiBuilder& ui, const std::string& name, const std::string& pill,
                           const std::string& caption, Box box, int layer, Callback onClick,
                           int fontSize = 0);
// A pill button that loads `scene` behind the loading overlay. It answers the click itself: no
// UIButton, or the control would do two things.
GameObject& MakeLoadButton(const UiBuilder& ui, const std::string& name, const std::string& pill,
                           const std::string& caption, Box box, int layer, const std::string& scene,
                           int fontSize = 0);
// Menu controls click when pressed.
void AddClickSound(GameObject& control);

// A full-screen panel: `name` holds a backdrop over the whole canvas (name + "Backdrop") and,
// when the frame has a size, the framed area on it (name + "Frame"). Its pieces go two layers up.
struct Panel {
    GameObject& root;
    UiBuilder inside;
};
struct PanelLook {
    glm::vec4 backdrop = palette::night;
    Box frame{};
};
Panel MakePanel(const UiBuilder& ui, const std::string& name, PanelLook look);

// A modal dialog: a full-screen blocker behind it takes every press while it shows, so nothing
// of the scene below answers; a frame with the title, the text and the Yes and Close controls.
// It is built shown; its owner hides it until it is wanted.
struct DialogTexts {
    std::string title;
    std::string text;
    std::string yes = "YES";
    std::string close = "CLOSE";
};
struct Dialog {
    GameObject& root;
    UILabel& title;
    UILabel& text;
    GameObject& yes;
    GameObject& close;
};
Dialog MakeDialog(const UiBuilder& ui, const std::string& name, const DialogTexts& texts, Callback onYes,
                  Callback onClose);

// Covers a control (PLAY while a locked character shows) with a shaded area, the lock and a
// caption; the whole area is one control of its own. Built shown.
GameObject& MakeLockOverlay(const UiBuilder& ui, const std::string& name, Box box, const std::string& caption,
                            Callback onTap);

// The coins the player has, on a dark strip with the coin before them: `name` holds the strip,
// name + "Label" is the number.
UILabel& MakeCoinBalance(const UiBuilder& ui, const std::string& name, glm::vec2 at);
