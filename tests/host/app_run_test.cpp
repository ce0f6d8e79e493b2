/*
 * Runs the whole app without a player to check lifetimes, restarts and bad input. Each test writes
 * its scene into a scratch folder, starts an AppRun with that folder as an overlay, advances time
 * with Wait, and then looks at the scene and at Stats. The small components Closer and Asker are
 * registered by name so that scenes can use them, and they act on their own object or after it
 * might have gone. The folder is declared before the app in each test, so it outlives the app that
 * reads from it.
 */
#include "support/app_run.h"

#include <gtest/gtest.h>

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/net/web.h"
#include "engine/render/texture_loader.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/scene/prefab.h"
#include "engine/storage/preferences.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

using engine::ClassBuilder;
using engine::Component;

/// Closes its own panel from a click, then carries on to its last line.
class Closer : public Component {
public:
    int clicks = 0;
    static void Describe(ClassBuilder<Closer>& c) { c.Handler("OnClickClose", &Closer::OnClickClose); }
    void OnClickClose() {
        // Destroying the object that owns this component while its own method is still running is
        // the case under test, so the member write after it must stay last.
        Destroy(&object());
        ++clicks;  // still safe: the memory lives until the end of the frame
    }
};

/// Asks for a page and counts the replies it gets.
class Asker : public Component {
public:
    // Static, so the count can still be read after the component that asked has been destroyed.
    static int replies;
    void Ask(const std::string& url) {
        // Passing this as the owner ties the request to the component. The callback uses this and
        // object(), so it must not run once the owner is destroyed.
        run().system<engine::Web>().Start(this, {.url = url, .onComplete = [this](const engine::HttpResponse&) {
                                                     ++replies;
                                                     object().name = "answered";
                                                 }});
    }
};
int Asker::replies = 0;

void RegisterTestClasses(engine::Registry& registry) {
    registry.Add<Closer>("Closer");
    registry.Add<Asker>("Asker");
}

// The button sits under the panel whose Closer it calls, so a click removes the button, the
// handler and the panel together.
constexpr const char* kPanelScene = R"({
  "name": "Main",
  "children": [{
    "name": "Canvas", "rect": {}, "Canvas": {}, "CanvasScaler": {},
    "children": [{
      "name": "Panel", "rect": {"anchor": "stretch"}, "Closer": {},
      "children": [{"name": "BtnClose", "rect": {"size": [300, 150]}, "Image": {},
                    "Button": {"onClick": "Closer.OnClickClose"}}]
    }]
  }]
})";

AppRunOptions WithScene(const ScratchFolder& folder, const char* scene) {
    // The scene has to be on disk before an AppRun is built from these options, because they carry
    // only the folder's path.
    folder.Write("Resources/Scenes/Main.prefab", scene);
    return AppRunOptions{.overlays = {folder.path()}, .registerMore = RegisterTestClasses};
}

TEST(AppRun, AHandlerThatClosesItsOwnPanelFinishesSafely) {
    ScratchFolder overlay;
    AppRun app(WithScene(overlay, kPanelScene));
    app.Wait(0.1);
    auto* closer = app.run().scene.FindObject("Panel")->GetComponent<Closer>();
    // The Ref is taken while the component lives and turns false once it is destroyed, which the
    // raw pointer could not tell.
    engine::Ref<Closer> handle(closer);
    app.Click("Closer.OnClickClose");
    EXPECT_FALSE(handle);
    EXPECT_EQ(app.run().scene.FindObject("Panel"), nullptr);
    EXPECT_THROW(app.Click("Closer.OnClickClose"), std::runtime_error) << "the button went with its panel";
    app.Wait(0.5);
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(AppRun, ATweenCallbackThatDestroysItsOwnObjectIsSafe) {
    ScratchFolder overlay;
    AppRun app(WithScene(overlay, kPanelScene));
    app.Wait(0.1);
    engine::GameObject* panel = app.run().scene.FindObject("Panel");
    auto* closer = panel->GetComponent<Closer>();
    // This tween ends after 0.3 seconds, inside the 0.5 second wait below, and its callback
    // destroys the object being scaled while the tween is finishing.
    engine::Tweens::Scale(*closer, *panel, glm::vec3(0.5f), 0.3f).OnComplete([closer] { closer->OnClickClose(); });
    // Ten seconds is far longer than the wait, so this tween cannot end by itself. A count of 0
    // afterwards means it was removed along with the button it was scaling.
    engine::Tweens::Scale(*closer, *panel->Find("BtnClose"), glm::vec3(2), 10);
    app.Wait(0.5);
    EXPECT_EQ(app.run().scene.FindObject("Panel"), nullptr);
    EXPECT_EQ(app.Stats()["tweens"], 0) << "the tweens went with their object";
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(AppRun, ARequestThatEndsAfterItsOwnerHasGoneIsDropped) {
    support::LoopbackServer server;
    server.Slow("/slow");
    ScratchFolder overlay;
    AppRun app(WithScene(overlay, R"({"name": "Main"})"));
    // The counter is shared by all Askers in the process, so it starts from zero here.
    Asker::replies = 0;
    engine::GameObject& asker = app.run().scene.Create("Asker");
    asker.AddComponent<Asker>()->Ask(server.Url("/slow"));
    // The second request goes to the same slow page but keeps its owner, which shows that replies
    // do arrive and that only the orphaned one is dropped.
    engine::GameObject& keeper = app.run().scene.Create("Keeper");
    keeper.AddComponent<Asker>()->Ask(server.Url("/slow"));
    app.Wait(0.1);
    // The owner goes before the server is released, so the reply finds it already destroyed.
    app.run().scene.Destroy(&asker);
    server.Release();
    EXPECT_TRUE(app.Settle());
    EXPECT_EQ(Asker::replies, 1) << "only the request whose owner lives is answered";
    EXPECT_EQ(keeper.name, "answered");
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(AppRun, EndingAndStartingAgainLeavesNothingOverAndKeepsPreferences) {
    ScratchFolder overlay;
    AppRun app(WithScene(overlay, kPanelScene));
    app.Wait(0.5);
    // Taken after the same 0.5 seconds as the second reading, so both runs are compared at the
    // same age. Anything left over from the first run would make the numbers differ.
    auto first = app.Stats();
    app.run().prefs().SetInt("KEY_GAME_GOLD", 13);
    app.Restart();
    app.Wait(0.5);
    EXPECT_EQ(app.Stats(), first);
    EXPECT_EQ(app.run().prefs().GetInt("KEY_GAME_GOLD"), 13);
}

TEST(AppRun, AnUnwritableDataFolderIsLoggedAndTheGameGoesOn) {
    ScratchFolder folder;
    // A data folder that cannot exist: its parent is a file.
    std::filesystem::path blocked = folder.Write("not-a-folder", "x") / "data";
    ScratchFolder overlay;
    AppRunOptions options = WithScene(overlay, kPanelScene);
    options.data = blocked;
    AppRun app(options);
    std::vector<std::string> logged;
    // The sink holds a reference to the local list, so it has to be removed before the test
    // returns. That is why it is cleared ahead of the ASSERT below, which can leave early.
    engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
        if (level >= engine::LogLevel::Warning) logged.push_back(line);
    });
    app.run().prefs().SetInt("STR_KEY_LANGUAGE", 6);
    // Flush reports the failure by returning false, and the warning it logs has to mention the
    // data path.
    EXPECT_FALSE(app.run().prefs().Flush());
    engine::Log::SetSink(nullptr);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("data"), std::string::npos) << logged.front();
    app.Wait(2);
    EXPECT_EQ(app.run().prefs().GetInt("STR_KEY_LANGUAGE"), 6) << "the values stay in memory";
    app.Click("Closer.OnClickClose");
}

TEST(AppRun, BrokenFilesAreNamedErrorsAndNoCrash) {
    ScratchFolder overlay;
    const std::string pngHeader = "\x89PNG\r\n\x1a\n";
    // A PNG header that claims 100000 × 100000 pixels, and one cut off after its signature.
    std::string absurd = pngHeader + std::string("\0\0\0\rIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 21);
    overlay.Write("Resources/Broken/huge.png", absurd + std::string(8, '\0'));
    overlay.Write("Resources/Broken/cut.png", pngHeader);
    overlay.Write("Resources/Broken/noise.wav", "RIFF....WAVEnot really");
    overlay.Write("Resources/Broken/cut.prefab", R"({"name": "Cut", "children": [)");
    // The header states a total length of 0x40 = 64 bytes, but the file ends after its 12 header
    // bytes.
    overlay.Write("Resources/Broken/cut.glb", std::string("glTF\x02\0\0\0\x40\0\0\0", 12));
    // Valid JSON whose node points at mesh 7 although no meshes are listed, so the index has to be
    // checked and not just the syntax.
    overlay.Write("Resources/Broken/odd.gltf", R"({"asset": {"version": "2.0"}, "nodes": [{"mesh": 7}]})");
    overlay.Write("Resources/Broken/cut.ogg", "OggS\0\x02not a vorbis stream");
    // A JPEG whose frame header claims 60000 × 60000 pixels.
    overlay.Write("Resources/Broken/huge_jpg.jpg",
                  std::string("\xFF\xD8\xFF\xC0\0\x11\x08\xEA\x60\xEA\x60\x03\x01\x22\0\x02\x11\x01\x03\x11\x01"
                              "\xFF\xDA\0\x0C\x03\x01\0\x02\x11\x03\x11\0\x3F\0\0\0\xFF\xD9",
                              39));
    // This prefab is well formed itself and fails only through the picture it refers to.
    overlay.Write("Resources/Broken/uses_cut_picture.prefab", R"({"rect": {}, "Image": {"sprite": "Broken/cut"}})");
    AppRun app(WithScene(overlay, R"({"name": "Main"})"));
    std::string error;
    EXPECT_EQ(engine::LoadTextureResource(app.run(), "Broken/huge", &error), nullptr);
    EXPECT_NE(error.find("huge.png"), std::string::npos) << error;
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    // Several broken files share the name Broken/cut. The loader called decides which extension is
    // tried, so the error must name cut.png here, cut.glb for the model and cut.ogg for the clip.
    EXPECT_EQ(engine::LoadTextureResource(app.run(), "Broken/cut", &error), nullptr);
    EXPECT_NE(error.find("cut.png"), std::string::npos) << error;
    EXPECT_EQ(engine::LoadAudioClip(app.run(), "Broken/noise", &error), nullptr);
    EXPECT_NE(error.find("noise.wav"), std::string::npos) << error;
    EXPECT_EQ(engine::LoadModel(app.run(), "Broken/cut", &error), nullptr);
    EXPECT_NE(error.find("cut.glb"), std::string::npos) << error;
    EXPECT_EQ(engine::LoadModel(app.run(), "Broken/odd", &error), nullptr);
    EXPECT_NE(error.find("odd.gltf"), std::string::npos) << error;
    EXPECT_EQ(engine::LoadAudioClip(app.run(), "Broken/cut", &error), nullptr);
    EXPECT_NE(error.find("cut.ogg"), std::string::npos) << error;
    EXPECT_EQ(engine::LoadTextureResource(app.run(), "Broken/huge_jpg", &error), nullptr);
    EXPECT_NE(error.find("huge_jpg.jpg"), std::string::npos) << error;
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    for (const char* name : {"Broken/cut", "Broken/uses_cut_picture"}) {
        try {
            engine::Prefab::Load(app.run(), name);
            // Reached only if nothing was thrown. ADD_FAILURE records it and lets the loop go on
            // to the next name.
            ADD_FAILURE() << name << " loaded";
        } catch (const engine::TemplateError& failure) {
            EXPECT_NE(std::string(failure.what()).find(name), std::string::npos) << failure.what();
        }
    }
}

}  // namespace
}  // namespace ladder::testing
