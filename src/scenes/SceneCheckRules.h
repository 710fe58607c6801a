#pragma once
// The rules of the load check, one function per component family, and what they share: the
// scene's components of every kind the rules know, gathered in one pass over the world (inactive
// objects too, since panels wait inactive), and the wording of counts.
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "scenes/SceneCheck.h"

class AdsManager;
class ArmControll;
class AudioPlayer;
class BestScore;
class EpicGame;
class EpicSelect;
class LoadLevelOnClickAsync;
class LoadingScreen;
class MyButton;
class OpenUrl;
class UIBoxCollider;
class UIButton;
class UICamera;
class UIKeyBinding;

namespace scene_rules {

// Sorted by exact type, told by the identity of its type_info: a scene load must stay cheap, and
// comparing addresses costs a fraction of a cast through the hierarchy or of comparing type names.
// The components live in this program's own libraries, where each type has a single type_info.
template <class... Kinds>
class ComponentSets {
public:
    explicit ComponentSets(const World& world) {
        for (const auto& object : world.Objects()) {
            if (!object || !object->IsAlive()) continue;
            for (const auto& component : object->Components()) {
                if (component->IsAlive()) Sort(*component);
            }
        }
    }
    template <class T>
    const std::vector<T*>& All() const {
        return std::get<std::vector<T*>>(sets);
    }
    template <class T>
    T* First() const {
        const auto& all = All<T>();
        return all.empty() ? nullptr : all.front();
    }

private:
    void Sort(Component& component) {
        const std::type_info& type = typeid(component);
        ((&type == &typeid(Kinds) &&
          (std::get<std::vector<Kinds*>>(sets).push_back(static_cast<Kinds*>(&component)), true)) ||
         ...);
    }
    std::tuple<std::vector<Kinds*>...> sets;
};

using SceneContents =
    ComponentSets<EpicGame, BestScore, EpicSelect, MyButton, ArmControll, UIButton, UIBoxCollider, UICamera,
                  UIKeyBinding, AudioPlayer, LoadLevelOnClickAsync, OpenUrl, LoadingScreen, AdsManager>;

void CheckGameController(const SceneContents& scene, SceneReport& report);
void CheckScoreRecord(const SceneContents& scene, SceneReport& report);
void CheckMenu(const SceneContents& scene, SceneReport& report);
void CheckTwoPlayerChoosers(const SceneContents& scene, SceneReport& report);
void CheckDuelPictures(const SceneContents& scene, SceneReport& report);
void CheckDuelReach(const SceneContents& scene, SceneReport& report);
void CheckControls(const SceneContents& scene, SceneReport& report);
void CheckSoundPlayer(const SceneContents& scene, SceneReport& report);
void CheckSceneExits(const SceneContents& scene, SceneReport& report);
void CheckSurvivors(const SceneContents& scene, SceneReport& report);

// "1 entry", "3 entries".
std::string Entries(std::size_t count);
// "character 4", "characters 0-9".
std::string Characters(int first, int last);

// How many choices the menu's page offers, or -1 without such a page.
int PageChoices(const EpicSelect* menu, std::size_t page);
// The character indexes the menu can hand to the duel: one past the highest.
int CharacterCount(const SceneContents& scene);

}  // namespace scene_rules
