#include "engine/input/input.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/registry.h"
#include "engine/scene/run.h"

using namespace engine;

namespace {

/// Copies what game code sees during the frame, so that the tests read the frame as an Update would.
class Reader : public Component {
public:
    bool down = false, held = false, up = false, keyDown = false, key = false, keyUp = false;
    std::string typed;
    int touches = 0;
    void Update() override {
        Input& input = run().system<Input>();
        down = input.GetPointerDown();
        held = input.GetPointer();
        up = input.GetPointerUp();
        keyDown = input.GetKeyDown("space");
        key = input.GetKey("space");
        keyUp = input.GetKeyUp("space");
        typed = input.inputString();
        touches = input.touchCount();
    }
};

/// A system that reads the input in the frame's first stage, like the canvas's event system, and takes its turn
/// before the input's own.
class EarlyReader : public System {
public:
    explicit EarlyReader(Run& run) : run_(run) {}
    void Input() override { down = run_.system<engine::Input>().GetPointerDown(); }
    bool down = false;

private:
    Run& run_;
};

class InputTest : public ::testing::Test {
protected:
    InputTest()
        : run(std::make_unique<engine::Run>(RunOptions{.registry = &registry})),
          early(run->AddSystem<EarlyReader>(*run)),
          input(run->AddSystem<Input>(*run)) {
        reader = run->scene.Create("Reader").AddComponent<Reader>();
        run->Step(1.0 / 60);
    }
    void Frame() { run->Step(1.0 / 60); }
    void ExpectPointer(bool down, bool held, bool up, const char* when) {
        EXPECT_EQ(reader->down, down) << when;
        EXPECT_EQ(early.down, down) << when << ", seen in the first stage";
        EXPECT_EQ(reader->held, held) << when;
        EXPECT_EQ(reader->up, up) << when;
    }
    void ExpectKey(bool down, bool held, bool up, const char* when) {
        EXPECT_EQ(reader->keyDown, down) << when;
        EXPECT_EQ(reader->key, held) << when;
        EXPECT_EQ(reader->keyUp, up) << when;
    }
    TouchPhase Phase(int finger) {
        const Touch* touch = input.FindTouch(finger);
        return touch ? touch->phase : static_cast<TouchPhase>(-1);
    }

    Registry registry;
    std::unique_ptr<engine::Run> run;
    EarlyReader& early;
    Input& input;
    Reader* reader = nullptr;
};

TEST_F(InputTest, EdgesLastExactlyOneFrameWhetherOrNotTheHostBeginsTheFrame) {
    for (bool hostBegins : {false, true}) {
        SCOPED_TRACE(hostBegins ? "the host calls BeginFrame" : "the host only feeds");
        auto begin = [&] {
            if (hostBegins) input.BeginFrame();
        };
        begin();
        begin();  // said twice: nothing is lost
        input.PressMouse(0, {10, 20});
        input.PressKey("Space");
        input.TypeText("hé");
        input.ScrollMouse({0, 1});
        begin();
        Frame();
        ExpectPointer(true, true, false, "pressed");
        ExpectKey(true, true, false, "pressed");
        EXPECT_EQ(reader->typed, "hé");
        EXPECT_EQ(input.scrollDelta(), glm::vec2(0, 1));
        EXPECT_EQ(Phase(Input::kMouseFinger), TouchPhase::Began);

        begin();
        Frame();
        ExpectPointer(false, true, false, "held");
        ExpectKey(false, true, false, "held");
        EXPECT_EQ(reader->typed, "");
        EXPECT_EQ(input.scrollDelta(), glm::vec2(0, 0));
        EXPECT_EQ(Phase(Input::kMouseFinger), TouchPhase::Stationary);

        begin();
        input.PressKey("space");  // the keyboard repeats a held key: no new press
        input.MoveMouse({30, 20});
        Frame();
        ExpectKey(false, true, false, "repeated");
        EXPECT_EQ(Phase(Input::kMouseFinger), TouchPhase::Moved);
        EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(20, 0));
        EXPECT_EQ(input.pointerPosition(), glm::vec2(30, 20));

        begin();
        input.ReleaseMouse(0, {30, 20});
        input.ReleaseKey("space");
        Frame();
        ExpectPointer(false, false, true, "released");
        ExpectKey(false, false, true, "released");
        EXPECT_EQ(Phase(Input::kMouseFinger), TouchPhase::Ended);

        begin();
        Frame();
        ExpectPointer(false, false, false, "after");
        ExpectKey(false, false, false, "after");
        EXPECT_EQ(reader->touches, 0);
    }
}

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesReportsBoth) {
    input.PressMouse(0, {100, 100});
    input.ReleaseMouse(0, {100, 100});
    input.PressKey("space");
    input.ReleaseKey("space");
    Frame();
    ExpectPointer(true, false, true, "a click between frames");
    ExpectKey(true, false, true, "a key tapped between frames");
    EXPECT_EQ(Phase(Input::kMouseFinger), TouchPhase::Began) << "a touch has one phase a frame";
    Frame();
    ExpectPointer(false, false, false, "the frame after");
    EXPECT_EQ(Phase(Input::kMouseFinger), TouchPhase::Ended) << "so it ends in the next";
    Frame();
    EXPECT_EQ(reader->touches, 0);

    // Released, pressed and released again between frames: still one down and one up, nothing held.
    input.PressMouse(0, {0, 0});
    Frame();
    input.ReleaseMouse(0, {0, 0});
    input.PressMouse(0, {5, 5});
    input.ReleaseMouse(0, {5, 5});
    Frame();
    ExpectPointer(true, false, true, "a double click between frames");
}

TEST_F(InputTest, AMouseAndAFingerLookAlikeToThePointer) {
    struct Device {
        const char* what;
        int finger;
        void (*press)(Input&, glm::vec2);
        void (*move)(Input&, glm::vec2);
        void (*release)(Input&, glm::vec2);
    };
    const Device devices[] = {
        {"mouse", Input::kMouseFinger, [](Input& in, glm::vec2 at) { in.PressMouse(0, at); },
         [](Input& in, glm::vec2 at) { in.MoveMouse(at); }, [](Input& in, glm::vec2 at) { in.ReleaseMouse(0, at); }},
        {"finger", 7, [](Input& in, glm::vec2 at) { in.BeginTouch(7, at); },
         [](Input& in, glm::vec2 at) { in.MoveTouch(7, at); }, [](Input& in, glm::vec2 at) { in.EndTouch(7, at); }},
    };
    for (const Device& device : devices) {
        SCOPED_TRACE(device.what);
        device.press(input, {200, 300});
        Frame();
        ExpectPointer(true, true, false, "pressed");
        EXPECT_EQ(input.pointerPosition(), glm::vec2(200, 300));
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).fingerId, device.finger);
        EXPECT_FALSE(input.IsPressConsumed());
        input.ConsumePress();  // the interface took it
        EXPECT_TRUE(input.IsPressConsumed(device.finger)) << "the mark reaches the touch";

        device.move(input, {260, 300});
        input.BeginTouch(9, {900, 900});  // a second finger does not move the pointer
        Frame();
        EXPECT_EQ(input.pointerPosition(), glm::vec2(260, 300));
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
        EXPECT_FALSE(input.IsPressConsumed(9));

        device.release(input, {260, 300});
        input.EndTouch(9, {900, 900});
        Frame();
        ExpectPointer(false, false, true, "released");
        EXPECT_TRUE(input.IsPressConsumed()) << "still known in the frame of the release";
        Frame();

        device.press(input, {10, 10});
        Frame();
        EXPECT_FALSE(input.IsPressConsumed()) << "a new press starts unmarked";
        input.ConsumePress(device.finger);
        EXPECT_TRUE(input.IsPressConsumed()) << "and a mark on the touch reaches the pointer";
        device.release(input, {10, 10});
        Frame();
        Frame();
    }
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    input.PressMouse(1, {0, 0});
    input.PressKey("left");
    input.BeginTouch(3, {50, 50});
    Frame();
    input.ReleaseAll();
    Frame();
    EXPECT_TRUE(input.GetPointerUp(1));
    EXPECT_TRUE(input.GetPointerUp(0)) << "the finger held the pointer";
    EXPECT_TRUE(input.GetKeyUp("left"));
    EXPECT_FALSE(input.GetKey("left"));
    EXPECT_EQ(input.FindTouch(3)->phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(run->Errors(), 0);
}

}  // namespace

namespace {
/// An overlay that takes the space key and counts the releases it gets.
class SpaceOverlay : public Component, public KeyOverlay {
public:
    int releases = 0;
    bool TakesKey(std::string_view name) const override { return name == "space"; }
    void OnOverlayKeyUp(std::string_view) override { ++releases; }
};

/// What the host does with a key event.
void Feed(Input& input, const char* key, bool down) {
    if (input.OfferKeyToOverlays(key, down)) return;
    if (down) {
        input.PressKey(key);
    } else {
        input.ReleaseKey(key);
    }
}
}  // namespace

TEST_F(InputTest, TheTopmostLiveOverlayTakesAKeysPressAndReleaseAndTheSceneSeesNeither) {
    Feed(input, "space", true);  // pressed before any overlay: the scene's, with its release
    Frame();
    auto* lower = run->scene.Create("Lower").AddComponent<SpaceOverlay>();
    auto* upper = run->scene.Create("Upper").AddComponent<SpaceOverlay>();
    input.AddKeyOverlay(*lower, *lower);
    input.AddKeyOverlay(*upper, *upper);
    Feed(input, "space", false);
    Frame();
    ExpectKey(false, false, true, "the release of a press made before the overlays");
    EXPECT_EQ(upper->releases + lower->releases, 0);

    Feed(input, "space", true);
    Frame();
    ExpectKey(false, false, false, "a press an overlay took");
    run->scene.Destroy(&upper->object());
    Feed(input, "space", false);
    Frame();
    ExpectKey(false, false, false, "its release, even with the overlay gone");
    EXPECT_EQ(lower->releases, 0) << "the press was not the lower one's";

    Feed(input, "space", true);
    Feed(input, "space", false);
    Frame();
    EXPECT_EQ(lower->releases, 1) << "the one left now takes it";
    lower->object().SetActive(false);
    Feed(input, "space", true);
    Frame();
    ExpectKey(true, true, false, "an inactive overlay takes nothing");
    EXPECT_FALSE(input.OfferKeyToOverlays("escape", true)) << "nor a key it does not want";
}
