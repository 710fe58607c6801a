#pragma once
// A frame of the game in the window: gone through once to note what it shows, then drawn only
// where that differs from the frame the window shows already (see FrameDamage). A frame that
// shows what the last one did draws nothing and needs no present.
class GameWindow;
class HouseAdsSdk;
class World;
class WorldRenderer;

namespace window_frame {

// `savesProgress` false: the notice that progress is not saved is drawn over the frame. True
// when anything was drawn: the window is then to be presented.
bool Draw(GameWindow& window, WorldRenderer& renderer, const World& world, const HouseAdsSdk& ads,
          bool savesProgress);

}  // namespace window_frame
