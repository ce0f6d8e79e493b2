/*
 * Drives Animator components through a real Run, from controller JSON written to a temporary
 * folder to the poses, events and log lines that come out. The fixture registers the component
 * types, builds the run on that folder and collects warnings and errors; a test writes a
 * controller, instantiates a prefab that names it and steps whole frames. Time moves only through
 * those steps, so each expected value can be worked out from a frame count.
 */
#include "engine/animation/animator.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/animation/animation_classes.h"
#include "engine/animation/animation_hooks.h"
#include "engine/scene/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

using namespace engine;

namespace {

/// Takes the clip events sent to its object.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    // The clip event in the controller JSON carries this same name; that is how it finds the
    // method.
    static void Describe(ClassBuilder<Listener>& c) { c.Message("OnStep", &Listener::OnStep); }
    void OnStep(const std::string& text) { heard.push_back(text); }
};

/// A component field that clips may write by name.
class Fader : public Component {
public:
    float alpha = 0;
    // Clips reach the field as "Fader.alpha", the component's registered name and then the name
    // given here.
    static void Describe(ClassBuilder<Fader>& c) { c.Field("alpha", &Fader::alpha); }
};

/// Stands in for the render side's player of a model's clips.
class RecordingPlayer : public ModelClipPlayer {
public:
    ModelClipPose last;
    // Strings of their own, filled from the pose, so the names can be compared after the frame has
    // ended.
    std::string clip, fromClip;
    // Wave lasts two seconds and any other clip one. Exit times and the wrap of looping clips are
    // measured against these lengths.
    float Length(GameObject&, std::string_view name) override { return name == "Wave" ? 2.0f : 1.0f; }
    void Pose(GameObject&, const ModelClipPose& pose) override {
        last = pose;
        clip = pose.clip;
        fromClip = pose.fromClip;
    }
};

// 1/16 has an exact binary form, so adding it up brings no rounding error and exact comparisons
// hold.
constexpr double kStep = 0.0625;  // sixteen frames a second: every time below falls on a frame

// The run is given the registry by address, so the registry is declared before it and outlives it.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        static std::atomic<int> made{0};
        // The process id keeps test processes running side by side apart, and the counter keeps
        // apart the fixtures made within one process.
        root = std::filesystem::temp_directory_path() /
               ("anim-test-" + std::to_string(getpid()) + "-" + std::to_string(made++));
        std::filesystem::create_directories(root / "App/Anim");
        RegisterAnimation(registry);
        registry.Add<Listener>("Listener");
        registry.Add<Fader>("Fader");
        run = std::make_unique<engine::Run>(RunOptions{.registry = &registry, .assets = {.resources = {root}}});
        AddAnimationSystems(*run);
        // The sink captures this fixture, so it must be removed before the fixture goes.
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) logged.push_back(line);
        });
    }
    // The run goes first, while the sink can still take what it logs; then the sink is cleared
    // before the list it writes to is destroyed.
    ~AnimatorTest() override {
        run.reset();
        Log::SetSink(nullptr);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "App/Anim" / (name + ".json")) << text;
    }
    // Builds an object with a Listener, an Animator and a child "Lid" that carries a Fader. The
    // controller is named without ".json", while Write adds that ending to the file.
    GameObject& Hand(const std::string& controller) {
        auto prefab = Prefab::Parse(*run,
                                    R"({"name": "Hand", "Listener": {}, "Animator": {"controller": ")" + controller +
                                        R"("}, "children": [{"name": "Lid", "Fader": {}}]})",
                                    "hand.prefab");
        return prefab->Instantiate();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) run->Step(kStep);
    }

    std::filesystem::path root;
    Registry registry;
    std::unique_ptr<engine::Run> run;
    std::vector<std::string> logged;
};

TEST_F(AnimatorTest, FollowsATriggerABoolAndAnIntThroughItsTransitions) {
    Write("Hand", R"({
      "parameters": {"Pressed": "trigger", "Open": false, "Type": 0},
      "clips": {"Press": {"curves": [{"property": "scale", "keys": [[0, 1], [0.25, 0.5]]}],
                          "events": [{"time": 0.125, "name": "OnStep", "text": "down"}]}},
      "states": [
        {"name": "Idle", "clip": {"loop": true, "curves": [{"property": "position.y", "keys": [[0, 0], [1, 0]]}]}},
        {"name": "Press", "clip": "Press"},
        {"name": "Open", "clip": {"curves": [
          {"path": "Lid", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [80, 0, 0]]]},
          {"path": "Lid", "property": "Fader.alpha", "keys": [[0, 0], [0.5, 1]]}]}},
        {"name": "Wide", "clip": {"curves": [{"property": "scale.x", "keys": [[0, 2]]}]}}
      ],
      "transitions": [
        {"from": "any", "to": "Press", "when": ["Pressed"]},
        {"from": "Press", "to": "Idle", "exitTime": 1},
        {"from": "Idle", "to": "Open", "when": [{"bool": "Open"}], "duration": 0.25},
        {"from": "Open", "to": "Idle", "when": [{"bool": "Open", "equals": false}]},
        {"from": "Idle", "to": "Wide", "when": [{"int": "Type", "greater": 1}]},
        {"from": "Wide", "to": "Idle", "when": [{"int": "Type", "equals": 0}]}
      ]})");
    GameObject& hand = Hand("App/Anim/Hand");
    auto* anim = hand.GetComponent<Animator>();
    auto* listener = hand.GetComponent<Listener>();
    GameObject& lid = *hand.Find("Lid");
    // No start state is named in the JSON, and the first one listed is entered.
    Frames(1);
    EXPECT_EQ(anim->CurrentState(), "Idle");

    anim->SetTrigger("Pressed");
    Frames(1);
    EXPECT_EQ(anim->CurrentState(), "Press");
    // Press ends with its last key at 0.25 s, which is four frames. Its exit time of 1 counts in
    // clip lengths, so the way back to Idle opens exactly there.
    Frames(4);
    EXPECT_EQ(hand.localScale(), glm::vec3(0.5f)) << "a clip left at its end shows its last keys";
    EXPECT_EQ(anim->CurrentState(), "Idle") << "taken at its exit time; the trigger was used up";
    // A trigger still set would fire the "any" transition again in these frames, and "down" would
    // be heard a second time.
    Frames(8);
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_EQ(listener->heard, std::vector<std::string>{"down"});

    anim->SetBool("Open", true);
    Frames(1);
    EXPECT_EQ(anim->CurrentState(), "Open");
    EXPECT_TRUE(anim->IsInTransition());
    // Two frames after entry the clip stands at 0.125 s, a quarter of its 0.5 s: 20 degrees and
    // alpha 0.25. The 0.25 s blend is halfway, so both are halved to 10 and 0.125.
    Frames(2);
    EXPECT_NEAR(lid.localEulerAngles().x, 10, 0.01f) << "halfway from where it stood to 20";
    EXPECT_FLOAT_EQ(lid.GetComponent<Fader>()->alpha, 0.125f);
    // Eight frames since entry make 0.5 s: the blend ended after four of them and the clip now
    // shows its last keys.
    Frames(6);
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_NEAR(lid.localEulerAngles().x, 80, 0.01f);
    EXPECT_EQ(lid.GetComponent<Fader>()->alpha, 1);
    anim->SetBool("Open", false);
    Frames(1);
    EXPECT_EQ(anim->CurrentState(), "Idle");

    // The condition is strictly greater than 1, so 1 stays in Idle, 2 goes to Wide, and 0 meets
    // the "equals" condition that leads back.
    for (auto [type, state] : std::vector<std::pair<int, std::string>>{{1, "Idle"}, {2, "Wide"}, {0, "Idle"}}) {
        anim->SetInteger("Type", type);
        EXPECT_EQ(anim->GetInteger("Type"), type);
        Frames(1);
        EXPECT_EQ(anim->CurrentState(), state) << "Type " << type;
    }
    // Idle has no scale curve, so the value that Wide wrote stays.
    EXPECT_EQ(hand.localScale().x, 2);

    anim->SetTrigger("Jump");
    anim->SetTrigger("Jump");
    anim->SetBool("Type", true);
    ASSERT_EQ(logged.size(), 2u) << "each fault once";
    EXPECT_NE(logged[0].find("Animator on Hand: no parameter 'Jump'"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("'Type' is an int, not a bool"), std::string::npos) << logged[1];
    EXPECT_EQ(listener->heard.size(), 1u);
    // The wrong parameter calls above were logged but do not count as errors of the run.
    EXPECT_EQ(run->Errors(), 0);
}

// Each case is a controller with one fault and the message it must give, which locates the fault
// by a path into the JSON: /states/2/clip is the clip of the third state.
TEST_F(AnimatorTest, ABrokenControllerIsANamedErrorOnceAndLeavesTheAnimatorIdle) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The file name in each message holds the case's position in this list, so a case inserted in
    // the middle means renumbering those after it.
    std::vector<Case> cases = {
        {R"({"states": [{"name": "A"}, {"name": "B"}, {"name": "C", "clip": "Wave"}]})",
         "Broken0.json: at /states/2/clip: no clip 'Wave'"},
        {R"({"states": [ {"name": "A"} )", "Broken1.json: at /: not JSON"},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "wobble", "keys": [[0, 1]]}]}}]})",
         "Broken2.json: at /states/0/clip/curves/0/property: unknown property 'wobble'"},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "scale", "keys": [[0.5, 1], [0.2, 2]]}]}}]})",
         "Broken3.json: at /states/0/clip/curves/0/keys/1/0: key times must rise"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z", "exitTime": 1}]})",
         "Broken4.json: at /transitions/0/to: no state 'Z'"},
        {R"({"parameters": {"Open": false}, "states": [{"name": "A"}],
             "transitions": [{"from": "any", "to": "A", "when": [{"int": "Open", "equals": 1}]}]})",
         "Broken5.json: at /transitions/0/when/0/int: 'Open' is a bool, not an int"},
        {R"({"states": [{"name": "A", "lop": true}]})", "Broken6.json: at /states/0/lop: unknown key 'lop'"},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "position", "keys": [[0, [1, 2]]]}]}}]})",
         "Broken7.json: at /states/0/clip/curves/0/keys: 'position' takes 3 numbers"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string name = "Broken" + std::to_string(i);
        Write(name, cases[i].text);
        logged.clear();
        // The run's error count keeps growing over the cases, so only the difference is compared.
        int64_t errors = run->Errors();
        GameObject& first = Hand("App/Anim/" + name);
        GameObject& second = Hand("App/Anim/" + name);
        Frames(2);
        EXPECT_EQ(run->Errors() - errors, 1) << "logged once for both animators: " << name;
        ASSERT_EQ(logged.size(), 1u) << name;
        EXPECT_NE(logged[0].find("App/Anim/" + std::string(cases[i].message)), std::string::npos) << logged[0];
        auto* anim = first.GetComponent<Animator>();
        anim->SetTrigger("Pressed");
        // State "A" is written in the text, but nothing of a broken controller is used, so no
        // state is entered.
        anim->Play("A");
        EXPECT_EQ(anim->CurrentState(), "");
        EXPECT_FALSE(anim->IsReady());
        run->scene.Destroy(&first);
        run->scene.Destroy(&second);
    }
    int64_t errors = run->Errors();
    Hand("App/Anim/Missing");
    // No frame is stepped here: the missing file is already reported while the prefab is
    // instantiated.
    EXPECT_EQ(run->Errors() - errors, 1);
    EXPECT_NE(logged.back().find("App/Anim/Missing.json: no such animator controller"), std::string::npos);
}

TEST_F(AnimatorTest, AModelClipStateIsPlayedByThePluggedInPlayer) {
    auto player = std::make_shared<RecordingPlayer>();
    AnimationHooks::Of(*run).SetModelClipPlayer(player);
    // The "model:" prefix sends a clip to the plugged-in player, which receives the name without
    // it.
    Write("Waver", R"({
      "parameters": {"Wave": "trigger"},
      "states": [{"name": "Rest", "clip": "model:Rest", "loop": true}, {"name": "Wave", "clip": "model:Wave"}],
      "transitions": [{"from": "Rest", "to": "Wave", "when": ["Wave"], "duration": 0.5},
                      {"from": "Wave", "to": "Rest", "exitTime": 1}]})");
    auto* anim = Hand("App/Anim/Waver").GetComponent<Animator>();
    // The first frame enters the state at time 0 and the other 19 add 1.1875 s, which wraps at one
    // second to 0.1875.
    Frames(20);
    EXPECT_EQ(player->clip, "Rest");
    EXPECT_FLOAT_EQ(player->last.time, 0.1875f) << "19 steps into a looping one-second clip";
    anim->SetTrigger("Wave");
    // One frame enters Wave at time 0 and four more bring it to 0.25 s, half of the 0.5 s blend,
    // hence the weight of 0.5.
    Frames(5);
    EXPECT_EQ(player->clip, "Wave");
    EXPECT_EQ(player->fromClip, "Rest");
    EXPECT_FLOAT_EQ(player->last.weight, 0.5f);
    EXPECT_FLOAT_EQ(player->last.time, 0.25f);
    // With the four before, 32 frames make the two seconds that the player reports as Wave's
    // length.
    Frames(28);
    EXPECT_EQ(anim->CurrentState(), "Rest") << "after the two seconds of its clip";
    EXPECT_EQ(run->Errors(), 0);
}

}  // namespace
