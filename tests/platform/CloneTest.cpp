// EngineClone: a clone's references to parts of its template (Refs in fields and lists, click
// bindings, event handlers) point at the clone's own parts; references to anything else are kept.
#include "EngineTestSupport.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ui/UIButton.h"

namespace engine_test {
namespace {

class Sound : public Component {
public:
    int plays = 0;
    void Play() { ++plays; }
};

class Gun : public Component {
public:
    Ref<GameObject> muzzle;                // its own child
    Ref<Sound> shellSound;                 // a component of a grandchild
    Ref<Gun> self;
    Ref<Sound> outside;                    // not part of the template
    std::vector<Ref<GameObject>> targets;  // inside and outside mixed
    Event fired;
    Ref<GameObject> cloneInAwake;
    GameObject* madeInAwake = nullptr;
    bool awokeWired = false;

    void Awake() override {
        awokeWired = muzzle.Get() == gameObject().FindChild("Muzzle");
        if (cloneInAwake) madeInAwake = world().Instantiate(*cloneInAwake);
    }
};

// Copies its list one by one, so that the list grows and moves the Refs it already holds.
class Relay : public Component {
public:
    std::vector<Ref<Sound>> sounds;
    Relay() = default;
    Relay(const Relay& other) : Component(other) {
        for (const Ref<Sound>& sound : other.sounds) sounds.push_back(sound);
    }
};

// A click binding as the scene builders make them: the lambda holds a Ref to its target.
template <class T>
Callback CallOnRef(T& target, void (T::*method)()) {
    return [ref = Ref<T>(&target), method] {
        if (T* t = ref.Get()) (t->*method)();
    };
}

class EngineClone : public EngineTest {
protected:
    // Gun (Gun, UIButton, Relay)
    //   Muzzle (Sound)
    //   Shell
    //     Case (Sound)
    // and, beside it, Outside (Sound).
    EngineClone() {
        GameObject& root = world.CreateGameObject("Gun");
        GameObject& muzzle = world.CreateGameObject("Muzzle", &root);
        GameObject& shell = world.CreateGameObject("Shell", &root);
        GameObject& shellCase = world.CreateGameObject("Case", &shell);
        Sound& muzzleSound = muzzle.AddComponent<Sound>();
        Sound& caseSound = shellCase.AddComponent<Sound>();
        outside = &world.CreateGameObject("Outside").AddComponent<Sound>();
        Gun& gun = root.AddComponent<Gun>();
        gun.muzzle = &muzzle;
        gun.shellSound = &caseSound;
        gun.self = &gun;
        gun.outside = outside;
        gun.targets = {&muzzle, &outside->gameObject(), &shellCase, nullptr};
        gun.fired.Subscribe(&muzzleSound, &Sound::Play);
        gun.fired.Subscribe(outside, &Sound::Play);
        root.AddComponent<UIButton>().onClick = CallOnRef(caseSound, &Sound::Play);
        for (int i = 0; i < 5; ++i) root.AddComponent<Relay>().sounds = {&muzzleSound, outside, &caseSound};
        original = &root;
    }

    static Sound& SoundOf(GameObject& root, const std::string& path1, const std::string& path2 = "") {
        GameObject* object = root.FindChild(path1);
        if (!path2.empty()) object = object->FindChild(path2);
        return *object->GetComponent<Sound>();
    }

    // Every reference of the gun at `root` names root's own parts, or the outside sound.
    void ExpectWiredTo(GameObject& root) {
        SCOPED_TRACE(root.Id().slot);
        Gun& gun = *root.GetComponent<Gun>();
        GameObject* muzzle = root.FindChild("Muzzle");
        GameObject* shellCase = root.FindChild("Shell")->FindChild("Case");
        Sound& muzzleSound = SoundOf(root, "Muzzle");
        Sound& caseSound = SoundOf(root, "Shell", "Case");
        EXPECT_EQ(gun.muzzle.Get(), muzzle);
        EXPECT_EQ(gun.shellSound.Get(), &caseSound);
        EXPECT_EQ(gun.self.Get(), &gun);
        EXPECT_EQ(gun.outside.Get(), outside);
        ASSERT_EQ(gun.targets.size(), 4u);
        EXPECT_EQ(gun.targets[0].Get(), muzzle);
        EXPECT_EQ(gun.targets[1].Get(), &outside->gameObject());
        EXPECT_EQ(gun.targets[2].Get(), shellCase);
        EXPECT_EQ(gun.targets[3].Get(), nullptr);
        for (const auto& component : root.Components()) {
            if (auto* relay = dynamic_cast<Relay*>(component.get())) {
                EXPECT_EQ(relay->sounds, (std::vector<Ref<Sound>>{&muzzleSound, outside, &caseSound}));
            }
        }

        const int outsideBefore = outside->plays;
        const int muzzleBefore = muzzleSound.plays;
        const int caseBefore = caseSound.plays;
        gun.fired.Raise();
        root.GetComponent<UIButton>()->OnClick();
        EXPECT_EQ(muzzleSound.plays - muzzleBefore, 1);
        EXPECT_EQ(outside->plays - outsideBefore, 1);
        EXPECT_EQ(caseSound.plays - caseBefore, 1);
    }

    GameObject* original = nullptr;
    Sound* outside = nullptr;
};

TEST_F(EngineClone, ReferencesIntoTheTemplatePointIntoTheCloneAndOthersAreKept) {
    GameObject* clone = world.Instantiate(*original);
    ASSERT_NE(clone, nullptr);
    ExpectWiredTo(*clone);
    EXPECT_TRUE(clone->GetComponent<Gun>()->awokeWired);
    GameObject* cloneOfClone = world.Instantiate(*clone);
    ExpectWiredTo(*cloneOfClone);
    ExpectWiredTo(*original);  // the template is left as it was
    // Unsubscribing by the clone's own part finds the copied subscription.
    Gun& gun = *clone->GetComponent<Gun>();
    gun.fired.Unsubscribe(&SoundOf(*clone, "Muzzle"), &Sound::Play);
    EXPECT_EQ(gun.fired.Count(), 1);
}

TEST_F(EngineClone, ACloneMadeUnderItsTemplateOrInAnotherClonesAwakeIsWiredToItself) {
    ExpectWiredTo(*world.Instantiate(*original, original));
    GameObject& spawner = world.CreateGameObject("Spawner");
    spawner.AddComponent<Gun>().cloneInAwake = original;
    GameObject* spawnerClone = world.Instantiate(spawner);
    const Gun& cloned = *spawnerClone->GetComponent<Gun>();
    EXPECT_EQ(cloned.cloneInAwake.Get(), original);
    ASSERT_NE(cloned.madeInAwake, nullptr);
    ExpectWiredTo(*cloned.madeInAwake);
}

}  // namespace
}  // namespace engine_test
