/*
 * Chooses a page and then moves the content until that page's middle meets the viewport's.
 * ScrollRect handles the drag itself and measures its speed; the release picks a target page, and
 * LateUpdate then steps the glide in place of the base class's own movement. The chosen page, the
 * glide flag and the glide speed carry the state between these calls. Page distances are measured
 * from the current layout, so the layout is refreshed before the content is moved to a page.
 */
#include "engine/canvas/page_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/run.h"
#include "engine/scene/smooth_damp.h"

namespace engine {

namespace {
/// Closer than this to its page, in viewport units, a glide is over.
constexpr float kArrived = 0.5f;
}  // namespace

void PageScrollView::Describe(ClassBuilder<PageScrollView>& c) {
    c.Base<ScrollRect>();
    c.Field("flickSpeed", &PageScrollView::flickSpeed);
    c.Field("snapTime", &PageScrollView::snapTime);
    c.Field("startingPage", &PageScrollView::startingPage);
    c.Field("onPageChanged", &PageScrollView::onPageChanged);
}

void PageScrollView::Awake() {
    horizontal = true;
    vertical = false;
    // Pages glide to rest instead of coasting.
    inertia = false;
}

void PageScrollView::Start() {
    int count = pageCount();
    if (count == 0) return;
    currentPage_ = std::clamp(startingPage, 0, count - 1);
    RefreshContentLayout();
    UpdateBounds();
    SetContentAnchoredPosition(content->rect()->anchoredPosition + glm::vec2(ShiftToPage(currentPage_), 0));
}

// Counts down over the same children that pageCount counts, so an index below pageCount() finds a
// page. An inactive child takes no index, so hiding one renumbers the pages after it.
GameObject* PageScrollView::Page(int index) const {
    GameObject* target = content.Get();
    if (!target || index < 0) return nullptr;
    for (auto& child : target->children()) {
        if (!child->IsAlive() || !child->activeSelf() || !child->isRect()) continue;
        if (index-- == 0) return child.get();
    }
    return nullptr;
}

int PageScrollView::pageCount() const {
    GameObject* target = content.Get();
    if (!target) return 0;
    int count = 0;
    for (auto& child : target->children()) count += child->IsAlive() && child->activeSelf() && child->isRect();
    return count;
}

float PageScrollView::PageOffset(int page) const {
    GameObject* pageObject = Page(page);
    if (!pageObject) return 0;
    GameObject& view = viewRect();
    glm::vec2 middle = pageObject->worldRect().Center();
    float pageMiddle = view.InverseTransformPoint({middle, 0}).x;
    return viewBounds().Center().x - pageMiddle;
}

// With a viewport from -150 to 150 and three pages 200 wide starting at -150, page 0 has its
// middle at -50 and asks for a shift of 50. That would open a gap of 50 at the left, so
// CalculateOffset gives -50 and the result is 0.
float PageScrollView::ShiftToPage(int page) {
    float shift = PageOffset(page);
    UpdateBounds();
    return shift + CalculateOffset({shift, 0}).x;
}

// On a tie the lower page wins, and with no pages the result is 0, so callers check the count
// themselves.
int PageScrollView::NearestPage() const {
    int count = pageCount(), nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int page = 0; page < count; ++page) {
        float distance = std::abs(PageOffset(page));
        if (distance < best) best = distance, nearest = page;
    }
    return nearest;
}

void PageScrollView::SetPage(int page) {
    if (page == currentPage_) return;
    currentPage_ = page;
    onPageChanged.Invoke(*this, page);
}

bool PageScrollView::ChangePage(int page, bool animated) {
    if (page < 0 || page >= pageCount() || !content) return false;
    Ref<PageScrollView> self(this);
    SetPage(page);
    // A listener of onPageChanged may have destroyed this view or its content, so both are checked
    // again before use.
    if (!self || !content) return true;
    StopMovement();
    if (animated) {
        gliding_ = true;
        glideSpeed_ = 0;
        return true;
    }
    gliding_ = false;
    RefreshContentLayout();
    SetContentAnchoredPosition(content->rect()->anchoredPosition + glm::vec2(ShiftToPage(page), 0));
    return true;
}

void PageScrollView::OnBeginDrag(PointerEventData& event) {
    gliding_ = false;
    dragStartPage_ = currentPage_;
    ScrollRect::OnBeginDrag(event);
}

void PageScrollView::OnEndDrag(PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    int count = pageCount();
    if (count == 0) return;
    int target = NearestPage();
    // A fast flick goes at least one page on from where the drag began, the way it was thrown.
    float speed = velocity.x;
    // Content thrown left has a negative speed and goes to a higher page. A drag from page 1
    // released at -600 while page 1 is still nearest goes to page 2; if page 2 is already nearest,
    // it stays the target.
    if (speed < -flickSpeed && target <= dragStartPage_) target = dragStartPage_ + 1;
    if (speed > flickSpeed && target >= dragStartPage_) target = dragStartPage_ - 1;
    target = std::clamp(target, 0, count - 1);
    glideSpeed_ = speed;
    StopMovement();
    gliding_ = true;
    // Listeners run last, when the glide is already set up, so a ChangePage call from one of them
    // is not overwritten here.
    SetPage(target);
}

void PageScrollView::OnScroll(PointerEventData& event) {
    glm::vec2 delta = event.scrollDelta;
    float turn = std::abs(delta.x) > std::abs(delta.y) ? delta.x : -delta.y;
    if (turn > 0) NextPage();
    if (turn < 0) PreviousPage();
}

void PageScrollView::Glide(float deltaTime) {
    float shift = ShiftToPage(currentPage_);
    float x = content->rect()->anchoredPosition.x;
    float target = x + shift;
    // The target is worked out afresh on each step, so a layout that changes during the glide is
    // followed.
    float next = engine::SmoothDamp(x, target, glideSpeed_, snapTime, deltaTime);
    if (std::abs(target - next) < kArrived) {
        next = target;
        gliding_ = false;
        glideSpeed_ = 0;
    }
    SetContentAnchoredPosition({next, content->rect()->anchoredPosition.y});
}

void PageScrollView::LateUpdate() {
    if (!gliding_ || dragging() || !content) {
        ScrollRect::LateUpdate();
        return;
    }
    RefreshContentLayout();
    float deltaTime = run().time.unscaledDeltaTime;
    if (deltaTime > 0) Glide(deltaTime);
    // The base LateUpdate is skipped during a glide, so the movement has to be reported from here.
    NoteChanges();
}

}  // namespace engine
