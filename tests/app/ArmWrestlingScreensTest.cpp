// Screens of a scripted arm-wrestling game drawn by the desktop frontend: the menu, a countdown
// step and the end-of-game panel. Each widget looked at is drawn once with and once without it;
// the pixels that differ must lie where the scene puts the widget, and there must be some.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ads/AdsManager.h"
#include "app/DesktopApp.h"
#include "app/Screenshot.h"
#include "app/WidgetFrame.h"
#include "app/WorldRenderer.h"
#include "platform/World.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "scenes/SceneCatalog.h"

namespace {
// Starts inside out, so the first Add() sets all four edges and a box without points is recognised
// by right being less than left. All edges are inclusive: a single point gives left equal to
// right.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // canvas texture pixels
    bool empty() const { return right < left; }
    void Add(int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    // An empty box passes this check for any rectangle on the canvas, so callers also have to
    // check that something was drawn.
    bool Within(const Box& outer, int slack) const {
        return left >= outer.left - slack && right <= outer.right + slack && top >= outer.top - slack &&
               bottom <= outer.bottom + slack;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << ".." << b.right << " x " << b.top << ".." << b.bottom << "]";
}

class ArmWrestlingScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene's ads facade is process-wide state: start and end as a fresh process would.
        AdsManager::ResetForTests();
        RegisterAllScenes();
        if (!World::IsSceneRegistered("ArmWrestling"))
            GTEST_SKIP() << "the ArmWrestling scene is not registered yet";
        // The last argument 0 keeps a value already set in the environment. These have to be set
        // before the app starts SDL, so that the test needs no display or sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories(folder);
        std::ofstream script(folder / "game.script");
        script << "0.3 tap StartButton\n";
        // Taps A every 0.1 s, held for 0.05 s: the first goes down at 3.0 and up at 3.05, the last
        // down at 62.9 and up at 62.95.
        for (int i = 0; i < 600; ++i)
            script << 3.0 + i * 0.1 << " key A down\n" << 3.05 + i * 0.1 << " key A up\n";
        // Closing flushes the script to disk before the app is given its path.
        script.close();
        CommandLine options;
        options.scene = "ArmWrestling";
        options.seed = 7;
        options.prefsPath = (folder / "prefs.db").string();
        options.scriptPath = (folder / "game.script").string();
        WindowOptions window;
        window.width = 360;
        window.height = 640;
        window.fixedCanvasSize = true;
        window.hidden = true;
        app = std::make_unique<DesktopApp>(options, window);
        ASSERT_EQ(app->Start(), 0);
    }
    // Also runs after a skipped SetUp(), when app is still null and the folder may not exist; both
    // steps accept that. The app goes first because its preferences file lies in the folder.
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
        AdsManager::ResetForTests();
    }

    // Frames of 1/60 s (not drawn) until the scene shows what is wanted.
    bool PlayUntil(const std::function<bool(World&)>& shown, double seconds) {
        // Seconds are game time: 2.0 allows 120 frames. The condition is tested before each frame
        // and once more after the last, so a state reached by the final frame still counts.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (shown(app->world())) return true;
            app->Frame(1.0f / 60.0f, false);
        }
        return shown(app->world());
    }

    // Draws without advancing the world, so two calls in a row show the same moment.
    SurfacePtr Draw() {
        app->window().BeginFrame();
        app->renderer().Draw(app->world());
        return Screenshot::Capture(app->window().renderer(), app->window().canvas());
    }

    // Where the widget's rectangle lands, `extraHeight` added for text that is taller than it.
    static Box Expected(const UIWidget& widget, float extraHeight = 0.0f) {
        const WidgetFrame frame = WidgetFrame::FromWorld(widget.transform().localToWorldMatrix(), 1.0f);
        const float w = widget.width / 2, h = widget.height / 2 + extraHeight / 2;
        Box box;
        // All four corners are mapped, not just two, so a rotated widget still gets the upright
        // box that encloses it. Half of extraHeight goes above the widget and half below.
        for (glm::vec2 corner : {glm::vec2{-w, -h}, glm::vec2{w, -h}, glm::vec2{w, h}, glm::vec2{-w, h}}) {
            const glm::vec2 p = frame.ToPixels(corner);
            box.Add(static_cast<int>(p.x), static_cast<int>(p.y));
        }
        return box;
    }

    // The pixels that this widget changes in the frame.
    Box DrawnBy(UIWidget& widget, int* count = nullptr) {
        const SurfacePtr with = Draw();
        const float alpha = widget.color.a;
        // Hidden through its alpha with no frame played in between, so the widget is the only
        // thing that differs between the two pictures. The old alpha is put back, as the game goes
        // on with the same widget.
        widget.color.a = 0.0f;
        const SurfacePtr without = Draw();
        widget.color.a = alpha;
        Box box;
        int changed = 0;
        for (int y = 0; y < with->h; ++y) {
            for (int x = 0; x < with->w; ++x) {
                if (Screenshot::PixelAt(with.get(), x, y) != Screenshot::PixelAt(without.get(), x, y))
                    box.Add(x, y), ++changed;
            }
        }
        if (count) *count = changed;
        return box;
    }

    // Gives null when the object or the component is missing or the component is disabled, so
    // conditions can poll for widgets that do not exist yet.
    template <class T>
    static T* Shown(World& world, const std::string& name) {
        GameObject* object = world.Find(name);
        T* widget = object ? object->GetComponent<T>() : nullptr;
        return widget && widget->enabled() ? widget : nullptr;
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pd-arm-screens-" + std::to_string(getpid()));
    std::unique_ptr<DesktopApp> app;
};

TEST_F(ArmWrestlingScreens, MenuCountdownAndEndOfGameAreDrawnWhereTheSceneHoldsThem) {
    ASSERT_TRUE(PlayUntil([](World& w) { return Shown<UISprite>(w, "StartButton") != nullptr; }, 2.0));
    UISprite& start = *Shown<UISprite>(app->world(), "StartButton");
    const Box startBox = DrawnBy(start);
    EXPECT_FALSE(startBox.empty()) << "the PLAY button";
    EXPECT_TRUE(startBox.Within(Expected(start), 2)) << startBox << " outside " << Expected(start);

    ASSERT_TRUE(PlayUntil(
        [](World& w) {
            UISprite* step = Shown<UISprite>(w, "Countdown");
            // A step still fading in could change too few pixels to be found, so it has to be more
            // than half opaque.
            return step && step->sprite && step->color.a > 0.5f;
        },
        10.0))
        << "no countdown step shown";
    UISprite& step = *Shown<UISprite>(app->world(), "Countdown");
    const Box stepBox = DrawnBy(step);
    EXPECT_FALSE(stepBox.empty()) << step.sprite.name;
    EXPECT_TRUE(stepBox.Within(Expected(step), 2)) << stepBox << " outside " << Expected(step);

    ASSERT_TRUE(PlayUntil(
        [](World& w) {
            UILabel* winner = Shown<UILabel>(w, "WinnerLabel");
            return winner && !winner->text().empty() && w.Find("EndGamePanel");
        },
        90.0))
        << "the game did not end";
    // The condition is never true, so this plays the full 60 frames; its result has no meaning
    // here.
    PlayUntil([](World&) { return false; }, 1.0);  // let the panel's animations settle
    UILabel& winner = *Shown<UILabel>(app->world(), "WinnerLabel");
    int inked = 0;
    const Box winnerBox = DrawnBy(winner, &inked);
    // Glyphs may reach beyond the label's rectangle: a font size of 40 adds 56 to the height, 28
    // on each side.
    const Box expected = Expected(winner, winner.fontSize * 1.4f);
    // The threshold grows with the text: a size of 8 needs more than 400 changed pixels, so a few
    // stray ones cannot pass for a drawn label.
    EXPECT_GT(inked, 50 * static_cast<int>(winner.text().size())) << winner.text();
    EXPECT_TRUE(winnerBox.Within(expected, 4))
        << winnerBox << " outside " << expected << " for " << winner.text();
}
}  // namespace
