#pragma once
// How a simulated player plays a scene (the headless runner's --autoplay, --two-players, --choose
// and --games), registered by each scene beside its builder: what it taps to start a game, the
// arrows that bring the menu to a chosen location and character, what each player taps during
// play and how it plays on. A scene that only leads to another (the lobby) names the control that
// does so, and the player goes on with the next scene's plan. Every control is named as its object
// is, and a test builds each scene with a plan and finds every control the plan names.
#include <functional>
#include <string>
#include <vector>

#include "platform/Input.h"

class World;

struct ChoiceArrows {
    std::string previous;
    std::string next;
};

struct PlayPlan {
    // A scene that leads on: the control that opens the next scene. Empty in a mini-game.
    std::string leadOn;

    // A mini-game: the one-player start, which shows while the menu waits for a choice ...
    std::string start;
    // ... the way to the two-player choice and the control that starts that game ...
    std::string twoPlayers;
    std::string twoPlayersStart;
    // ... the arrows of each menu page, in page order (page 0 the locations, page 1 the
    // characters), and those that turn the pages.
    std::vector<ChoiceArrows> choiceArrows;
    ChoiceArrows pageArrows;
    // What the first and the second player tap during play.
    std::string firstPlayerTaps;
    std::string secondPlayerTaps;
    // The panel that shows once a game is over, and the control on it that plays another.
    std::string gameOverPanel;
    std::string playAgain;
    // A game played by more than taps on a control (aiming, steering): called before every frame
    // with the player's rate (actions per second, --autoplay's value); it may add touches and set
    // the world's input axes and buttons. It runs whatever shows, so it looks at the game first.
    std::function<void(World& world, float rate, std::vector<Touch>& touches)> playFrame;
};

void RegisterPlayPlan(const std::string& scene, PlayPlan plan);
// Null for a scene without a plan.
const PlayPlan* FindPlayPlan(const std::string& scene);
// Every control and panel the plan names, each once.
std::vector<std::string> PlanControls(const PlayPlan& plan);
