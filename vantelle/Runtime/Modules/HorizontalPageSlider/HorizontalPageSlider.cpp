/*
 * Drags, page steps and indicator presses all end in GoToPage, which alone changes the current
 * page and derives from it the content x to reach; Update then eases the content there, or
 * GoToPage jumps at once. UpdatePagePlacement picks the pages the pool shows from the current
 * page, not from the content's position, so dragging alone never reassigns slots. It returns early
 * while the first page of the window is unchanged, so code that alters the pool sets
 * firstVisiblePageIndex_ to -1 first. Initialize must have succeeded before pages, drags or layout
 * are handled.
 */
#include "vantelle/Runtime/Modules/HorizontalPageSlider/HorizontalPageSlider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine/Time.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/ICustomizableIndicator.h"

namespace Marrowfen::Vantelle::HorizontalPageSlider {

using Platform::Engine::Color;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::UIRect;
using Platform::Engine::Vector2;
namespace Mathf = Platform::Engine::Mathf;

namespace {

// Splits the value into floor and rest, and an exact half goes to the even neighbour: 2.5 gives 2,
// 3.5 gives 4. Because floor rounds downwards, negatives work too: -0.5 has floor -1 and rest 0.5,
// and gives 0.
int RoundHalfToEven(float value) {
    float floor = std::floor(value);
    float rest = value - floor;
    int down = static_cast<int>(floor);
    if (rest < 0.5f)
        return down;
    if (rest > 0.5f)
        return down + 1;
    return down % 2 == 0 ? down : down + 1;
}

// Zero and negative widths fail this test, so a rect that has not been laid out yet never becomes
// the page width.
bool HasWidth(float width) {
    return width > std::numeric_limits<float>::denorm_min();
}

} // namespace

void HorizontalPageSlider::Start() {
    Initialize();
}

void HorizontalPageSlider::Update() {
    if (!isInitialized_) {
        // Only a missing width sets this flag. When Initialize stops for a missing scroll area,
        // content or template before that, no later frame retries it and it has to be called
        // again.
        if (isWaitingForLayout_)
            Initialize();
        return;
    }
    UIRect* content = contentPanel.Get();
    if (content == nullptr)
        return;
    if (UIRect* own = OwnRect()) {
        float width = own->GetRect().width;
        if (HasWidth(width) && !Mathf::Approximately(width, pageWidth_))
            RefreshLayout(width);
    }
    if (!isDragging_ && useAnimation) {
        float x = content->AnchoredPosition().x;
        // Each frame covers a share of the remaining distance: at speed 10 a frame of 0.02 s
        // covers a fifth of it. The clamp makes a frame of 0.1 s or longer land on the target
        // instead of overshooting.
        x += (targetHorizontalPosition_ - x) *
             Mathf::Clamp01(Platform::Engine::Time::unscaledDeltaTime() * pageSwitchSpeed);
        // A share of the rest never quite reaches the target, so the last tenth of a unit is
        // skipped.
        if (std::fabs(x - targetHorizontalPosition_) < 0.1f)
            x = targetHorizontalPosition_;
        SetContentX(x);
        UpdatePagePlacement();
    }
}

void HorizontalPageSlider::Initialize() {
    if (isInitialized_)
        return;
    if (scrollRect.IsMissing())
        scrollRect = GetComponent<Platform::UI::ScrollArea>();
    if (scrollRect.IsMissing())
        return;
    if (contentPanel.IsMissing())
        contentPanel = scrollRect->content;
    if (contentPanel.IsMissing() || pagePrefab.IsEmpty())
        return;
    UIRect* own = OwnRect();
    if (own == nullptr)
        return;
    // Checked before isInitialized_ is set, so Update can call Initialize again until the width is
    // there.
    if (!HasWidth(own->GetRect().width)) {
        isWaitingForLayout_ = true;
        return;
    }
    isInitialized_ = true;
    isWaitingForLayout_ = false;
    SetUpPages();
}

void HorizontalPageSlider::SetUpPages() {
    // The slider writes the content's x itself, so the scroll area must not scroll it sideways as
    // well.
    scrollRect->horizontal = false;
    for (SceneObject* child : contentPanel->Object().Children())
        Platform::Engine::Destroy(child);
    pageObjects_.clear();
    pageCustomizers_.clear();
    pageIndexToObjectIndex_.clear();
    // The scene may have stored any count; everything below relies on at least one page.
    totalPageCount = std::max(totalPageCount, 1);
    pageWidth_ = OwnRect()->GetRect().width;
    ApplyContentWidth();
    // The pool never exceeds the page count: 3 visible slots with 2 pages give 2 objects. A
    // negative setting gives an empty pool.
    int pooled = std::min(std::max(visiblePageCount, 0), totalPageCount);
    for (int i = 0; i < pooled; ++i)
        CreatePageObject(i);
    if (showPageIndicators)
        BuildIndicators();
    // Without a stored request this asks for page 0, which is already current, so OnPageChanged
    // stays silent. A stored page 4 does raise it.
    int firstPage = requestedPageBeforeInitialization_.value_or(0);
    requestedPageBeforeInitialization_.reset();
    GoToPage(firstPage, false);
    UpdatePagePlacement();
}

void HorizontalPageSlider::CreatePageObject(int pageIndex) {
    SceneObject& page = Platform::Engine::Instantiate(pagePrefab, &contentPanel->Object());
    UIRect* rect = page.GetUIRect();
    if (rect == nullptr) {
        Platform::Engine::Destroy(page);
        return;
    }
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({pageWidth_ * static_cast<float>(pageIndex), 0});
    // The anchors stretch the page over the whole content, which would make it 10000 wide with ten
    // pages of 1000. This sets the width back to one page and leaves the height stretched.
    rect->SetSizeWithCurrentAnchors(UIRect::Axis::Horizontal, pageWidth_);
    auto* customizer = page.GetComponent<ICustomizablePage>();
    int slot = static_cast<int>(pageObjects_.size());
    pageObjects_.emplace_back(rect);
    // Stored even when the template has no customizer, because both lists are read with the same
    // slot number and must stay equally long.
    pageCustomizers_.emplace_back(customizer);
    // A grown pool may start from a window reaching past the pages; placement fills the slot later.
    if (pageIndex < 0 || pageIndex >= totalPageCount) {
        page.SetActive(false);
        return;
    }
    if (customizer != nullptr)
        customizer->Customize(pageIndex);
    pageIndexToObjectIndex_[pageIndex] = slot;
}

// Erasing moves later slots down while the page map keeps its old slot numbers. The caller removes
// from the end and forces a new placement afterwards.
void HorizontalPageSlider::DestroyPageSlot(std::size_t slot) {
    if (UIRect* rect = pageObjects_[slot].Get()) {
        rect->Object().SetActive(false);
        Platform::Engine::Destroy(rect->Object());
    }
    pageObjects_.erase(pageObjects_.begin() + static_cast<std::ptrdiff_t>(slot));
    pageCustomizers_.erase(pageCustomizers_.begin() + static_cast<std::ptrdiff_t>(slot));
}

void HorizontalPageSlider::ApplyContentWidth() {
    UIRect* content = contentPanel.Get();
    if (content == nullptr)
        return;
    Vector2 size = content->SizeDelta();
    size.x = pageWidth_ * static_cast<float>(totalPageCount);
    content->SetSizeDelta(size);
    // Pages stretch with the content, so a new content width would change their width too.
    for (const auto& page : pageObjects_)
        if (UIRect* rect = page.Get())
            rect->SetSizeWithCurrentAnchors(UIRect::Axis::Horizontal, pageWidth_);
}

void HorizontalPageSlider::UpdatePagePlacement() {
    int pooled = static_cast<int>(pageObjects_.size());
    if (pooled == 0) {
        // No slot shows a page any more: a stale map would send the next layout past the list.
        pageIndexToObjectIndex_.clear();
        firstVisiblePageIndex_ = -1;
        return;
    }
    // One page before the current one, unless a single slot has room for the current page only.
    int before = pooled > 1 ? 1 : 0;
    // With 10 pages and 3 slots, current page 4 gives first page 3 and the slots show 3, 4 and 5.
    // Current page 9 gives 8, so the last slot would hold page 10 and is hidden. A pool that
    // covers all pages stays at 0 and is never reassigned.
    int first = pooled >= totalPageCount ? 0 : std::max(0, currentPageIndex_ - before);
    // Update calls this every frame while easing, and this check keeps it from customizing the
    // pages each time.
    if (first == firstVisiblePageIndex_)
        return;
    pageIndexToObjectIndex_.clear();
    for (int slot = 0; slot < pooled; ++slot) {
        UIRect* rect = pageObjects_[static_cast<std::size_t>(slot)].Get();
        if (rect == nullptr)
            continue;
        int page = first + slot;
        if (page < totalPageCount) {
            rect->SetAnchoredPosition({pageWidth_ * static_cast<float>(page), 0});
            rect->Object().SetActive(true);
            if (ICustomizablePage* customizer = pageCustomizers_[static_cast<std::size_t>(slot)].Get())
                customizer->Customize(page);
            pageIndexToObjectIndex_[page] = slot;
        } else {
            rect->Object().SetActive(false);
        }
    }
    firstVisiblePageIndex_ = first;
}

void HorizontalPageSlider::GoToPage(int pageIndex, bool animate) {
    if (!isInitialized_) {
        requestedPageBeforeInitialization_ = pageIndex;
        return;
    }
    if (contentPanel.IsMissing())
        return;
    pageIndex = std::clamp(pageIndex, 0, totalPageCount - 1);
    // Asking for the current page raises no event but still renews the target below. Listeners run
    // after the index and the indicators have changed, but before the content moves.
    if (pageIndex != currentPageIndex_) {
        currentPageIndex_ = pageIndex;
        RefreshIndicators();
        OnPageChanged.Raise(pageIndex);
    }
    targetHorizontalPosition_ = -pageWidth_ * static_cast<float>(pageIndex);
    // An animated request only sets the target; the next Update outside a drag moves the content
    // and the page window.
    if (!animate || !useAnimation) {
        SetContentX(targetHorizontalPosition_);
        UpdatePagePlacement();
    }
}

void HorizontalPageSlider::NextPage() {
    // The last page is the end: there is no wrap to the first one, and nothing is raised.
    if (currentPageIndex_ < totalPageCount - 1)
        GoToPage(currentPageIndex_ + 1, true);
}

void HorizontalPageSlider::PreviousPage() {
    if (currentPageIndex_ > 0)
        GoToPage(currentPageIndex_ - 1, true);
}

// Before initialization only the count is stored. Afterwards, shrinking from 10 pages to 5 while
// on page 9 moves to page 4 without animation and raises OnPageChanged.
void HorizontalPageSlider::SetTotalPageCount(int count) {
    totalPageCount = std::max(count, 1);
    if (!isInitialized_)
        return;
    ApplyContentWidth();
    std::size_t pooled = static_cast<std::size_t>(std::min(std::max(visiblePageCount, 0), totalPageCount));
    while (pageObjects_.size() > pooled)
        DestroyPageSlot(pageObjects_.size() - 1);
    while (pageObjects_.size() < pooled) {
        std::size_t before = pageObjects_.size();
        // The new slot continues the old window: with first page 4 and two slots, the third starts
        // as page 6. The forced placement below then assigns every slot again.
        CreatePageObject(static_cast<int>(before) + firstVisiblePageIndex_);
        if (pageObjects_.size() == before)
            break; // the template has no UIRect
    }
    if (showPageIndicators)
        BuildIndicators();
    firstVisiblePageIndex_ = -1;
    GoToPage(std::clamp(currentPageIndex_, 0, totalPageCount - 1), false);
    UpdatePagePlacement();
}

void HorizontalPageSlider::RefreshPages() {
    if (!isInitialized_)
        return;
    firstVisiblePageIndex_ = -1;
    UpdatePagePlacement();
}

// Keeps the window and the current page and only rescales positions. On page 3, a width going from
// 1000 to 800 moves the target from -3000 to -2400, and the content jumps there without easing.
void HorizontalPageSlider::RefreshLayout(float width) {
    pageWidth_ = width;
    ApplyContentWidth();
    for (const auto& [page, slot] : pageIndexToObjectIndex_)
        if (slot >= 0 && static_cast<std::size_t>(slot) < pageObjects_.size())
            if (UIRect* rect = pageObjects_[static_cast<std::size_t>(slot)].Get())
                rect->SetAnchoredPosition({pageWidth_ * static_cast<float>(page), 0});
    targetHorizontalPosition_ = -pageWidth_ * static_cast<float>(currentPageIndex_);
    SetContentX(targetHorizontalPosition_);
}

void HorizontalPageSlider::SetContentX(float x) {
    if (UIRect* content = contentPanel.Get())
        content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

void HorizontalPageSlider::BuildIndicators() {
    for (const auto& indicator : pageIndicators_)
        Platform::Engine::Destroy(indicator.Get());
    pageIndicators_.clear();
    SceneObject* container = pageIndicatorContainer.Get();
    if (container == nullptr || pageIndicatorPrefab.IsEmpty())
        return;
    for (int i = 0; i < totalPageCount; ++i) {
        SceneObject& indicator = Platform::Engine::Instantiate(pageIndicatorPrefab, container);
        if (auto* button = indicator.GetComponent<Platform::UI::Button>()) {
            // The handler holds a Ref and checks it on each press, so a button that outlives the
            // slider does nothing.
            Ref<HorizontalPageSlider> self(this);
            button->onClick.Subscribe([self, i] {
                if (HorizontalPageSlider* slider = self.Get())
                    slider->GoToPage(i, true);
            });
        }
        pageIndicators_.emplace_back(indicator);
    }
    RefreshIndicators();
}

void HorizontalPageSlider::RefreshIndicators() {
    if (!showPageIndicators || pageIndicators_.empty())
        return;
    for (std::size_t i = 0; i < pageIndicators_.size(); ++i) {
        SceneObject* indicator = pageIndicators_[i].Get();
        if (indicator == nullptr)
            continue;
        // Indicators are created in page order, so the list position is the page index.
        bool active = static_cast<int>(i) == currentPageIndex_;
        if (auto* image = indicator->GetComponent<Platform::UI::Image>())
            image->color = active ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 0.5f);
        else if (auto* customizer = indicator->GetComponent<ICustomizableIndicator>())
            customizer->Customize(active);
    }
}

void HorizontalPageSlider::OnBeginDrag(Platform::Input::PointerEventData& event) {
    if (!isInitialized_ || contentPanel.IsMissing())
        return;
    Vector2 local;
    // If the pointer can't be converted no drag begins, and the later drag events are ignored.
    if (!LocalPointer(event, local))
        return;
    isDragging_ = true;
    startDragLocalPosition_ = local;
    // Taken from where the content is now, even halfway through easing, so it does not jump when
    // grabbed.
    startContentPosition_ = contentPanel->AnchoredPosition();
}

void HorizontalPageSlider::OnDrag(Platform::Input::PointerEventData& event) {
    if (!isDragging_ || contentPanel.IsMissing())
        return;
    Vector2 local;
    if (!LocalPointer(event, local))
        return;
    // Measured from the drag's start rather than from the last event, so a skipped event loses no
    // distance.
    float x = startContentPosition_.x + (local.x - startDragLocalPosition_.x);
    if (restrictDragToPageBoundaries) {
        float last = -pageWidth_ * static_cast<float>(totalPageCount - 1);
        // Past either end the content follows at half speed: 100 beyond the first page becomes 50.
        // With ten pages of 1000 the other end is -9000, and -9200 becomes -9100.
        if (x > 0)
            x *= 0.5f;
        else if (x < last)
            x = last - 0.5f * (last - x);
    }
    SetContentX(x);
}

void HorizontalPageSlider::OnEndDrag(Platform::Input::PointerEventData& event) {
    if (!isDragging_)
        return;
    // Cleared before the checks below, so a failed end event can't leave Update's easing blocked.
    isDragging_ = false;
    Vector2 local;
    if (!isInitialized_ || contentPanel.IsMissing() || pageWidth_ <= 0 || !LocalPointer(event, local))
        return;
    float dx = local.x - startDragLocalPosition_.x;
    int page = currentPageIndex_;
    // With a width of 1000 and a threshold of 0.2, moving more than 200 to the right goes back one
    // page and to the left forward one. A long swipe turns one page at most, and at the outer
    // pages it stays put.
    if (std::fabs(dx) > pageWidth_ * swipeThreshold) {
        if (dx > 0 && currentPageIndex_ > 0)
            page = currentPageIndex_ - 1;
        else if (dx < 0 && currentPageIndex_ < totalPageCount - 1)
            page = currentPageIndex_ + 1;
    } else {
        // A shorter drag settles on the page nearest to the content, and GoToPage clamps a result
        // beyond the ends.
        page = RoundHalfToEven(-contentPanel->AnchoredPosition().x / pageWidth_);
    }
    GoToPage(page, true);
}

UIRect* HorizontalPageSlider::OwnRect() const {
    return Object().GetUIRect();
}

// Uses the slider's own rect, which stays still while the content moves under the pointer, so
// dragging does not disturb its own measurement.
bool HorizontalPageSlider::LocalPointer(const Platform::Input::PointerEventData& event,
                                        Vector2& local) const {
    UIRect* own = OwnRect();
    return own != nullptr && Platform::UI::ScreenPointToLocalPointInRectangle(*own, event.position, local);
}

} // namespace Marrowfen::Vantelle::HorizontalPageSlider
