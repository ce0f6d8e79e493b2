#include "engine/native/native.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/native/recording_side.h"
#include "engine/scene/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

using namespace engine;

namespace {

constexpr const char* kUtils = "com.quorvat.common.CommonUtils";

/// Takes the ad messages, as the ad kit does.
class AdListener : public Component {
public:
    std::vector<std::string> heard;
    static void Describe(ClassBuilder<AdListener>& c) {
        c.Message("AdVideoDidFinish", &AdListener::AdVideoDidFinish);
        c.Message("AdVideoDidStart", &AdListener::AdVideoDidStart);
    }
    void AdVideoDidFinish(const std::string& text) { heard.push_back("finish " + text); }
    void AdVideoDidStart(const std::string& text) {
        heard.push_back("start " + text);
        // Posted while messages are delivered: it waits for the next frame.
        run().system<Native>().Post(object().name, "AdVideoDidFinish", text);
    }
};

class NativeTest : public ::testing::Test {
protected:
    NativeTest() {
        registry.Add<AdListener>("AdListener");
        run = std::make_unique<engine::Run>(RunOptions{.registry = &registry});
        native = &run->AddSystem<Native>(*run);
        native->SetSide(side);
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) logged.push_back(line);
        });
    }
    ~NativeTest() override { Log::SetSink(nullptr); }
    bool Logged(const std::string& part) const {
        for (const std::string& line : logged) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    Registry registry;
    std::unique_ptr<engine::Run> run;
    Native* native = nullptr;
    std::shared_ptr<RecordingSide> side = std::make_shared<RecordingSide>();
    std::vector<std::string> logged;
};

TEST_F(NativeTest, ACallReachesTheSideWithItsTypedArgumentsAndReturnsItsResult) {
    NativeObject intent{41, "android.content.Intent"};
    side->Answer(kUtils, "getPackage", "com.quorvat.ladder");
    side->Answer(kUtils, "isPad", false);
    side->Answer("com.quorvat.common.ScreenUtil", "getTopBarHeight", 96);
    side->Answer(kUtils, "getScale", 1.5f);
    side->Answer(kUtils, "getLanguages", std::vector<std::string>{"en", "zh"});
    side->Answer("com.quorvat.common.FileUtil", "ReadAsset", std::vector<uint8_t>{1, 2, 3});
    side->Answer("android.content.Intent", "new", intent);
    side->Answer("android.content.Intent", "ACTION_VIEW", "android.intent.action.VIEW");
    side->Answer("android.content.Intent", "setAction", intent);

    EXPECT_EQ(native->CallStatic<std::string>(kUtils, "getPackage"), "com.quorvat.ladder");
    EXPECT_EQ(native->CallStatic<bool>(kUtils, "isPad"), false);
    EXPECT_EQ(native->CallStatic<int>("com.quorvat.common.ScreenUtil", "getTopBarHeight"), 96);
    EXPECT_EQ(native->CallStatic<float>(kUtils, "getScale"), 1.5f);
    EXPECT_EQ(native->CallStatic<std::vector<std::string>>(kUtils, "getLanguages"),
              (std::vector<std::string>{"en", "zh"}));
    EXPECT_EQ(native->CallStatic<std::vector<uint8_t>>("com.quorvat.common.FileUtil", "ReadAsset", "a.png").size(), 3u);
    NativeObject made = native->New("android.content.Intent");
    EXPECT_EQ(made, intent);
    std::string action = native->GetStatic<std::string>("android.content.Intent", "ACTION_VIEW");
    native->CallMethod<NativeObject>(made, "setAction", action);
    native->Release(made);

    side->Answer("com.quorvat.common.Share", "ShareWeb", NativeValue());
    native->CallStatic("com.quorvat.common.Share", "ShareWeb", "weixin", "https://example.invalid/ladder", true, 3,
                       0.25f, std::vector<std::string>{"a", "b"}, intent);
    const NativeCall& share = side->calls().back();
    EXPECT_EQ(share.className, "com.quorvat.common.Share");
    EXPECT_EQ(share.member, "ShareWeb");
    ASSERT_EQ(share.args.size(), 7u);
    std::vector<NativeType> types;
    for (const NativeValue& arg : share.args) types.push_back(arg.type());
    EXPECT_EQ(types, (std::vector<NativeType>{NativeType::String, NativeType::String, NativeType::Bool, NativeType::Int,
                                              NativeType::Float, NativeType::Strings, NativeType::Object}));
    EXPECT_EQ(share.args[1].AsString(), "https://example.invalid/ladder");
    EXPECT_EQ(share.args[3].AsInt(), 3);
    EXPECT_EQ(share.args[6].AsObject().id, 41u);

    const NativeCall& setAction = side->calls()[side->calls().size() - 2];
    EXPECT_EQ(setAction.kind, NativeCallKind::Method);
    EXPECT_EQ(setAction.className, "android.content.Intent") << "a method call names the object's class";
    EXPECT_EQ(setAction.target, intent);
    EXPECT_EQ(side->released(), std::vector<NativeObject>{intent});

    Json json;
    WriteJson(share, json);
    EXPECT_EQ(json.dump(), R"({"class":"com.quorvat.common.Share","method":"ShareWeb","args":["weixin",)"
                           R"("https://example.invalid/ladder",true,3,0.25,["a","b"],{"object":41,)"
                           R"("class":"android.content.Intent"}]})");
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(NativeTest, AFailedCallIsALoggedErrorAndGivesANeutralValue) {
    side->Answer(kUtils, "getPackage", "com.quorvat.ladder");
    side->Answer(kUtils, "getCachePath", 5);  // a side that answers with the wrong type

    EXPECT_EQ(native->CallStatic<std::string>("com.x.Y", "getPackage"), "");
    EXPECT_TRUE(Logged("unknown class com.x.Y"));
    EXPECT_EQ(native->CallStatic<int>(kUtils, "getVersionCode"), 0);
    EXPECT_TRUE(Logged("unknown method com.quorvat.common.CommonUtils.getVersionCode"));
    EXPECT_EQ(native->CallStatic<std::string>(kUtils, "getCachePath"), "");
    EXPECT_TRUE(Logged("answered int where text was expected"));
    EXPECT_FALSE(native->New("com.x.Y")) << "no object";
    EXPECT_EQ(run->Errors(), 4);
    EXPECT_EQ(side->calls().size(), 4u) << "failed calls are recorded too";

    EXPECT_THROW(native->Invoke({.className = "com.x.Y", .member = "m"}), NativeError) << "for who handles it";
    native->SetSide(nullptr);
    EXPECT_FALSE(native->CallStatic<bool>(kUtils, "getPackage"));
    EXPECT_TRUE(Logged("no Android side"));
}

TEST_F(NativeTest, AUrlsQueryStaysOutOfTheLogAndReachesTheSideWhole) {
    const std::string url = "https://tts.example.org/text2audio?lan=zh&tok=SECRET-TOKEN&tex=cat";
    std::vector<std::string> lines;
    Log::debugEnabled = true;
    Log::SetSink([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
    native->CallStatic("com.x.Y", "Open", url);  // unknown: logged as a failure too
    side->Answer("com.quorvat.common.MediaPlayer", "Open", NativeValue());
    native->CallStatic("com.quorvat.common.MediaPlayer", "Open", url);
    Log::debugEnabled = false;
    ASSERT_EQ(side->calls().size(), 2u);
    EXPECT_EQ(side->calls().back().args.at(0).AsString(), url);
    EXPECT_GE(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_EQ(line.find("SECRET-TOKEN"), std::string::npos) << line;

    struct Case {
        NativeValue value;
        const char* shown;
    };
    const Case cases[] = {
        {NativeValue(url), "\"https://tts.example.org/text2audio\""},
        {NativeValue(std::vector<std::string>{"myapp://open#page", "x"}), "[\"myapp://open\", \"x\"]"},
        {NativeValue("what? this is no URL"), "\"what? this is no URL\""},
        {NativeValue("see https://a.org/?q=1"), "\"see https://a.org/?q=1\""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.Text(), c.shown);
}

TEST_F(NativeTest, MessagesFromAnotherThreadArriveOnTheNextFrameByName) {
    auto* root = run->scene.Create("AppSceneRoot").AddComponent<AdListener>();
    auto* other = run->scene.Create("Other").AddComponent<AdListener>();
    run->scene.Create("Plain");
    GameObject& hidden = run->scene.Create("Hidden");
    auto* hiddenListener = hidden.AddComponent<AdListener>();
    hidden.SetActive(false);

    std::thread worker([&] {
        native->Post("AppSceneRoot", "AdVideoDidFinish", "admob");
        native->Post("AppSceneRoot", "AdVideoDidFinish", "admob");
        native->Post("Missing", "AdVideoDidFinish", "admob");
        native->Post("Plain", "AdVideoDidFinish", "admob");
        native->Post("Hidden", "AdVideoDidFinish", "admob");
        native->Post("AppSceneRoot", "AdVideoDidStart", "again");
    });
    worker.join();
    EXPECT_TRUE(root->heard.empty()) << "nothing before the frame";
    EXPECT_EQ(run->InFlight(), 6) << "waiting messages count as in flight";

    run->Step(1.0 / 60);
    EXPECT_EQ(root->heard, (std::vector<std::string>{"finish admob", "finish admob", "start again"}));
    EXPECT_TRUE(other->heard.empty());
    EXPECT_TRUE(hiddenListener->heard.empty());
    EXPECT_TRUE(Logged("AdVideoDidFinish for 'Missing': no active object of that name"));
    EXPECT_TRUE(Logged("AdVideoDidFinish for 'Plain': no component takes it"));
    EXPECT_TRUE(Logged("'Hidden': no active object"));
    EXPECT_EQ(run->Errors(), 0) << "a message nobody takes is a warning";

    run->Step(1.0 / 60);
    EXPECT_EQ(root->heard.back(), "finish again") << "posted by a handler, delivered a frame later";
    EXPECT_EQ(run->InFlight(), 0);
}

TEST_F(NativeTest, HostileTextsPassThroughUnharmed) {
    auto* root = run->scene.Create("AppSceneRoot").AddComponent<AdListener>();
    side->Handle(kUtils, "echo", [](const NativeCall& call) { return call.args.at(0); });
    const std::string texts[] = {
        std::string(1 << 20, 'x'),
        "\xff\xfe\xc3 invalid UTF-8",
        R"(quotes " ' \" \\ and {"json": true})",
        std::string("a\0b", 3),
        "line\nbreak\r\ttab",
        "中文 😀",
        "",
    };
    for (const std::string& text : texts) native->Post("AppSceneRoot", "AdVideoDidFinish", text);
    run->Step(1.0 / 60);
    ASSERT_EQ(root->heard.size(), std::size(texts));
    for (size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_TRUE(root->heard[i] == "finish " + texts[i]) << "text " << i;
        EXPECT_TRUE(native->CallStatic<std::string>(kUtils, "echo", texts[i]) == texts[i]) << "text " << i;
    }
    EXPECT_EQ(run->Errors(), 0);
}

}  // namespace
