/*
 * Runs the whole app without a window and lets a test or tool press, wait and look. The
 * constructor fills the class registry and settles the data folder, then Start builds the host,
 * puts a recording side in place of Android, loads the app's files and boots the scene. After
 * that, time moves only through Frame: input methods hand an event to the host and step it, while
 * Find, Texts, Prefs and Stats read the state without stepping. Restart replaces the host and the
 * recording side but keeps the registry, the options and the data folder.
 */
#include "support/app_run.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include "app/core/app_files.h"
#include "app/core/fatal_error.h"
#include "engine/animation/tween.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/events.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/native/native.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/storage/image_io.h"
#include "engine/storage/preferences.h"
#include "host/desktop_side.h"
#include "main/classes.h"

namespace ladder::testing {

namespace {
// Two minutes of app time at 60 frames a second, 7200 frames; with the 1 ms breath that is at
// least 7.2 seconds of real time before Settle gives up.
constexpr int kSettleFrames = 60 * 120;
constexpr std::chrono::milliseconds kSettleBreath{1};

// mkdtemp writes the unique name over the X's in place, so the pattern must be a writable string.
// The caller owns the folder and has to remove it.
std::filesystem::path NewTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ladder-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

bool Visible(const engine::GameObject& object) {
    return object.IsAlive() && object.activeInHierarchy();
}
}  // namespace

AppRun::AppRun(AppRunOptions options) : options_(std::move(options)) {
    // The new folder is also written back into the options, so that Restart finds the same
    // preferences; ownedData_ records that it is ours to delete.
    if (options_.data.empty()) {
        ownedData_ = NewTemporaryFolder();
        options_.data = ownedData_;
    }
    registry_ = std::make_unique<engine::Registry>();
    RegisterClasses(*registry_);
    // Runs after the app's own classes are registered, so a test's class can build on one of them.
    if (options_.registerMore) options_.registerMore(*registry_);
    Start();
}

AppRun::~AppRun() {
    // The host goes first, so that the app is no longer running when its data folder is deleted.
    host_.reset();
    if (!ownedData_.empty()) {
        // The overload with an error code does not throw for a failed removal, which in a
        // destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(ownedData_, error);
    }
}

void AppRun::Start() {
    host::LaunchOptions launch;
    launch.editions = options_.editions;
    launch.overlays = options_.overlays;
    launch.data = options_.data;
    launch.width = options_.width;
    launch.height = options_.height;
    launch.seed = options_.seed;
    launch.locale = options_.locale;
    launch.verbose = options_.verbose;
    launch.editor = options_.editor;
    launch.rest = options_.arguments;
    launch.loopbackOnly = true;
    launch.silentAudio = true;
    // A stepped run keeps calendar time repeatable: it starts at a fixed date.
    host_ = std::make_unique<host::AppHost>(*registry_, engine::Profile{options_.platform, options_.editor}, launch);
    host_->run().time.calendarStart = std::chrono::system_clock::from_time_t(1767225600);  // 2026-01-01
    run().system<engine::Input>().hasKeyboard = options_.keyboard;
    // Made anew at each start, so calls recorded and handlers added before a Restart are gone
    // after it. Calls with no handler set here are answered by the desktop side.
    android_ = std::make_shared<engine::RecordingSide>(std::make_shared<host::DesktopSide>(run()));
    // A played run never starts a real browser: an opened address is only recorded.
    android_->Handle("url", "open", [](const engine::NativeCall&) { return engine::NativeValue(); });
    // Nor does it touch the machine's clipboard: a copied text is only recorded.
    android_->Handle("clipboard", "set", [](const engine::NativeCall&) { return engine::NativeValue(true); });
    // In place before the files are loaded and the scene boots, so calls made during the start are
    // recorded too.
    run().system<engine::Native>().SetSide(android_);
    // The app's files are read before its scene, as the game does; a fault in them is the caller's to see. The game
    // ships the configuration of its Android build only, so a test that takes another platform's branch goes on
    // without it.
    if (options_.platform == engine::Platform::Android) {
        LoadAppFiles();
    } else {
        try {
            LoadAppFiles();
        } catch (const FatalConfigError& error) {
            // Only a configuration fault is passed over; any other exception still reaches the
            // caller.
            engine::Log::Debug("AppRun: ", error.what());
        }
    }
    // Without a prefab of that name nothing boots and no error is raised: the run goes on with no
    // scene loaded, and Message then throws if there is no root object.
    if (run().assets.FindResource("Scenes/" + options_.scene, {".prefab"})) host_->Boot(options_.scene);
}

void AppRun::Restart() {
    // The old app is ended before the new one is built, so two never work on the same data folder
    // at once. References taken from run() or host() before this are invalid afterwards.
    host_.reset();
    Start();
}

void AppRun::Frame() {
    // The step depends on fps alone and not on how long the frame really took.
    host_->Step(1.0 / options_.fps);
}

void AppRun::Wait(double seconds) {
    // Rounds to the nearest frame: at 60 fps, 4 seconds are 240 frames, and 0.001 seconds rounds
    // to 0 and is raised to 1.
    int frames = std::max(1, static_cast<int>(std::lround(seconds * options_.fps)));
    for (int i = 0; i < frames; ++i) Frame();
}

bool AppRun::Settle() {
    for (int i = 0; i < kSettleFrames; ++i) {
        // Checked before stepping, so a run with nothing in flight does not advance at all.
        if (run().InFlight() == 0) return true;
        Frame();
        // Workers run in real time: give them a moment, or a busy machine steps past a request's stepped time-out
        // before the loopback reply comes in.
        std::this_thread::sleep_for(kSettleBreath);
    }
    // The last frame stepped may have finished the work, so the answer is taken once more.
    return run().InFlight() == 0;
}

// Down, Move and Up all use pointer 0, so they make up one finger's gesture; each steps a frame so
// that the app handles the event before the next one comes.
void AppRun::Down(float x, float y) {
    host_->PointerDown(0, x, y);
    Frame();
}

void AppRun::Move(float x, float y) {
    host_->PointerMove(0, x, y);
    Frame();
}

void AppRun::Up(float x, float y) {
    host_->PointerUp(0, x, y);
    Frame();
}

void AppRun::Key(const std::string& name) {
    // Press and release fall in separate frames, so the app has one frame in which the key is
    // held.
    host_->Key(name, true);
    Frame();
    host_->Key(name, false);
    Frame();
}

// The class may be a base of the one that handles the click: "UICellItemBase.OnItemClick" also
// finds buttons bound to classes derived from it. A malformed binding or an unknown class throws a
// plain runtime_error, not a Miss, because the name is at fault and not the screen.
std::vector<engine::Button*> AppRun::BoundTo(const std::string& binding) {
    auto dot = binding.find('.');
    if (dot == std::string::npos) throw std::runtime_error("click takes Class.Handler");
    std::string className = binding.substr(0, dot), handler = binding.substr(dot + 1);
    const engine::ClassInfo* wanted = run().registry().Find(className);
    if (!wanted) throw std::runtime_error("no class " + className);
    std::vector<engine::Button*> matches;
    run().scene.Walk(
        [&](engine::GameObject& object) {
            auto* button = object.GetComponent<engine::Button>();
            // An empty onClick has to be passed over here, before its class info is followed
            // below.
            if (!button || !button->isActiveAndEnabled() || button->onClick.Empty()) return;
            if (button->onClick.handler == handler && button->onClick.info->IsA(*wanted)) matches.push_back(button);
        },
        false);
    return matches;
}

bool AppRun::Uncovered(engine::Button& button, std::string* cover) {
    engine::GameObject& target = button.object();
    engine::Graphic* hit = run().system<engine::EventSystem>().Raycast(target.worldRect().Center());
    // A hit on a child counts as well, since a label or icon drawn on the button lies above the
    // button's own graphic.
    if (hit && (&hit->object() == &target || hit->object().IsChildOf(&target))) return true;
    // Left untouched when the ray meets nothing, so Click then reports a covered button without
    // naming a cover.
    if (cover && hit) *cover = hit->object().Path();
    return false;
}

void AppRun::Click(const std::string& binding, int index) {
    std::vector<engine::Button*> matches = BoundTo(binding);
    if (index < 0 || index >= static_cast<int>(matches.size())) {
        throw Miss("no visible button bound to " + binding + (index ? " #" + std::to_string(index) : ""));
    }
    engine::Button* button = matches[index];
    std::string cover;
    if (!Uncovered(*button, &cover)) {
        throw Miss(binding + " is covered" + (cover.empty() ? std::string() : " by " + cover));
    }
    // The centre is copied out before the press, because the frames stepped by Down and Up may
    // destroy the button.
    glm::vec2 center = button->object().worldRect().Center();
    Down(center.x, center.y);
    Up(center.x, center.y);
}

std::vector<AppRun::BoundButton> AppRun::Buttons() {
    std::vector<std::string> bindings;
    run().scene.Walk(
        [&](engine::GameObject& object) {
            auto* button = object.GetComponent<engine::Button>();
            if (!button || !button->isActiveAndEnabled() || button->onClick.Empty()) return;
            std::string binding = button->onClick.Text();
            if (std::find(bindings.begin(), bindings.end(), binding) == bindings.end()) bindings.push_back(binding);
        },
        false);
    std::vector<BoundButton> buttons;
    for (const std::string& binding : bindings) {
        // Asks BoundTo again, so that the index counts as it does in Click, covered buttons
        // included: if the first of two is covered, only index 1 is listed.
        std::vector<engine::Button*> matches = BoundTo(binding);
        for (size_t i = 0; i < matches.size(); ++i) {
            if (Uncovered(*matches[i])) buttons.push_back({binding, static_cast<int>(i)});
        }
    }
    return buttons;
}

void AppRun::PassParentGate() {
    // Hidden gates would be found too; of several, the last in tree order is answered.
    nlohmann::json gates = Find("UIParentGate");
    if (gates.empty()) throw Miss("no parental gate is open");
    const nlohmann::json& fields = gates.back()["fields"];
    int product = fields["randomNum0"].get<int>() * fields["randomNum1"].get<int>();
    // The keys stand 1 to 9, then 0.
    for (int digit : {product / 10, product % 10}) Click("UIParentGate.OnClickImageNum", (digit + 9) % 10);
}

void AppRun::Resize(int width, int height) {
    host_->Resize(width, height);
    Frame();
}

void AppRun::Pause() {
    host_->Pause(true);
    Frame();
}

void AppRun::Resume() {
    host_->Pause(false);
    Frame();
}

// Gives one entry for each live component of the class or of a class derived from it, hidden ones
// included, with "active" telling them apart. An unknown class throws, so a misspelt name cannot
// pass for an empty result.
nlohmann::json AppRun::Find(const std::string& className) {
    const engine::ClassInfo* wanted = run().registry().Find(className);
    if (!wanted) throw std::runtime_error("no class " + className);
    nlohmann::json found = nlohmann::json::array();
    run().scene.Walk([&](engine::GameObject& object) {
        for (auto& component : object.components()) {
            if (!component->IsAlive()) continue;
            const engine::ClassInfo* info = run().registry().ClassOf(*component);
            if (!info || !info->IsA(*wanted)) continue;
            glm::vec3 position = object.position();
            engine::Json fields;
            run().registry().WriteFields(*component, fields);
            nlohmann::json entry = {{"object", object.name},
                                    {"active", object.activeInHierarchy()},
                                    {"position", {position.x, position.y, position.z}},
                                    {"fields", nlohmann::json::parse(fields.dump())}};
            // Only objects with a rect get the "rect" entry, so a caller that reads it must look
            // for canvas objects.
            if (object.isRect()) {
                engine::Rect rect = object.worldRect();
                entry["rect"] = {rect.x, rect.y, rect.width, rect.height};
            }
            found.push_back(std::move(entry));
        }
    });
    return found;
}

// A text counts when its object is active, the component is enabled, its colour is not fully
// transparent and it is not empty. Whether it is covered or lies off the screen is not looked at.
std::vector<std::string> AppRun::Texts() {
    std::vector<std::string> texts;
    // The world is drawn first, then the canvases.
    if (auto* world = run().FindSystem<engine::WorldSet>()) {
        for (engine::Component* component : world->renderers) {
            auto* text = dynamic_cast<engine::TextMesh*>(component);
            if (text && text->isActiveAndEnabled() && text->color.a > 0 && !text->text.empty())
                texts.push_back(text->text);
        }
    }
    for (engine::Canvas* canvas : engine::CanvasDrawList::Canvases(run().scene)) {
        canvas->object().Walk(
            [&](engine::GameObject& object) {
                auto* text = object.GetComponent<engine::Text>();
                if (text && Visible(object) && text->enabled() && text->color.a > 0 && !text->text.empty()) {
                    texts.push_back(text->text);
                }
            },
            false);
    }
    return texts;
}

// A copy of the preferences as they are now; later changes show only in a new call.
nlohmann::json AppRun::Prefs() {
    return nlohmann::json::parse(run().prefs().AllAsJson().dump());
}

nlohmann::json AppRun::Stats() {
    return {{"objects", run().scene.ObjectCount()},
            {"tweens", engine::Tweens::Of(run()).Count()},
            {"waits", run().scheduler.WaitCount()},
            {"timeScale", run().time.timeScale},
            {"errors", run().Errors()},
            {"drawCalls", run().EnsureSystem<engine::Graphics>().DrawCalls()}};
}

void AppRun::Message(const std::string& method, const std::string& text) {
    // The message is addressed by the name of the first root object, so there has to be one.
    if (run().scene.roots().empty()) throw std::runtime_error("message: the scene is empty");
    run().system<engine::Native>().Post(run().scene.roots().front()->name, method, text);
    Frame();
}

nlohmann::json AppRun::Calls() {
    nlohmann::json calls = nlohmann::json::array();
    // Taking the calls empties the record, so each call of this method returns only what came
    // since the last.
    for (const engine::NativeCall& call : android_->TakeCalls()) {
        engine::Json entry;
        engine::WriteJson(call, entry);
        // An argument may hold bytes that are not valid UTF-8; they are replaced here, where a
        // plain dump would throw.
        calls.push_back(nlohmann::json::parse(entry.dump(-1, ' ', false, engine::Json::error_handler_t::replace)));
    }
    return calls;
}

std::vector<std::string> AppRun::Overlap(glm::vec3 center, float radius) {
    std::vector<std::string> names;
    // One name for each collider returned, so a name can appear more than once.
    for (engine::Collider* collider : engine::Physics::Of(run()).OverlapSphere(center, radius)) {
        names.push_back(collider->object().name);
    }
    return names;
}

void AppRun::Shot(const std::filesystem::path& file) {
    // Captured and encoded before the file is opened, so a failed capture leaves an existing file
    // as it was.
    engine::Bitmap picture = run().EnsureSystem<engine::Graphics>().Capture();
    if (picture.Empty()) throw std::runtime_error("shot: nothing could be drawn (no GL context)");
    std::vector<uint8_t> png = engine::EncodePng(picture);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    bool written = out && std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // Buffered data may fail to reach the disk only at the close, so its result counts too. fclose
    // stands first in the condition so that the file is closed even after a failed write.
    if (out) written = std::fclose(out) == 0 && written;
    if (!written) throw std::runtime_error("shot: cannot write " + file.string());
}

}  // namespace ladder::testing
