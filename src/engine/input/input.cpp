/*
 * Collects the host's events into per-frame state that game code then reads. Feeding calls first
 * go through BeginFrame, which stamps the state with the coming frame, and readers of edges go
 * through Sync, which clears edges left from an earlier one. Touches and pointer button 0 mirror
 * each other: `pointerFinger_` and `mouseTouch_` say which side drives the press now, and
 * `linkedFinger_` ties the consumed marks of both sides together. Keys taken by overlays are
 * tracked apart from the held keys.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

namespace engine {

void Input::BeginFrame() {
    // Events belong to the step still to come. With frameCount at 7, the first event ends the old
    // edges and sets `frame_` to 8; later events before that step return early and so add to the
    // same edges.
    int64_t next = run_.time.frameCount + 1;
    if (frame_ == next) return;
    EndEdges();
    frame_ = next;
}

void Input::Feed() {
    BeginFrame();
}

void Input::Sync() const {
    // Reads are const, but the frame may have moved on since the last event: the edges it held end now. The input
    // lives on the main thread, so this lazy step is safe.
    if (frame_ >= run_.time.frameCount) return;
    auto& self = const_cast<Input&>(*this);
    self.EndEdges();
    self.frame_ = run_.time.frameCount;
}

// Clears what lasts one frame; held buttons, held keys and the pointer's position stay.
void Input::EndEdges() {
    for (Button& button : buttons_) button.down = button.up = false;
    scroll_ = {0, 0};
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
    // Finished touches go before the deferred ends are applied below. In the other order, a touch
    // that began and ended between two frames would be erased before anyone could read its Ended
    // phase.
    std::erase_if(touches_, [](const TouchState& state) {
        return state.touch.phase == TouchPhase::Ended || state.touch.phase == TouchPhase::Canceled;
    });
    for (TouchState& state : touches_) {
        state.touch.phase = state.endNextFrame.value_or(TouchPhase::Stationary);
        state.endNextFrame.reset();
        state.touch.deltaPosition = {0, 0};
        state.frameStart = state.touch.position;
    }
}

// The pointer.

void Input::PointerPress(int button, glm::vec2 position) {
    pointer_ = position;
    Button& state = buttons_[button];
    // Pressing a held button moves the pointer but raises no second down edge and keeps the
    // consumed mark.
    if (state.held) return;
    state.held = state.down = true;
    // Only a new press clears the mark and the link, so both outlast the release and can still be
    // read in the frame of the up edge. Callers set `linkedFinger_` after this call, or it would
    // be lost here.
    if (button == 0) {
        pointerConsumed_ = false;
        linkedFinger_.reset();
    }
}

void Input::PointerRelease(int button, glm::vec2 position) {
    pointer_ = position;
    Button& state = buttons_[button];
    if (!state.held) return;
    state.held = false;
    state.up = true;
}

void Input::MoveMouse(glm::vec2 position) {
    Feed();
    pointer_ = position;
    if (mouseTouch_) {
        if (TouchState* state = Live(kMouseFinger)) Follow(*state, position);
    }
}

void Input::PressMouse(int button, glm::vec2 position) {
    Feed();
    if (!Valid(button)) return;
    // Must be read before PointerPress, which sets `held`.
    bool wasHeld = buttons_[button].held;
    PointerPress(button, position);
    // The mirrored touch starts only when no finger drives the pointer and finger id 0 is free, so
    // a real touch with that id is not duplicated.
    if (button == 0 && !wasHeld && !pointerFinger_ && !Live(kMouseFinger)) {
        StartTouch(kMouseFinger, position);
        mouseTouch_ = true;
        linkedFinger_ = kMouseFinger;
    }
}

void Input::ReleaseMouse(int button, glm::vec2 position) {
    Feed();
    if (!Valid(button)) return;
    PointerRelease(button, position);
    if (button == 0 && mouseTouch_) {
        StopTouch(kMouseFinger, position, TouchPhase::Ended);
        mouseTouch_ = false;
    }
}

void Input::ScrollMouse(glm::vec2 delta) {
    Feed();
    scroll_ += delta;
}

// Touches.

Input::TouchState* Input::Live(int fingerId) {
    for (TouchState& state : touches_) {
        bool over =
            state.endNextFrame || state.touch.phase == TouchPhase::Ended || state.touch.phase == TouchPhase::Canceled;
        if (state.touch.fingerId == fingerId && !over) return &state;
    }
    return nullptr;
}

// Searches from the newest entry, because a finger lifted and put down again between two frames
// has two: the ended one and the new one. Unlike Live, it also finds touches that are over.
const Input::TouchState* Input::Latest(int fingerId) const {
    for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
        if (it->touch.fingerId == fingerId) return &*it;
    }
    return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
    Sync();
    const TouchState* state = Latest(fingerId);
    return state ? &state->touch : nullptr;
}

void Input::Follow(TouchState& state, glm::vec2 position) {
    state.touch.position = position;
    // Measured from the frame's start and not from the last event: moves from 100 to 110 and then
    // 105 give a delta of 5.
    state.touch.deltaPosition = position - state.frameStart;
    // A touch keeps its first phase for the frame in which it began.
    if (state.touch.phase != TouchPhase::Began) state.touch.phase = TouchPhase::Moved;
}

void Input::StartTouch(int fingerId, glm::vec2 position) {
    if (linkedFinger_ == fingerId) linkedFinger_.reset();  // a new press of that finger, not the pointer's
    TouchState state;
    state.touch.fingerId = fingerId;
    state.touch.position = state.frameStart = position;
    touches_.push_back(state);
}

void Input::StopTouch(int fingerId, glm::vec2 position, TouchPhase phase) {
    TouchState* state = Live(fingerId);
    if (!state) return;
    state->touch.position = position;
    state->touch.deltaPosition = position - state->frameStart;
    // A touch has one phase a frame, so one that is still Began keeps it and its end waits in
    // `endNextFrame` for EndEdges. From then on Live no longer finds it, and the finger may start
    // a new touch.
    if (state->touch.phase == TouchPhase::Began) {
        state->endNextFrame = phase;
    } else {
        state->touch.phase = phase;
    }
}

void Input::BeginTouch(int fingerId, glm::vec2 position) {
    Feed();
    if (TouchState* state = Live(fingerId)) {
        Follow(*state, position);
        return;
    }
    StartTouch(fingerId, position);
    // A finger takes the pointer only at its own start and only if button 0 is free. A second
    // finger therefore stays a plain touch, even after the first one lifts.
    if (!pointerFinger_ && !buttons_[0].held) {
        PointerPress(0, position);
        pointerFinger_ = linkedFinger_ = fingerId;
    }
}

void Input::MoveTouch(int fingerId, glm::vec2 position) {
    Feed();
    TouchState* state = Live(fingerId);
    if (!state) return;
    Follow(*state, position);
    if (pointerFinger_ == fingerId) pointer_ = position;
}

void Input::EndTouch(int fingerId, glm::vec2 position) {
    Feed();
    if (!Live(fingerId)) return;
    StopTouch(fingerId, position, TouchPhase::Ended);
    if (pointerFinger_ == fingerId) {
        PointerRelease(0, position);
        pointerFinger_.reset();
    }
}

void Input::CancelTouch(int fingerId) {
    Feed();
    TouchState* state = Live(fingerId);
    if (!state) return;
    // A cancel brings no position, so the last known one is used. The pointer has no cancelled
    // state and reports an ordinary up edge.
    glm::vec2 position = state->touch.position;
    StopTouch(fingerId, position, TouchPhase::Canceled);
    if (pointerFinger_ == fingerId) {
        PointerRelease(0, position);
        pointerFinger_.reset();
    }
}

// Keys and text.

std::string Input::KeyName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void Input::PressKey(std::string_view name) {
    Feed();
    std::string key = KeyName(name);
    // insert reports false for a key already held, so repeats raise no edge. The release does not
    // remove the down edge, so a quick tap shows both in one frame.
    if (keysHeld_.insert(key).second) keysDown_.insert(key);
}

void Input::ReleaseKey(std::string_view name) {
    Feed();
    std::string key = KeyName(name);
    if (keysHeld_.erase(key)) keysUp_.insert(key);
}

void Input::AddKeyOverlay(Component& owner, KeyOverlay& overlay) {
    // The overlay is a raw pointer, used only after its owner is found alive; entries with dead
    // owners are dropped here.
    std::erase_if(overlays_, [](const Overlay& o) { return !o.owner; });
    overlays_.push_back({Ref<Component>(&owner), &overlay});
}

bool Input::OfferKeyToOverlays(std::string_view name, bool down) {
    std::string key = KeyName(name);
    auto claim = std::find_if(overlayKeys_.begin(), overlayKeys_.end(), [&](const auto& k) { return k.first == key; });
    if (!down) {
        if (claim == overlayKeys_.end()) return false;
        // Copied and erased before the callback, since erasing invalidates `claim` and the
        // callback may offer keys again. The release is reported as taken even if the owner has
        // died, so the scene gets no release for a press it never saw.
        Overlay taker = claim->second;
        overlayKeys_.erase(claim);
        if (taker.owner) taker.overlay->OnOverlayKeyUp(key);
        return true;
    }
    if (claim != overlayKeys_.end()) return true;  // a repeat of a press already taken
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
        Component* owner = it->owner.Get();
        if (!owner || !owner->isActiveAndEnabled() || !it->overlay->TakesKey(key)) continue;
        overlayKeys_.emplace_back(key, *it);
        return true;
    }
    return false;
}

void Input::TypeText(std::string_view text) {
    Feed();
    text_ += text;
}

void Input::ReleaseAll() {
    Feed();
    std::vector<int> fingers;
    for (const TouchState& state : touches_) {
        // A finger with both an ended and a live entry is listed twice; the second CancelTouch
        // finds nothing live and returns.
        if (Live(state.touch.fingerId)) fingers.push_back(state.touch.fingerId);
    }
    for (int finger : fingers) CancelTouch(finger);
    mouseTouch_ = false;
    // Does nothing for buttons already up, including button 0 if cancelling its finger has just
    // released it.
    for (int button = 0; button < kButtonCount; ++button) PointerRelease(button, pointer_);
    for (const std::string& key : keysHeld_) keysUp_.insert(key);
    keysHeld_.clear();
}

// Reading.

bool Input::GetPointerDown(int button) const {
    Sync();
    // Valid comes first so that an out-of-range button reads as false and never indexes the array.
    return Valid(button) && buttons_[button].down;
}

bool Input::GetPointer(int button) const {
    Sync();
    return Valid(button) && buttons_[button].held;
}

bool Input::GetPointerUp(int button) const {
    Sync();
    return Valid(button) && buttons_[button].up;
}

bool Input::GetKeyDown(std::string_view name) const {
    Sync();
    return keysDown_.contains(KeyName(name));
}

bool Input::GetKey(std::string_view name) const {
    Sync();
    return keysHeld_.contains(KeyName(name));
}

bool Input::GetKeyUp(std::string_view name) const {
    Sync();
    return keysUp_.contains(KeyName(name));
}

void Input::ConsumePress(int pointerId) {
    Sync();
    if (pointerId == kPointer) {
        pointerConsumed_ = true;
        if (linkedFinger_) {
            // Uses Latest because the linked touch may already have ended in this frame.
            if (TouchState* state = Latest(*linkedFinger_)) state->consumed = true;
        }
        return;
    }
    if (TouchState* state = Latest(pointerId)) state->consumed = true;
    if (linkedFinger_ == pointerId) pointerConsumed_ = true;
}

bool Input::IsPressConsumed(int pointerId) const {
    Sync();
    // The pointer's mark is a flag of its own, whereas a finger's mark lives in its touch entry,
    // so a finger without an entry reads as not consumed.
    if (pointerId == kPointer) return pointerConsumed_;
    const TouchState* state = Latest(pointerId);
    return state && state->consumed;
}

}  // namespace engine
