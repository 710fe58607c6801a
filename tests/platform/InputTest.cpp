// Input edges as game code reads them inside a frame: keys, buttons and mouse buttons go down and
// up for one frame; touches begin, move, hold and end; the held mouse is one touch, and touches
// move the pointer.
#include "platform/Input.h"

#include "EngineTestSupport.h"

namespace engine_test {
namespace {

// What Update saw, one line per frame.
class InputProbe : public Component {
public:
    std::vector<std::string> seen;
    void Update() override {
        // Each fragment ends in a space so that they can be strung together in a fixed order; the
        // expected strings in the tests depend on that order.
        std::string line;
        line += Input::GetKeyDown(KeyCode::C) ? "C down " : "";
        line += Input::GetKey(KeyCode::C) ? "C held " : "";
        line += Input::GetKeyUp(KeyCode::C) ? "C up " : "";
        line += Input::GetButtonDown("Fire1") ? "Fire1 down " : "";
        line += Input::GetButton("Fire1") ? "Fire1 held " : "";
        line += Input::GetButtonUp("Fire1") ? "Fire1 up " : "";
        line += Input::GetMouseButtonDown(0) ? "mouse down " : "";
        line += Input::GetMouseButton(0) ? "mouse held " : "";
        line += Input::GetMouseButtonUp(0) ? "mouse up " : "";
        // Touches are written in the order GetTouch hands them out, so the tests pin that order
        // too: fingers come before the mouse's touch, which has the id -1.
        for (int i = 0; i < Input::touchCount(); ++i) line += TouchText(Input::GetTouch(i));
        // This drops the trailing space. The check is needed because pop_back on an empty string
        // is undefined.
        if (!line.empty()) line.pop_back();
        // A quiet frame is stored as an empty line, so back() never shows the line of an earlier
        // frame.
        seen.push_back(line);
    }

private:
    static std::string TouchText(const Touch& touch) {
        // The phase's number picks the word, so these must stay in the order of the enumerators,
        // starting from zero.
        static const char* const names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        // Only x is written, cut to a whole number; a purely vertical move would show in the phase
        // but not in the position.
        return "touch " + std::to_string(touch.fingerId) + " " + names[static_cast<int>(touch.phase)] +
               " at " + std::to_string(static_cast<int>(touch.position.x)) + " ";
    }
};

class EngineInput : public EngineTest {
protected:
    InputProbe& probe = world.CreateGameObject("probe").AddComponent<InputProbe>();
    InputState& input = world.input;
};

TEST_F(EngineInput, KeysButtonsAndMouseGoDownAndUpForOneFrame) {
    // The rows run in one world, so each starts from what the rows before it left held. Setting
    // Fire1 a second time while it is held gives no second down edge.
    const std::vector<std::pair<std::function<void()>, std::string>> frames{
        {[&] { input.SetKey(KeyCode::C, true); }, "C down C held"},
        {[] {}, "C held"},
        {[&] { input.SetKey(KeyCode::C, false); }, "C up"},
        {[] {}, ""},
        {[&] { input.SetButton("Fire1", true); }, "Fire1 down Fire1 held"},
        {[&] { input.SetButton("Fire1", true); }, "Fire1 held"},
        {[&] { input.SetButton("Fire1", false); }, "Fire1 up"},
        {[&] { input.SetMouseButton(0, true); }, "mouse down mouse held touch -1 Began at 0"},
        {[&] {
             // A key pressed and released between two frames still reports both edges, yet it is
             // not held when Update reads it: "C down C up" without "C held".
             input.SetMouseButton(0, false);
             input.SetKey(KeyCode::C, true);
             input.SetKey(KeyCode::C, false);
         },
         "C down C up mouse up touch -1 Ended at 0"},
        {[] {}, ""},
    };
    for (const auto& [act, expected] : frames) {
        act();
        world.Step(0.02f);
        // Reading back() of an empty vector is undefined, so the test stops here if Update never
        // ran.
        ASSERT_FALSE(probe.seen.empty());
        EXPECT_EQ(probe.seen.back(), expected) << "frame " << probe.seen.size();
    }
}

TEST_F(EngineInput, AxesReadWhatWasSet) {
    // No frame is stepped in this test: axes and the pointer can be read as soon as they are set,
    // and an axis nobody set reads zero.
    input.SetAxis("Horizontal", -0.5f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    input.SetPointer({12, 34});
    EXPECT_EQ(Input::mousePosition(), glm::vec2(12, 34));
}

TEST_F(EngineInput, TouchesBeginMoveHoldAndEnd) {
    // Each report lists all the fingers that are down. A finger left out of the next report ends
    // where it was last seen, as finger 1 does at 20, and a frame without a report leaves the
    // fingers stationary.
    const std::vector<std::pair<std::function<void()>, std::string>> frames{
        {[&] { input.SetTouches({{1, {10, 0}}}); }, "touch 1 Began at 10"},
        {[] {}, "touch 1 Stationary at 10"},
        {[&] { input.SetTouches({{1, {20, 0}}, {2, {50, 0}}}); }, "touch 1 Moved at 20 touch 2 Began at 50"},
        {[&] { input.SetTouches({{2, {50, 0}}}); }, "touch 1 Ended at 20 touch 2 Stationary at 50"},
        {[&] { input.SetTouches({}); }, "touch 2 Ended at 50"},
        {[] {}, ""},
    };
    for (const auto& [act, expected] : frames) {
        act();
        world.Step(0.02f);
        EXPECT_EQ(probe.seen.back(), expected) << "frame " << probe.seen.size();
    }
    EXPECT_EQ(Input::touchCount(), 0);
    // An index past the last touch is allowed and gives a touch whose finger id is 0.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST_F(EngineInput, TouchFedSeveralTimesInOneFrameKeepsItsEdges) {
    const std::vector<std::pair<std::function<void()>, std::string>> frames{
        {[&] {
             // The finger begins in this frame and stays Began through the later reports, but its
             // position is the latest one: down at 10, read at 15.
             input.SetTouches({{1, {10, 0}}});
             input.SetTouches({{1, {15, 0}}});
             input.SetTouches({{1, {15, 0}}});
         },
         "touch 1 Began at 15"},
        {[&] {
             // The second report repeats the position and must not turn the move from 15 to 25
             // into Stationary.
             input.SetTouches({{1, {25, 0}}});
             input.SetTouches({{1, {25, 0}}});
         },
         "touch 1 Moved at 25"},
        {[&] {
             // Lifted and put down again within one frame, the same finger gives two touches: the
             // old one ends at 25 and a new one begins at 30.
             input.SetTouches({});
             input.SetTouches({{1, {30, 0}}});
         },
         "touch 1 Ended at 25 touch 1 Began at 30"},
        {[&] {
             // Finger 3 comes and goes between two frames. A touch shows one phase per frame, so
             // it begins in this one and its end is kept for the next.
             input.SetTouches({});
             input.SetTouches({{3, {70, 0}}});
             input.SetTouches({});
         },
         "touch 1 Ended at 30 touch 3 Began at 70"},
        {[] {}, "touch 3 Ended at 70"},
        {[] {}, ""},
    };
    for (const auto& [act, expected] : frames) {
        act();
        world.Step(0.02f);
        EXPECT_EQ(probe.seen.back(), expected) << "frame " << probe.seen.size();
    }
}

TEST_F(EngineInput, FingerListedTwiceInOneReportBeginsOnce) {
    // For a finger listed twice the first entry counts, so finger 4 begins at 10 and not at 40.
    input.SetTouches({{4, {10, 0}}, {4, {40, 0}}, {5, {60, 0}}});
    world.Step(0.02f);
    EXPECT_EQ(probe.seen.back(), "touch 4 Began at 10 touch 5 Began at 60");
    // Finger 4 has gone from 10 to 40 since the last frame, so it moved; finger 5 is no longer
    // listed and ends.
    input.SetTouches({{4, {40, 0}}, {4, {40, 0}}});
    world.Step(0.02f);
    EXPECT_EQ(probe.seen.back(), "touch 4 Moved at 40 touch 5 Ended at 60");
}

TEST_F(EngineInput, HeldMouseIsOneTouchThatMovesWithThePointer) {
    const std::vector<std::pair<std::function<void()>, std::string>> frames{
        {[&] {
             input.SetPointer({10, 5});
             input.SetMouseButton(0, true);
         },
         "mouse down mouse held touch -1 Began at 10"},
        {[] {}, "mouse held touch -1 Stationary at 10"},
        {[&] {
             // Two pointer moves in one frame read as a single move to the last position. In the
             // row after this one a finger at 90 joins and the mouse's touch stays at 40, because
             // a finger does not take the pointer from a pressed mouse.
             input.SetPointer({30, 5});
             input.SetPointer({40, 5});
         },
         "mouse held touch -1 Moved at 40"},
        {[&] { input.SetTouches({{2, {90, 0}}}); }, "mouse held touch 2 Began at 90 touch -1 Stationary at 40"},
        {[&] { input.SetPointer({45, 5}); }, "mouse held touch 2 Stationary at 90 touch -1 Moved at 45"},
        {[&] {
             input.SetTouches({});
             input.SetMouseButton(0, false);
         },
         "mouse up touch 2 Ended at 90 touch -1 Ended at 45"},
        {[&] { input.SetPointer({60, 5}); }, ""},  // hovering is no touch
        {[&] {
             // The mouse button shows both edges in this frame, but its touch only begins here and
             // ends in the next, like a finger that comes and goes within a frame.
             input.SetMouseButton(0, true);
             input.SetMouseButton(0, false);
         },
         "mouse down mouse up touch -1 Began at 60"},  // a click within a frame still touches
        {[] {}, "touch -1 Ended at 60"},
        {[] {}, ""},
    };
    for (const auto& [act, expected] : frames) {
        act();
        world.Step(0.02f);
        EXPECT_EQ(probe.seen.back(), expected) << "frame " << probe.seen.size();
    }
    EXPECT_EQ(Input::mousePosition(), glm::vec2(60, 5));
}

TEST_F(EngineInput, FirstFingerDownMovesThePointerUnlessTheMouseIsPressing) {
    struct Row {
        std::vector<Touch> fingers;
        bool mousePressing;
        glm::vec2 pointer;
    };
    // The rows build on each other: finger 2 is already down when finger 1 is lifted, and only
    // then does the pointer jump to it.
    const std::vector<Row> rows{
        {{{1, {10, 20}}}, false, {10, 20}},
        {{{1, {15, 25}}, {2, {70, 80}}}, false, {15, 25}},  // the first finger leads
        {{{2, {75, 85}}}, false, {75, 85}},                  // it was lifted: the next one leads
        {{}, false, {75, 85}},                               // all lifted: the pointer stays
        {{{3, {5, 5}}}, true, {200, 300}},                   // the mouse presses where it is
    };
    // The pointer starts away from every finger, so the first row passes only if the finger moves
    // it.
    input.SetPointer({200, 300});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The mouse must be pressed before the touches are reported; finger 3 at (5, 5) then
        // leaves the pointer at (200, 300).
        if (rows[i].mousePressing) {
            input.SetPointer({200, 300});
            input.SetMouseButton(0, true);
        }
        input.SetTouches(rows[i].fingers);
        world.Step(0.02f);
        EXPECT_EQ(Input::mousePosition(), rows[i].pointer) << "row " << i;
    }
}

}  // namespace
}  // namespace engine_test
