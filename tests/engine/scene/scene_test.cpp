/*
 * Steps a small engine run frame by frame and checks what scene objects do in it: lifecycle hooks,
 * handles, delayed calls, sequences, workers, templates and layout. The fixture builds a registry
 * first, then a run that is given its address, and aims a global journal at its own list of lines.
 * Recorder components write their hooks into that journal, so a test can compare one list with the
 * expected order. Tests change the scene directly, call Frames to let time pass at 60 frames a
 * second, and then look at handles, counts or lines.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

/// Writes its hooks into the journal as "name:Hook".
class Recorder : public Component {
public:
    std::string tag;
    // Counts each frame, but just the first one is journaled, so a test may step many frames and
    // still compare a short list.
    int updates = 0;
    /// The object whose button fired Ping last.
    std::string sender;
    static void Describe(ClassBuilder<Recorder>& c) {
        c.Field("tag", &Recorder::tag);
        c.Handler("Ping", &Recorder::Ping);
        c.Message("Say", &Recorder::Say);
    }
    void Note(const char* hook) {
        if (journal) journal->push_back(tag + ":" + hook);
    }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (updates++ == 0) Note("Update");
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() {
        Note("Ping");
        // Sender is null when Ping was not fired through a binding, as when a delegate calls it;
        // sender then keeps its last value.
        if (GameObject* from = HandlerBinding::Sender()) sender = from->name;
    }
    void Say(const std::string& text) { journal->push_back(tag + ":Say " + text); }
};

class Linker : public Component {
public:
    // Templates fill these from text such as "@Panel/Item". The path starts at the template's
    // root, not at the object holding the Linker, and a bare "@" is the root itself.
    Ref<Recorder> target;
    Ref<GameObject> other;
    std::vector<Ref<GameObject>> many;
    HandlerBinding onPress;
    static void Describe(ClassBuilder<Linker>& c) {
        c.Field("target", &Linker::target);
        c.Field("other", &Linker::other);
        c.Field("many", &Linker::many);
        c.Field("onPress", &Linker::onPress);
    }
};

/// Ends its own object from inside its work: a handler, a delayed call, a sequence.
class SelfDestroyer : public Component {
public:
    bool finished = false;
    void DestroySelfNow() {
        // Destroy leaves this component in memory until the end of the frame, so the write to
        // finished after it still lands in valid memory.
        Destroy(&object());
        finished = true;  // the handler goes on to its last line
    }
    // At 60 frames a second the first wait takes about 30 frames. The second would be pending far
    // beyond the test's 60, so it shows whether destroying the object also cancels what its
    // sequence waits for.
    Sequence WaitThenDestroy() {
        co_await Seconds(0.5);
        Destroy(&object());
        finished = true;
        co_await Seconds(10);
        finished = false;  // never reached: the sequence ended with its object
    }
};

class Fixture : public ::testing::Test {
protected:
    Fixture() {
        registry.Add<Recorder>("Recorder");
        registry.Add<Linker>("Linker");
        registry.Add<SelfDestroyer>("SelfDestroyer");
        run = std::make_unique<engine::Run>(RunOptions{.registry = &registry});
        journal = &lines;
    }
    ~Fixture() override {
        // Ends the run while lines still exists. Left to the members' own order, lines would go
        // first, and a hook fired by the run's teardown would write into a dead vector.
        run.reset();
        journal = nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) run->Step(1.0 / 60);
    }

    // Declared before run, which is given its address: members are destroyed in reverse order, so
    // the registry outlives the run.
    Registry registry;
    std::unique_ptr<engine::Run> run;
    std::vector<std::string> lines;
};

using SceneTest = Fixture;

TEST_F(SceneTest, CreationHooksRunChildrenFirstAndStartBeforeTheFirstUpdate) {
    auto prefab = Prefab::Parse(*run, R"({
        "name": "Root", "Recorder": {"tag": "root"},
        "children": [
            {"name": "A", "Recorder": {"tag": "a"}, "children": [{"name": "A1", "Recorder": {"tag": "a1"}}]},
            {"name": "B", "Recorder": {"tag": "b"}},
            {"name": "Hidden", "active": false, "Recorder": {"tag": "hidden"}}
        ]})",
                                "test.prefab");
    EXPECT_TRUE(lines.empty()) << "loading runs no hooks";
    GameObject& root = prefab->Instantiate();
    // Children come before their parent and siblings keep template order: A1, A, B, Root. Hidden
    // is inactive and has no Awake yet.
    EXPECT_EQ(lines, (std::vector<std::string>{"a1:Awake", "a:Awake", "b:Awake", "root:Awake"}));
    lines.clear();
    Frames(1);
    // Two full passes over the tree: each Start runs before the first Update, even when they
    // belong to different objects.
    EXPECT_EQ(lines, (std::vector<std::string>{"a1:Start", "a:Start", "b:Start", "root:Start", "a1:Update", "a:Update",
                                               "b:Update", "root:Update"}));
    lines.clear();
    // Switching the object on gives it the hooks it missed: its first Awake, Start and Update all
    // fall within the next frame's end.
    root.Find("Hidden")->SetActive(true);
    Frames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"hidden:Awake", "hidden:Start", "hidden:Update"}));
}

TEST_F(SceneTest, DestroyingIsSafeFromAHandlerACallAndASequence) {
    // Way 0 destroys outside a frame, way 1 in a delayed call after about 15 frames, way 2 in a
    // sequence after about 30. Sixty frames cover the latest.
    for (int way = 0; way < 3; ++way) {
        GameObject& doomed = run->scene.Create("Doomed");
        GameObject& child = run->scene.Create("Child", &doomed);
        auto* destroyer = doomed.AddComponent<SelfDestroyer>();
        Ref<SelfDestroyer> handle(destroyer);
        Ref<GameObject> childHandle(&child);
        if (way == 0) destroyer->DestroySelfNow();
        if (way == 1) destroyer->Invoke(&SelfDestroyer::DestroySelfNow, 0.25f);
        if (way == 2) destroyer->StartSequence(destroyer->WaitThenDestroy());
        Frames(60);
        EXPECT_FALSE(handle) << "way " << way;
        EXPECT_FALSE(childHandle) << "way " << way;
        // In way 2 the ten-second wait would still be counted here, one second in, had it outlived
        // its object.
        EXPECT_EQ(run->scheduler.WaitCount(), 0) << "way " << way;
    }
    EXPECT_EQ(run->scene.ObjectCount(), 0);
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(SceneTest, ADestroyedObjectLeavesTheTreeAtOnceAndItsMemoryAtTheEndOfTheFrame) {
    GameObject& parent = run->scene.Create("Parent");
    GameObject& child = run->scene.Create("Child", &parent);
    child.AddComponent<Recorder>()->tag = "child";
    // No frame is stepped after this, so the checks below see the state right after Destroy: gone
    // from the roots, OnDestroy already run, memory still readable.
    run->scene.Destroy(&parent);
    EXPECT_EQ(run->scene.roots().size(), 0u);
    EXPECT_FALSE(child.IsAlive()) << "still readable in the same frame";
    EXPECT_EQ(lines.back(), "child:OnDestroy");
}

TEST_F(SceneTest, UsingANullHandleIsAnErrorNamingTheComponent) {
    class Poker : public Component {
    public:
        Ref<GameObject> target;
        void Update() override { target->SetActive(false); }
    };
    GameObject& target = run->scene.Create("Target");
    run->scene.Create("Poker").AddComponent<Poker>()->target = &target;
    run->scene.Destroy(&target);
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    Frames(1);
    // Must come before the ASSERT below, which leaves the test on failure: the sink holds a
    // reference to the local errors.
    Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("on Poker Update"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("destroyed GameObject"), std::string::npos) << errors[0];
}

TEST_F(SceneTest, DelayedCallsRunInOrderOfDueTimeThenArrival) {
    GameObject& object = run->scene.Create("Caller");
    auto* recorder = object.AddComponent<Recorder>();
    recorder->tag = "r";
    std::vector<int> order;
    // The calls are queued out of due order, and the two due at 0.5 push 2 and 3 as they were
    // added, which tells due time from arrival.
    run->scheduler.Call(recorder, &order, 0.5, 0, false, [&] { order.push_back(2); });
    run->scheduler.Call(recorder, &order, 0.1, 0, false, [&] { order.push_back(1); });
    run->scheduler.Call(recorder, &order, 0.5, 0, false, [&] { order.push_back(3); });
    run->time.timeScale = 0;
    Frames(60);
    EXPECT_TRUE(order.empty()) << "game time stands still while paused";
    run->time.timeScale = 1;
    // Half a second is 30 frames; one more keeps rounding in the summed steps from leaving the
    // last calls just short of due.
    Frames(31);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SceneTest, AWorkersResultIsDroppedWhenItsOwnerHasGone) {
    class Waiter : public Component {
    public:
        int* got = nullptr;
        // Each worker spins until the test sets the flag, which holds both results back until one
        // owner is gone. The flag is passed by pointer and has to outlive the workers.
        Sequence Wait(std::atomic<bool>* release) {
            int value = co_await run().tasks.Start([release] {
                while (!release->load()) std::this_thread::yield();
                return 42;
            });
            *got = value;
        }
    };
    int kept = 0, dropped = 0;
    std::atomic<bool> release{false};
    auto* keeper = run->scene.Create("Keeper").AddComponent<Waiter>();
    keeper->got = &kept;
    keeper->StartSequence(keeper->Wait(&release));
    GameObject& goner = run->scene.Create("Goner");
    auto* leaver = goner.AddComponent<Waiter>();
    leaver->got = &dropped;
    leaver->StartSequence(leaver->Wait(&release));
    run->scene.Destroy(&goner);
    release = true;
    // Steps until no work is in flight, which lets the workers finish before release, kept and
    // dropped go out of scope. The step limit keeps a lost result from hanging the test.
    for (int i = 0; i < 100000 && run->InFlight() > 0; ++i) run->Step(1.0 / 60);
    EXPECT_EQ(kept, 42);
    EXPECT_EQ(dropped, 0);
}

TEST_F(SceneTest, ReferencesHandlersAndMessagesResolveByName) {
    auto prefab = Prefab::Parse(*run, R"({
        "name": "Root", "Recorder": {"tag": "root"},
        "Linker": {"target": "@Panel/Item", "other": "@", "many": ["@Panel", "@Panel/Item"],
                   "onPress": "Recorder.Ping"},
        "children": [{"name": "Panel", "children": [{"name": "Item", "Recorder": {"tag": "item"}}]}]})",
                                "test.prefab");
    GameObject& root = prefab->Instantiate();
    auto* linker = root.GetComponent<Linker>();
    EXPECT_EQ(linker->target->tag, "item");
    EXPECT_EQ(linker->other.Get(), &root);
    ASSERT_EQ(linker->many.size(), 2u);
    EXPECT_EQ(linker->many[1]->name, "Item");
    lines.clear();
    // Without a target the lookup starts at the object that fired and goes up: Panel has no
    // Recorder, so the root's answers, not the one on Item below it.
    EXPECT_TRUE(linker->onPress.Invoke(*root.Find("Panel")));
    EXPECT_TRUE(root.SendMessage("Say", "hi"));
    EXPECT_EQ(lines, (std::vector<std::string>{"root:Ping", "root:Say hi"}));
    // The handler knew which object fired it, and only while it ran.
    EXPECT_EQ(root.GetComponent<Recorder>()->sender, "Panel");
    EXPECT_EQ(HandlerBinding::Sender(), nullptr);
}

TEST_F(SceneTest, ABindingWithATargetLooksFromThereAndFailsOnceItIsGone) {
    // Both Root and Item carry a Recorder, so the journal shows which one the binding picked:
    // root:Ping would mean the target was ignored.
    auto prefab = Prefab::Parse(*run, R"({
        "name": "Root", "Recorder": {"tag": "root"},
        "children": [{"name": "Button", "Linker": {"onPress": {"handler": "Recorder.Ping", "target": "@Far/Item"}}},
                     {"name": "Far", "children": [{"name": "Item", "Recorder": {"tag": "item"}}]}]})",
                                "test.prefab");
    GameObject& root = prefab->Instantiate();
    auto* linker = root.Find("Button")->GetComponent<Linker>();
    lines.clear();
    EXPECT_TRUE(linker->onPress.Invoke(*root.Find("Button")));
    EXPECT_EQ(lines, std::vector<std::string>{"item:Ping"}) << "the target's own, not the one above the button";
    EXPECT_EQ(root.Find("Far/Item")->GetComponent<Recorder>()->sender, "Button");
    run->scene.Destroy(root.Find("Far"));
    lines.clear();
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    // With its target gone the binding returns false and logs one error. It does not fall back to
    // the Recorder on Root, or lines would hold root:Ping.
    EXPECT_FALSE(linker->onPress.Invoke(*root.Find("Button")));
    Log::SetSink(nullptr);
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Recorder.Ping"), std::string::npos) << errors[0];
}

TEST_F(SceneTest, ABrokenTemplateIsAnErrorNamingTheFileAndTheSpot) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name": "X", "children": [{"name": "Y")", "bad.prefab: not valid JSON"},
        {R"([1, 2])", "a template is one object"},
        {R"({"Nonesuch": {}})", "at /Nonesuch: unknown class 'Nonesuch'"},
        {R"({"Recorder": {"tga": "x"}})", "at /Recorder/tga: Recorder has no field 'tga'"},
        {R"({"Recorder": {"tag": 5}})", "at /Recorder/tag: expected a text"},
        {R"({"Linker": {"target": "@Missing"}})", "at /Linker/target: no object at '@Missing'"},
        {R"({"Linker": {"target": "@"}})", "has no Recorder"},
        {R"({"Linker": {"onPress": "Recorder.Pong"}})", "Recorder has no handler 'Pong'"},
        {R"({"Linker": {"onPress": {"handler": "Recorder.Ping"}}})", "a handler {\"handler\""},
        {R"({"Linker": {"onPress": {"handler": "Recorder.Ping", "target": "@Nowhere"}}})", "no object at '@Nowhere'"},
        {R"({"children": [{"prefab": "Nowhere/Thing"}]})", "at /children/0/prefab: in the nested template"},
        {R"({"colour": 3})", "at /colour: unknown key 'colour'"},
        {R"({"rect": {"anchor": "middle-ish"}})", "unknown anchor 'middle-ish'"},
        {R"({"children": [{"prefab": "Loop/Self"}]})", "Loop/Self.prefab nests itself"},
    };
    // A template that contains itself, found through an overlay folder of the test's.
    auto folder = std::filesystem::temp_directory_path() / ("nesting-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Loop");
    std::ofstream(folder / "Loop" / "Self.prefab") << R"({"children": [{"prefab": "Loop/Self"}]})";
    run.reset();
    run = std::make_unique<engine::Run>(RunOptions{.registry = &registry, .assets = {.resources = {folder}}});
    for (const Case& test : cases) {
        try {
            // Parsing alone must report these mistakes, with no Instantiate. ADD_FAILURE notes a
            // missing error and lets the remaining cases run.
            Prefab::Parse(*run, test.text, "bad.prefab");
            ADD_FAILURE() << "no error for " << test.text;
        } catch (const TemplateError& error) {
            EXPECT_NE(std::string(error.what()).find(test.expected), std::string::npos)
                << test.text << " gave " << error.what();
        }
    }
    EXPECT_EQ(run->scene.ObjectCount(), 0) << "a failed build leaves nothing in the scene";
    std::filesystem::remove_all(folder);
}

TEST_F(SceneTest, IdleObjectsCostNothingPerFrame) {
    GameObject& root = run->scene.Create("Root");
    // SelfDestroyer overrides no Update, so none of the ten thousand belongs in the update list.
    // The object count is one higher because of the root.
    for (int i = 0; i < 10000; ++i) run->scene.Create("Idle", &root).AddComponent<SelfDestroyer>();
    Frames(2);
    EXPECT_EQ(run->scene.UpdateListSize(), 0);
    EXPECT_EQ(run->scene.ObjectCount(), 10001);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsInTheParent) {
    GameObject& canvas = run->scene.Create("Canvas");
    canvas.SetAnchors({0, 0}, {0, 0});
    canvas.SetSizeDelta({1080, 1920});
    canvas.SetPivot({0, 0});
    GameObject& bar = run->scene.Create("Bar", &canvas);
    // Anchored across the parent's top edge, the bar gets the parent's width plus its size delta:
    // 1080 - 40 = 1040. The pivot at half its width puts x at 540 - 520 = 20. Vertically the pivot
    // is its top, at 1920 - 20 = 1900, so y is 160 lower, at 1740.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-40, 160});
    bar.SetAnchoredPosition({0, -20});
    Rect rect = bar.worldRect();
    EXPECT_FLOAT_EQ(rect.x, 20);
    EXPECT_FLOAT_EQ(rect.width, 1040);
    EXPECT_FLOAT_EQ(rect.y, 1920 - 20 - 160);
    EXPECT_FLOAT_EQ(rect.height, 160);
    canvas.SetSizeDelta({1920, 1080});
    EXPECT_FLOAT_EQ(bar.worldRect().width, 1880) << "a stretched child follows its parent's new size";
    bar.SetOffsetMin({10, bar.offsetMin().y});
    EXPECT_FLOAT_EQ(bar.worldRect().x, 10);
}

}  // namespace

namespace {
TEST_F(SceneTest, ADelegateOfADestroyedComponentIsDropped) {
    GameObject& object = run->scene.Create("Owner");
    auto* recorder = object.AddComponent<Recorder>();
    recorder->tag = "r";
    engine::Delegate<void()> byMethod(recorder, &Recorder::Ping);
    int calls = 0;
    // The component lends the lambda just its lifetime. calls is 1 after the first call, so 10
    // gives 1 + 10 = 11; a lambda still running after the destruction would give 12.
    engine::Delegate<int(int)> byLambda(recorder, [&calls](int x) { return ++calls + x; });
    EXPECT_EQ(byLambda(10), 11);
    byMethod();
    EXPECT_EQ(lines.back(), "r:Ping");
    run->scene.Destroy(&object);
    EXPECT_FALSE(byMethod);
    EXPECT_EQ(byLambda(10), 0) << "dropped: the default value";
    lines.clear();
    byMethod();
    EXPECT_TRUE(lines.empty());
}
}  // namespace

namespace {
/// Takes its parent with it when it goes.
class Clinger : public Component {
public:
    static int destroyed;
    void OnDestroy() override {
        ++destroyed;
        // The parent link still holds while OnDestroy runs. Destroying the parent from here
        // reaches this same object again through the tree, in the middle of its own destruction,
        // and must not run the hook a second time.
        if (object().parent()) Destroy(object().parent());
    }
};
int Clinger::destroyed = 0;

TEST_F(SceneTest, AnOnDestroyThatDestroysWhatIsAboveItRunsOnce) {
    GameObject& parent = run->scene.Create("Parent");
    GameObject& child = run->scene.Create("Child", &parent);
    child.AddComponent<Clinger>();
    Clinger::destroyed = 0;
    run->scene.Destroy(&child);
    EXPECT_EQ(Clinger::destroyed, 1);
    EXPECT_FALSE(parent.IsAlive());
    Frames(1);
    EXPECT_EQ(run->scene.ObjectCount(), 0);
}

TEST_F(SceneTest, AWorkerThatReturnsNothingCanBeAwaited) {
    class Starter : public Component {
    public:
        bool finished = false;
        Sequence Go() {
            co_await run().tasks.Start([] {});
            finished = true;
        }
    };
    auto* starter = run->scene.Create("Starter").AddComponent<Starter>();
    starter->StartSequence(starter->Go());
    // The worker finishes in real time, not frame time, so the number of frames needed is unknown
    // and the loop is bounded instead.
    for (int i = 0; i < 100000 && !starter->finished; ++i) run->Step(1.0 / 60);
    EXPECT_TRUE(starter->finished);
}
}  // namespace

namespace {

class Timers : public Component {
public:
    std::vector<std::string> rang;
    // The text is taken by value so that the coroutine keeps its own copy; a reference could
    // dangle by the time the wait ends.
    Sequence Ring(std::string what, float seconds) {
        co_await Seconds(seconds);
        rang.push_back(what);
    }
    Sequence Nested() {
        co_await Ring("inner", 0.5f);
        rang.push_back("outer");
    }
};

TEST_F(SceneTest, ANamedSequenceStopsByNameWithWhatItAwaitsAndTheOthersGoOn) {
    auto* timers = run->scene.Create("Timers").AddComponent<Timers>();
    timers->StartSequence("reset", timers->Ring("reset", 0.9f));
    timers->StartSequence("nested", timers->Nested());
    timers->StartSequence(timers->Ring("plain", 0.9f));
    Frames(30);
    EXPECT_TRUE(timers->IsSequenceRunning("reset"));
    timers->StopSequence("reset");
    // Has to stop the Ring that Nested awaits as well, or inner would turn up in rang.
    timers->StopSequence("nested");
    EXPECT_FALSE(timers->IsSequenceRunning("reset"));
    // Reuses the name freed by the stop. Due 0.1 seconds after frame 30, it rings near frame 36,
    // ahead of plain at 0.9 seconds, near frame 54.
    timers->StartSequence("reset", timers->Ring("reset again", 0.1f));
    Frames(60);
    EXPECT_EQ(timers->rang, (std::vector<std::string>{"reset again", "plain"}));
    EXPECT_EQ(run->scheduler.WaitCount(), 0);
}

TEST_F(SceneTest, FindObjectOfTypeSkipsInactiveObjectsUnlessAsked) {
    GameObject& hidden = run->scene.Create("Hidden");
    auto* first = hidden.AddComponent<Timers>();
    hidden.SetActive(false);
    auto* shown = run->scene.Create("Shown").AddComponent<Timers>();
    EXPECT_EQ(run->scene.FindObjectOfType<Timers>(), shown);
    // Two objects qualify once inactive ones count; the one created first is returned.
    EXPECT_EQ(run->scene.FindObjectOfType<Timers>(true), first);
    EXPECT_EQ(run->scene.FindObjectOfType<Linker>(), nullptr);
}

}  // namespace
