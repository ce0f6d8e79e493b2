/*
 * Checks tweens and tween sequences by stepping a Run by hand and reading the moved objects after
 * chosen spans of time. The fixture adds the Tweens system, a Keeper that owns the tweens, and a
 * Box they act on; Keeper and callbacks write to a shared journal, which turns the order and frame
 * of events into comparable text. Where exact frames matter, steps are sixteenths or quarters of a
 * second, which add up without rounding.
 */
#include "engine/animation/tween.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/tween_sequence.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

using namespace engine;

namespace {

/// Owns tweens and waits, and writes what happens into a journal.
class Keeper : public Component {
public:
    // Not owned, and null until someone sets it; Note must not be called before that. The fixture
    // points its own keeper at the test's journal.
    std::vector<std::string>* journal = nullptr;
    void Note(const std::string& line) { journal->push_back(line); }
    std::string Frame() const { return std::to_string(run().time.frameCount); }
    // A coroutine: it is suspended for the given time, then notes the frame in which it was
    // resumed.
    Sequence Wait(double seconds) {
        co_await Seconds(seconds);
        Note("wait " + Frame());
    }
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        registry.Add<Keeper>("Keeper");
        run = std::make_unique<engine::Run>(RunOptions{.registry = &registry});
        // The static Tweens calls in the tests rely on this system being in the run.
        tweens = &run->AddSystem<Tweens>();
        keeper = run->scene.Create("Keeper").AddComponent<Keeper>();
        keeper->journal = &journal;
        box = &run->scene.Create("Box");
    }
    // Ends the run while the registry and the journal it was given still exist.
    ~TweenTest() override { run.reset(); }
    void Seconds(double seconds, double step) {
        // Sums of steps such as 1/60 can land a hair below the goal and cause one step too many;
        // the small slack prevents that, so 0.6 s is 36 steps.
        for (double t = 0; t < seconds - 1e-9; t += step) run->Step(step);
    }

    Registry registry;
    std::unique_ptr<engine::Run> run;
    Tweens* tweens = nullptr;
    Keeper* keeper = nullptr;
    GameObject* box = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TweenTest, ReachesItsTargetExactlyAtItsEndAndCallsBackOnce) {
    // Numbers like 1.3 and 0.1 have no exact float form, so an end value computed as start plus
    // difference could be off by a rounding step. The exact comparison below would show it.
    const glm::vec3 to{1.3f, -2.7f, 0.1f};
    const glm::vec3 local{-0.4f, 8.1f, 3.3f};
    float value = 0.25f;
    struct Case {
        const char* name;
        std::function<Tween()> make;
        std::function<glm::vec3()> read;
        glm::vec3 expected;
    };
    GameObject& card = run->scene.Create("Card");
    card.MakeRect();
    // The cases share one box and build on each other: "local y" expects the x and z that "local
    // move" left, the punch returns to the scale set before it, and "relative" adds 0.5 to that
    // same x. Their order matters.
    std::vector<Case> cases = {
        {"world move", [&] { return Tweens::Move(*keeper, *box, to, 0.7f); }, [&] { return box->position(); }, to},
        {"local move", [&] { return Tweens::LocalMove(*keeper, *box, local, 0.7f); },
         [&] { return box->localPosition(); }, local},
        {"local y",
         [&] { return Tweens::LocalMoveY(*keeper, *box, 4.5f, 0.7f); },
         [&] { return box->localPosition(); },
         {local.x, 4.5f, local.z}},
        {"scale", [&] { return Tweens::Scale(*keeper, *box, to, 0.7f).SetEase(Ease::OutBack); },
         [&] { return box->localScale(); }, to},
        {"anchored position",
         [&] {
             return Tweens::AnchorMove(*keeper, card, {30.5f, -12.25f}, 0.7f);
         },
         [&] { return glm::vec3(card.rect()->anchoredPosition, 0); },
         {30.5f, -12.25f, 0}},
        {"size",
         [&] {
             // An elastic ease swings past the target on its way, so the final value must be set
             // and not just passed.
             return Tweens::Size(*keeper, card, {333, 77.7f}, 0.7f).SetEase(Ease::OutElastic);
         },
         [&] { return glm::vec3(card.rect()->sizeDelta, 0); },
         {333, 77.7f, 0}},
        {"punch back to the start",
         [&] {
             return Tweens::PunchScale(*keeper, *box, {0.6f, 0.6f, 0.6f}, 0.6f, 10, 0);
         },
         [&] { return box->localScale(); }, to},
        {"getter and setter",
         [&] {
             return Tweens::To(
                 *keeper, [&] { return value; }, [&](float v) { value = v; }, 9.9f, 0.7f);
         },
         [&] { return glm::vec3(value); }, glm::vec3(9.9f)},
        {"relative",
         [&] { return Tweens::LocalMoveX(*keeper, *box, 0.5f, 0.7f).SetRelative(); },
         [&] { return box->localPosition(); },
         {local.x + 0.5f, 4.5f, local.z}},
    };
    for (auto& test : cases) {
        int completions = 0;
        bool movedAway = false;
        glm::vec3 before = test.read();
        Tween tween = test.make().OnComplete([&] { ++completions; }).OnUpdate([&] {
            // The punch ends where it began, so its end value alone would also fit a tween that
            // never moved.
            if (test.read() != before) movedAway = true;
        });
        Seconds(0.6, 1.0 / 60);
        EXPECT_TRUE(tween.IsPlaying()) << test.name;
        EXPECT_TRUE(movedAway) << test.name;
        // Together 66 steps, about 1.1 s, well beyond the longest tween, so a repeated completion
        // would be counted too.
        Seconds(0.5, 1.0 / 60);
        EXPECT_EQ(test.read(), test.expected) << test.name;
        EXPECT_EQ(completions, 1) << test.name;
        EXPECT_FALSE(tween.IsActive()) << test.name;
        EXPECT_EQ(tweens->Count(), 0) << test.name;
    }
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(TweenTest, EndsInTheSameFrameAsAWaitOfTheSameLengthAndFirst) {
    // The last entry mixes uneven steps, used in turn, since tween and wait must also agree when
    // frame times vary.
    std::vector<std::vector<double>> rates = {{1.0 / 30}, {1.0 / 60}, {1.0 / 144}, {0.013, 0.021, 0.008, 0.034}};
    for (float seconds : {0.5f, 0.7f, 1.3f}) {
        for (auto& steps : rates) {
            journal.clear();
            // From the second round on the box already stands at 3; the tween still takes its full
            // time.
            Tweens::MoveX(*keeper, *box, 3, seconds).OnComplete([&] { keeper->Note("tween " + keeper->Frame()); });
            keeper->StartSequence(keeper->Wait(seconds));
            // The step limit keeps a tween or wait that never ends from hanging the test; the size
            // check then fails instead.
            for (size_t i = 0; journal.size() < 2 && i < 10000; ++i) run->Step(steps[i % steps.size()]);
            ASSERT_EQ(journal.size(), 2u);
            EXPECT_EQ(journal[0].substr(0, 6), "tween ") << seconds << "s at " << steps[0];
            // What follows "tween " (six characters) and "wait " (five) is the frame number, so
            // the two are compared as text.
            EXPECT_EQ(journal[0].substr(6), journal[1].substr(5)) << seconds << "s at " << steps[0];
        }
    }
}

TEST_F(TweenTest, PauseStopsAScaledTweenButNotAnUnscaledOne) {
    GameObject& other = run->scene.Create("Other");
    Tween scaled = Tweens::LocalMoveX(*keeper, *box, 1, 1).SetEase(Ease::Linear);
    Tween unscaled = Tweens::LocalMoveX(*keeper, other, 1, 1).SetEase(Ease::Linear).SetUnscaled();
    Seconds(0.25, 0.0625);
    run->time.timeScale = 0;
    // With a time scale of 0 the scaled tween holds at 0.25, while the unscaled one gets one more
    // second and runs out.
    Seconds(1, 0.0625);
    EXPECT_FLOAT_EQ(box->localPosition().x, 0.25f);
    EXPECT_EQ(other.localPosition().x, 1);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_TRUE(scaled.IsPlaying());

    run->time.timeScale = 1;
    scaled.Pause();
    Seconds(0.5, 0.0625);
    EXPECT_FLOAT_EQ(box->localPosition().x, 0.25f) << "a paused tween stays";
    EXPECT_FALSE(scaled.IsPlaying());
    scaled.Play();
    // Continues from 0.25 and adds only the time since Play, which gives 0.75; the time spent
    // paused is not made up.
    Seconds(0.5, 0.0625);
    EXPECT_FLOAT_EQ(box->localPosition().x, 0.75f);
    Seconds(0.25, 0.0625);
    EXPECT_EQ(box->localPosition().x, 1);
}

TEST_F(TweenTest, DestroyingTheTargetOrTheOwnerKillsTheTweenAtOnce) {
    // Who is destroyed: the moved object, the owner's object, only the owning component, an object
    // that is both owner and target, or the component a callback is bound to.
    enum Doom { Target, OwnerObject, OwnerComponent, ObjectOwner, Listener };
    for (Doom doom : {Target, OwnerObject, OwnerComponent, ObjectOwner, Listener}) {
        GameObject& target = run->scene.Create("Target");
        GameObject& ownerObject = run->scene.Create("Owner");
        auto* owner = ownerObject.AddComponent<Keeper>();
        auto* listener = run->scene.Create("Listener").AddComponent<Keeper>();
        bool called = false;
        Tween tween =
            doom == ObjectOwner ? Tweens::Scale(target, target, 2, 0.5f) : Tweens::Scale(*owner, target, 2, 0.5f);
        if (doom == Listener) {
            // Bound to the listener's life: when that goes, the callback is dropped and the tween
            // runs on.
            tween.OnComplete(*listener, [&] { called = true; });
        } else {
            tween.OnComplete([&] { called = true; });
        }
        run->Step(0.1);
        ASSERT_EQ(tweens->Count(), 1);
        if (doom == Target || doom == ObjectOwner) run->scene.Destroy(&target);
        if (doom == OwnerObject) run->scene.Destroy(&ownerObject);
        if (doom == OwnerComponent) run->scene.Destroy(owner);
        if (doom == Listener) run->scene.Destroy(&listener->object());
        if (doom == Listener) {
            EXPECT_EQ(tweens->Count(), 1) << "only its callback goes";
        } else {
            // Counted right after Destroy with no step between, so the tween must end within that
            // call and not at the next update.
            EXPECT_EQ(tweens->Count(), 0) << "at once, case " << doom;
            EXPECT_FALSE(tween.IsActive()) << doom;
        }
        // Twice the tween's length, so a surviving callback would have run by now.
        Seconds(1, 0.1);
        EXPECT_FALSE(called) << doom;
        EXPECT_EQ(tweens->Count(), 0) << doom;
        tween.Kill();  // a dead handle is harmless
        // The scene is emptied between cases, so this test makes its own objects and leaves the
        // fixture's keeper and box alone.
        run->scene.Clear();
    }
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderAndDiesWithThem) {
    // Sixteen frames a second, so that every time below falls on a frame.
    const double step = 0.0625;
    auto stamp = [&](const std::string& what) { journal.push_back(what + " " + keeper->Frame()); };
    GameObject& icon = run->scene.Create("Icon");
    TweenSequence sequence = Tweens::NewSequence(*keeper);
    Tween first = Tweens::LocalMoveX(*keeper, *box, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { stamp("x"); });
    // One loop in seconds: x runs from 0 to 0.5 with the scale joined at its start, a pause lasts
    // to 0.75, the callback fires there, and y runs to 1.25. The inserted delay starts at 0.125
    // and ends at 0.25 without moving the rest. A loop is therefore 20 frames.
    sequence.Append(first)
        .Join(Tweens::Scale(*keeper, icon, 2, 0.25f).OnComplete([&] { stamp("joined"); }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { stamp("callback"); })
        .Append(Tweens::LocalMoveY(*keeper, *box, 1, 0.5f).OnComplete([&] { stamp("y"); }))
        .Insert(0.125f, Tweens::Delay(*keeper, 0.125f).OnComplete([&] { stamp("inserted"); }))
        .SetLoops(2)
        .OnComplete([&] { stamp("done"); });
    EXPECT_EQ(tweens->Count(), 1) << "its parts are not counted";
    Seconds(0.25, step);
    EXPECT_FLOAT_EQ(box->localPosition().x, 0.5f);
    EXPECT_EQ(box->localPosition().y, 0);
    Seconds(1, step);
    // Frames are seconds times 16: 0.25 is frame 4, 0.5 is 8, 0.75 is 12 and 1.25 is 20. "done" is
    // absent because a second loop follows.
    EXPECT_EQ(journal, (std::vector<std::string>{"joined 4", "inserted 4", "x 8", "callback 12", "y 20"}));
    journal.clear();
    // Frame 21 is one step into the second loop: x is at 0.0625 / 0.5 = 0.125, and y has gone back
    // to its start.
    Seconds(0.0625, step);
    EXPECT_FLOAT_EQ(box->localPosition().x, 0.125f) << "the second loop starts again";
    EXPECT_EQ(box->localPosition().y, 0);
    Seconds(1.1875, step);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"joined 24", "inserted 24", "x 28", "callback 32", "y 40", "done 40"}));
    EXPECT_EQ(box->localPosition(), glm::vec3(1, 1, 0));
    EXPECT_EQ(tweens->Count(), 0);

    TweenSequence doomed = Tweens::NewSequence(*keeper);
    Tween part = Tweens::LocalMoveX(*keeper, *box, 5, 1);
    doomed.Append(part).AppendCallback([&] { stamp("never"); });
    run->Step(step);
    doomed.Kill();
    EXPECT_FALSE(part.IsActive()) << "killing the sequence kills its parts";
    EXPECT_EQ(tweens->Count(), 0);
    Seconds(2, step);
    EXPECT_LT(box->localPosition().x, 5);
    // Still the six lines of the second loop: the killed sequence never reached its callback.
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(TweenTest, YoyoLoopsPlayBackAndForth) {
    int completions = 0;
    Tweens::LocalMoveX(*keeper, *box, 1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    std::vector<float> seen;
    for (int i = 0; i < 7; ++i) {
        Seconds(0.5, 0.25);
        seen.push_back(box->localPosition().x);
    }
    // Three one-second loops go up, down and up, so they end at 1 after three seconds; the seventh
    // sample, at 3.5 s, shows that the value stays there.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.5f, 0, 0.5f, 1, 1}));
    EXPECT_EQ(completions, 1);

    // A yoyo sequence plays its parts backwards on the way back, and a restarting one from the start.
    TweenSequence sequence = Tweens::NewSequence(*keeper);
    sequence.Append(Tweens::LocalMoveX(*keeper, *box, 2, 1).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(*keeper, *box, 2, 1).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Seconds(2, 0.25);
    EXPECT_EQ(box->localPosition(), glm::vec3(2, 2, 0));
    // On the way back y goes first, from 2 to 0 in one second; the remaining half second takes x
    // halfway from 2 to 1.
    Seconds(1.5, 0.25);
    EXPECT_FLOAT_EQ(box->localPosition().x, 1.5f);
    EXPECT_EQ(box->localPosition().y, 0);
    Seconds(1, 0.25);
    EXPECT_EQ(box->localPosition(), glm::vec3(1, 0, 0)) << "back at the start values it read";
}

TEST_F(TweenTest, KillingOrCompletingByObjectReachesOnlyItsTweens) {
    GameObject& other = run->scene.Create("Other");
    int completions = 0;
    Tweens::MoveY(*keeper, *box, 4, 1).OnComplete([&] { ++completions; });
    Tweens::Scale(*keeper, *box, 3, 1).SetLoops(-1, LoopType::Yoyo);
    Tween untouched = Tweens::MoveY(*keeper, other, 4, 1);
    run->Step(0.1);
    EXPECT_TRUE(Tweens::IsTweening(*box));
    // Counts the tweens it ended, the move and the scale. The callback has run by the time it
    // returns, as no step follows.
    EXPECT_EQ(Tweens::Complete(*box), 2);
    EXPECT_EQ(box->position().y, 4);
    EXPECT_EQ(box->localScale(), glm::vec3(3)) << "an endless tween ends its loop";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(*box));
    EXPECT_TRUE(untouched.IsPlaying());
    // The move on the other object was left alone until now, so exactly one is killed and none
    // remain.
    EXPECT_EQ(Tweens::Kill(other), 1);
    EXPECT_EQ(tweens->Count(), 0);
}

}  // namespace
