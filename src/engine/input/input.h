#pragma once
/// The input of this frame: the pointer, touches, keys and typed text. The host feeds it from the window's events
/// between frames; game code reads it during the frame. It does not read any device itself, does not hit-test the
/// interface (the canvas's event system does, and marks the presses it takes) and keeps no history beyond one frame.
///
///     Input& input = run.AddSystem<Input>(run);
///     // the host, between two steps
///     input.PressMouse(0, {540, 300});
///     run.Step(1.0 / 60);
///
///     // a component, in Update
///     Input& input = run().system<Input>();
///     if (input.GetPointerDown() && !input.IsPressConsumed()) touchPos = input.pointerPosition();
///     if (input.GetKeyUp("escape")) OnClickBtnBack();
///
/// Positions are screen pixels from the bottom left. The pointer is the mouse's buttons, or the first finger on a
/// touch screen: a finger presses and moves pointer button 0. The mouse's left button in turn shows up as the touch
/// with finger id 0, so code that reads touches and code that reads the pointer see the same press. A host feeds
/// either a device's touches or its mouse, never both for the same press.
///
/// Events fed between two steps belong to the second one. Edges (down, up, began, ended, typed text, scrolling) last
/// exactly that frame, whoever reads them and in whatever order the systems run. A press and release that both come
/// between two frames still report down and up in that frame; the touch then begins in that frame and ends in the
/// next, since a touch has one phase a frame.
///
/// Inside a System, name the class `engine::Input`: there the plain name is System's input stage.
///
/// Keys go by lower-case names: "space", "escape", "return", "backspace", "tab", "left", "right", "up", "down",
/// letters "a".."z", digits "0".."9". The host translates its key codes to these names.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/run.h"

namespace engine {

/// Something drawn over the whole app, such as a host's stand-in for a full-screen ad, that takes keys before
/// anything in the scene sees them: the back key then closes the overlay and nothing under it.
class KeyOverlay {
public:
    virtual ~KeyOverlay() = default;
    /// Whether it takes this key's press now; it then takes the release too.
    virtual bool TakesKey(std::string_view name) const = 0;
    /// The release of a key whose press it took.
    virtual void OnOverlayKeyUp(std::string_view name) = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0, 0};
    /// How far the finger moved since the last frame.
    glm::vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

class Input : public System {
public:
    explicit Input(Run& run) : run_(run) {}

    /// The pointer id of the mouse (and of the finger that moves the pointer) in `ConsumePress`/`IsPressConsumed`.
    static constexpr int kPointer = -1;
    /// The finger id under which the mouse's left button appears as a touch.
    static constexpr int kMouseFinger = 0;
    static constexpr int kButtonCount = 3;

    /// The device has a keyboard and a mouse, so a screen may show its keys: a desktop window says so; a phone, and a
    /// run with no window, do not.
    bool hasKeyboard = false;

    // Fed by the host between frames.

    /// Ends the edges of the frame before, so that what follows belongs to the next step. Every feeding call does
    /// this by itself; a host may call it first to say so. Calling it again before the step drops nothing.
    void BeginFrame();
    void MoveMouse(glm::vec2 position);
    /// Buttons: 0 left, 1 right, 2 middle; others are ignored.
    void PressMouse(int button, glm::vec2 position);
    void ReleaseMouse(int button, glm::vec2 position);
    void ScrollMouse(glm::vec2 delta);
    void BeginTouch(int fingerId, glm::vec2 position);
    void MoveTouch(int fingerId, glm::vec2 position);
    void EndTouch(int fingerId, glm::vec2 position);
    void CancelTouch(int fingerId);
    /// A key went down; a repeat of a key already held is no new press.
    void PressKey(std::string_view name);
    void ReleaseKey(std::string_view name);
    /// Text typed, in UTF-8, as the window reports it (after the keyboard layout and input method).
    void TypeText(std::string_view text);
    /// Lets go of every key, button and finger, as when the window loses the focus, so that nothing stays held.
    void ReleaseAll();

    /// Puts an overlay on top of those already there. It counts while `owner` lives and is active and enabled.
    void AddKeyOverlay(Component& owner, KeyOverlay& overlay);
    /// The host offers every key event here before feeding it, and drops it on true. The topmost overlay that
    /// takes the key gets its press and its release; a press made before any overlay took it belongs, with its
    /// release, to the scene.
    bool OfferKeyToOverlays(std::string_view name, bool down);

    // Read by the game during the frame.

    glm::vec2 pointerPosition() const { return pointer_; }
    /// The button went down this frame.
    bool GetPointerDown(int button = 0) const;
    /// The button is held at the end of the events of this frame.
    bool GetPointer(int button = 0) const;
    /// The button came up this frame.
    bool GetPointerUp(int button = 0) const;
    /// The mouse wheel this frame: y up is away from the user.
    glm::vec2 scrollDelta() const {
        Sync();
        return scroll_;
    }

    /// The touches in the order they began, including those that ended this frame.
    int touchCount() const {
        Sync();
        return static_cast<int>(touches_.size());
    }
    const Touch& GetTouch(int index) const {
        Sync();
        return touches_.at(index).touch;
    }
    /// The touch of that finger in this frame, or nullptr.
    const Touch* FindTouch(int fingerId) const;

    bool GetKeyDown(std::string_view name) const;
    bool GetKey(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool anyKeyDown() const {
        Sync();
        return !keysDown_.empty();
    }
    /// The text typed this frame.
    const std::string& inputString() const {
        Sync();
        return text_;
    }

    /// Marks the current press of a pointer (`kPointer`, or a finger id) as taken by the interface. The mark holds
    /// until that pointer's next press, and reaches the other side of the mouse/finger mirror.
    void ConsumePress(int pointerId = kPointer);
    /// Whether the current or last press of that pointer went to the interface.
    bool IsPressConsumed(int pointerId = kPointer) const;

private:
    struct Button {
        bool held = false, down = false, up = false;
    };
    struct TouchState {
        Touch touch;
        glm::vec2 frameStart{0, 0};
        std::optional<TouchPhase> endNextFrame;  // it began and ended between the same two frames
        bool consumed = false;
    };

    void Feed();
    /// Before a read: when the run has stepped past the frame of the edges held, they end.
    void Sync() const;
    void EndEdges();
    TouchState* Live(int fingerId);
    const TouchState* Latest(int fingerId) const;
    TouchState* Latest(int fingerId) { return const_cast<TouchState*>(std::as_const(*this).Latest(fingerId)); }
    void Follow(TouchState& state, glm::vec2 position);
    void StartTouch(int fingerId, glm::vec2 position);
    void StopTouch(int fingerId, glm::vec2 position, TouchPhase phase);
    void PointerPress(int button, glm::vec2 position);
    void PointerRelease(int button, glm::vec2 position);
    static bool Valid(int button) { return button >= 0 && button < kButtonCount; }
    static std::string KeyName(std::string_view name);

    Run& run_;
    int64_t frame_ = 0;  // the frame whose edges are held
    glm::vec2 pointer_{0, 0};
    Button buttons_[kButtonCount];
    bool pointerConsumed_ = false;
    std::optional<int> pointerFinger_;  // the finger that drives the pointer now
    std::optional<int> linkedFinger_;   // the finger of the pointer's current or last press, for the consumed mark
    bool mouseTouch_ = false;           // the left button shows as touch kMouseFinger
    glm::vec2 scroll_{0, 0};
    std::vector<TouchState> touches_;
    std::set<std::string, std::less<>> keysHeld_, keysDown_, keysUp_;
    std::string text_;
    struct Overlay {
        Ref<Component> owner;
        KeyOverlay* overlay = nullptr;
    };
    std::vector<Overlay> overlays_;
    /// The keys whose press an overlay took, and which overlay.
    std::vector<std::pair<std::string, Overlay>> overlayKeys_;
};

}  // namespace engine
