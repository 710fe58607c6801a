#include "app/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "menu/EpicSelect.h"
#include "platform/Debug.h"
#include "platform/World.h"
#include "platform/ui/UICamera.h"
#include "rewards/LockItem.h"
#include "scenes/PlayPlan.h"

namespace {

glm::vec2 ScreenPoint(const GameObject& control) {
    return UICamera::CanvasToScreen(glm::vec2(control.transform().position()));
}

// A finger that taps one control at a steady rate whenever the control is on screen: down in one
// frame, lifted in the next, which is as quick as a tap can be at a frame rate.
class TapFinger {
public:
    TapFinger(int id, float rate) : id(id), period(1.0 / rate) {}

    void Frame(World& world, const std::string& control, double now, std::vector<Touch>& touches) {
        if (down) {
            down = false;  // left out of this frame's touches: the finger lifts
            return;
        }
        const GameObject* target = control.empty() ? nullptr : world.Find(control);
        if (!target) {
            nextTap.reset();  // the rhythm starts afresh when the control comes back
            return;
        }
        if (!nextTap) nextTap = now;
        if (now < *nextTap) return;
        touches.push_back({id, ScreenPoint(*target), TouchPhase::Began});
        down = true;
        // A rate beyond what the frames allow is capped rather than owed.
        nextTap = std::max(*nextTap + period, now);
    }

private:
    int id;
    double period;
    std::optional<double> nextTap;
    bool down = false;
};

// The finger that works the menus: one press at a time, lifted in the next frame, then a frame
// for the menu to settle before the next control is chosen.
class MenuFinger {
public:
    explicit MenuFinger(int id) : id(id) {}

    template <class Choose>
    void Frame(World& world, std::vector<Touch>& touches, Choose&& choose) {
        if (down) {
            down = false;
            settling = true;
            return;
        }
        if (settling) {
            settling = false;
            return;
        }
        const std::string name = choose();
        const GameObject* target = name.empty() ? nullptr : world.Find(name);
        if (!target) return;
        Debug::Log("autoplay: pressing " + name);
        touches.push_back({id, ScreenPoint(*target), TouchPhase::Began});
        down = true;
    }

private:
    int id;
    bool down = false;
    bool settling = false;
};

constexpr int menuFinger = 0;

// Which way round a cycle of `count` is shorter from `from` to `to`.
const std::string& Toward(int from, int to, int count, const ChoiceArrows& arrows) {
    const int forward = ((to - from) % count + count) % count;
    return forward <= count - forward ? arrows.next : arrows.previous;
}

class AutoPlayer final : public SimulatedPlayer {
public:
    explicit AutoPlayer(const CommandLine& options)
        : twoPlayers(options.twoPlayerRates.has_value()), gamesWanted(options.games) {
        if (options.choice) wantedChoice = std::array<int, 2>{options.choice->first, options.choice->second};
        if (twoPlayers) {
            tappers.emplace_back(1, options.twoPlayerRates->first);
            tappers.emplace_back(2, options.twoPlayerRates->second);
        } else {
            tappers.emplace_back(1, options.autoplayRate.value_or(1.0f));
        }
        playRate = options.autoplayRate.value_or(1.0f);
    }

    void BeforeFrame(World& world, double realTime) override {
        if (stopStatus) return;
        std::vector<Touch> touches;
        const PlayPlan* plan = PlanOf(world);
        // The menu's first frame turns to its opening page; decide only on a settled menu.
        if (plan && world.clock.frameCount > 0)
            menuFingerTap.Frame(world, touches, [&] { return NextMenuControl(world, *plan); });
        const std::string none;
        for (std::size_t i = 0; i < tappers.size(); ++i) {
            const std::string& control =
                !plan ? none : (i == 0 ? plan->firstPlayerTaps : plan->secondPlayerTaps);
            tappers[i].Frame(world, control, realTime, touches);
        }
        if (plan && plan->playFrame) plan->playFrame(world, playRate, touches);
        world.input.SetTouches(touches);
    }

    std::optional<int> StopStatus() const override { return stopStatus; }

private:
    // The plan of the scene now loaded; a scene without one is said once and left alone.
    const PlayPlan* PlanOf(const World& world) {
        const std::string& scene = world.activeSceneName();
        const PlayPlan* plan = FindPlayPlan(scene);
        if (!plan && scene != planlessScene) {
            planlessScene = scene;
            Debug::LogWarning("autoplay: scene " + scene + " has no play plan; nothing to press");
        }
        return plan;
    }

    // The control the player presses next in the menus, or nothing to press now.
    std::string NextMenuControl(World& world, const PlayPlan& plan) {
        if (world.IsLoadingScene()) return {};  // a player waits for the next scene
        if (!plan.leadOn.empty()) return world.Find(plan.leadOn) ? plan.leadOn : std::string();
        if (world.Find(plan.gameOverPanel)) return AfterGame(world, plan);
        inGameOver = false;
        if (world.Find(plan.start)) {
            if (std::string arrow = NextChoiceArrow(world, plan); !arrow.empty()) return arrow;
            if (stopStatus) return {};
            return twoPlayers ? plan.twoPlayers : plan.start;
        }
        if (twoPlayers && world.Find(plan.twoPlayersStart)) return plan.twoPlayersStart;
        return {};
    }

    std::string AfterGame(World& world, const PlayPlan& plan) {
        if (!inGameOver) {
            inGameOver = true;
            ++gamesPlayed;
        }
        if (gamesPlayed < gamesWanted && world.Find(plan.playAgain)) return plan.playAgain;
        return {};
    }

    // The arrow that brings the one-player menu one step nearer to --choose, or nothing once there.
    std::string NextChoiceArrow(World& world, const PlayPlan& plan) {
        if (!wantedChoice) return {};
        const EpicSelect* menu = EpicSelect::Instance.Get();
        if (!menu || menu->menuItems.size() < wantedChoice->size() ||
            plan.choiceArrows.size() < wantedChoice->size())
            return GiveUpChoosing("the menu has no two pages");
        for (int page = 0; page < static_cast<int>(wantedChoice->size()); ++page) {
            const auto at = static_cast<std::size_t>(page);
            const LevelItem& item = menu->menuItems[at];
            const int count = static_cast<int>(item.childrenItems.size());
            const int wanted = (*wantedChoice)[at];
            if (wanted >= count) {
                return Stop("page " + std::to_string(page) + " offers " + std::to_string(count) +
                            " choices, not " + std::to_string(wanted + 1));
            }
            if (const LockItem* lock = LockOf(item, wanted); lock && !lock->available) {
                return Stop("choice " + std::to_string(wanted) + " of page " + std::to_string(page) +
                            " is locked; unlock it first");
            }
            if (item.childrenIndex == wanted) continue;
            const int pages = static_cast<int>(menu->menuItems.size());
            const std::string& arrow = menu->menuIndex == page
                                           ? Toward(item.childrenIndex, wanted, count, plan.choiceArrows[at])
                                           : Toward(menu->menuIndex, page, pages, plan.pageArrows);
            if (!world.Find(arrow)) return GiveUpChoosing("no control " + arrow + " on screen");
            return arrow;
        }
        return {};
    }

    static const LockItem* LockOf(const LevelItem& page, int choice) {
        const GameObject* shown = page.childrenItems[static_cast<std::size_t>(choice)].Get();
        return shown ? shown->GetComponent<LockItem>() : nullptr;
    }

    // A player could not play what --choose asks for: the run ends here.
    std::string Stop(const std::string& why) {
        Debug::LogError("autoplay: cannot play --choose as asked: " + why);
        stopStatus = 2;
        wantedChoice.reset();
        return {};
    }

    std::string GiveUpChoosing(const std::string& why) {
        Debug::LogWarning("autoplay: cannot choose as asked (" + why + "); playing the choice shown");
        wantedChoice.reset();
        return {};
    }

    bool twoPlayers;
    int gamesWanted;
    float playRate = 1.0f;
    int gamesPlayed = 0;
    bool inGameOver = false;
    std::optional<std::array<int, 2>> wantedChoice;
    std::optional<int> stopStatus;
    MenuFinger menuFingerTap{menuFinger};
    std::vector<TapFinger> tappers;
    std::string planlessScene;
};

}  // namespace

std::unique_ptr<SimulatedPlayer> MakeAutoPlayer(const CommandLine& options) {
    if (!options.autoplayRate && !options.twoPlayerRates) return nullptr;
    return std::make_unique<AutoPlayer>(options);
}
