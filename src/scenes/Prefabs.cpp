/*
 * Composes the shared widgets of the menus from the builder's controls, pictures and labels. Part
 * names are the given name plus a suffix, which is how other code finds them: "LobbyCoinBalance"
 * yields the label "LobbyCoinBalanceLabel". Load buttons, dialogs and lock overlays get their
 * click sound here, while a plain pill button leaves it to the caller.
 */
#include "scenes/Prefabs.h"

#include "audio/PlaySoundOnClick.h"
#include "menu/LoadLevelOnClickAsync.h"

GameObject& MakePillButton(const UiBuilder& ui, const std::string& name, const std::string& pill,
                           const std::string& caption, Box box, int layer, Callback onClick, int fontSize) {
    GameObject& control = ui.Control(name, {pill}, box, layer, std::move(onClick));
    // Without a font size above zero the caption takes 0.42 of the height, cut to a whole number:
    // 96 high gives 40.
    ui.Under(control).Label(name + "Caption", caption, {0.0f, 0.0f, box.width - 40.0f, 0.0f}, layer + 1,
                            {.fontSize = fontSize > 0 ? fontSize : static_cast<int>(box.height * 0.42f)});
    return control;
}

GameObject& MakeLoadButton(const UiBuilder& ui, const std::string& name, const std::string& pill,
                           const std::string& caption, Box box, int layer, const std::string& scene,
                           int fontSize) {
    // No callback is passed, as the loader component added next reacts to the press.
    GameObject& control = MakePillButton(ui, name, pill, caption, box, layer, {}, fontSize);
    control.AddComponent<LoadLevelOnClickAsync>().levelName = scene;
    AddClickSound(control);
    return control;
}

void AddClickSound(GameObject& control) {
    control.AddComponent<PlaySoundOnClick>().clip = MakeClip("click", 0.08f);
}

Panel MakePanel(const UiBuilder& ui, const std::string& name, PanelLook look) {
    GameObject& root = ui.Node(name);
    const UiBuilder panel = ui.Under(root);
    panel.Tint(name + "Backdrop", look.backdrop, fullScreen);
    // A look without a frame width gets the backdrop alone. The builder returned below starts at
    // layer 2 either way, above the backdrop at 0 and the frame at 1.
    if (look.frame.width > 0.0f) panel.Picture(name + "Frame", {"panel"}, look.frame, 1);
    return {root, panel.Above(2)};
}

Dialog MakeDialog(const UiBuilder& ui, const std::string& name, const DialogTexts& texts, Callback onYes,
                  Callback onClose) {
    GameObject& root = ui.Node(name);
    const UiBuilder dialog = ui.Under(root);
    // Covers the whole screen beneath the frame, so that presses beside the dialog do not reach
    // what lies under it.
    GameObject& blocker = dialog.Tint(name + "Blocker", palette::shade, fullScreen).gameObject();
    dialog.BlockPresses(blocker, fullScreen.width, fullScreen.height);
    dialog.Picture(name + "Frame", {"panel"}, {0.0f, 0.0f, 580.0f, 520.0f}, 1);
    UILabel& title = dialog.Label(name + "Title", texts.title, {0.0f, 180.0f, 500.0f, 0.0f}, 2,
                                  {.fontSize = 50, .color = ui.colors().accent});
    UILabel& text =
        dialog.Label(name + "Text", texts.text, {0.0f, 30.0f, 500.0f, 200.0f}, 2, {.fontSize = 34});
    GameObject& yes = MakePillButton(dialog, name + "Yes", "button_green", texts.yes,
                                     {-130.0f, -170.0f, 230.0f, 96.0f}, 3, std::move(onYes), 36);
    GameObject& close = MakePillButton(dialog, name + "Close", "button_red", texts.close,
                                       {130.0f, -170.0f, 230.0f, 96.0f}, 3, std::move(onClose), 36);
    AddClickSound(yes);
    AddClickSound(close);
    return {root, title, text, yes, close};
}

GameObject& MakeLockOverlay(const UiBuilder& ui, const std::string& name, Box box, const std::string& caption,
                            Callback onTap) {
    GameObject& overlay = ui.Control(name, {"white"}, box, 0, std::move(onTap));
    overlay.GetComponent<UISprite>()->color = {0.05f, 0.04f, 0.10f, 0.85f};
    const UiBuilder inside = ui.Under(overlay);
    // The icon's left edge is half its size in from the box's edge, and the caption starts where
    // the icon ends. In a box of 400 by 120 the icon is 72 wide, from -164 to -92, and the caption
    // runs from there to 164.
    const float icon = box.height * 0.6f;
    inside.Picture(name + "Icon", {"lock"}, {-box.width * 0.5f + icon, 0.0f, icon, icon}, 1);
    inside.Label(name + "Caption", caption, {icon * 0.5f, 0.0f, box.width - icon * 2.0f, 0.0f}, 1,
                 {.fontSize = static_cast<int>(box.height * 0.36f), .color = ui.colors().accent});
    AddClickSound(overlay);
    return overlay;
}

UILabel& MakeCoinBalance(const UiBuilder& ui, const std::string& name, glm::vec2 at) {
    const UiBuilder coins = ui.Under(ui.Node(name, at));
    coins.Tint(name + "Back", {0.0f, 0.0f, 0.0f, 0.45f}, {0.0f, 0.0f, 190.0f, 60.0f});
    coins.Picture(name + "Icon", {"coin"}, {-62.0f, 0.0f, 46.0f, 46.0f}, 1);
    // The caller gives this label to the reward controller as its currencyLabel; until a balance
    // is written it shows 0.
    return coins.Label(name + "Label", "0", {26.0f, 0.0f, 120.0f, 0.0f}, 1,
                       {.fontSize = 38, .color = ui.colors().accent});
}
