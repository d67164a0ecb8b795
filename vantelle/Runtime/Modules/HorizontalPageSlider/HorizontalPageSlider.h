#pragma once
// HorizontalPageSlider: a row of equally wide pages shown one at a time, turned by swipe, by
// buttons or by page indicators, with the content eased to the chosen page on unscaled time.
//
// Only a small pool of page objects exists (visiblePageCount); they show the current page and its
// neighbours (one before, the rest after) and are re-customized through ICustomizablePage only when
// that window moves. Page i sits at (pageWidth * i, 0) in the content, which the slider moves to
// x = -pageWidth * currentPage; the content's anchoring comes with the scene.
//
// The slider initializes at its first start, or in a later frame once its own width is known.
// A page request made before then is remembered and applied, without animation, at initialization.
#include <map>
#include <optional>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Signal.h"
#include "platform/Engine/Template.h"
#include "platform/Engine/UIRect.h"
#include "platform/Input/EventHandlers.h"
#include "platform/UI/ScrollArea.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/ICustomizablePage.h"

namespace Marrowfen::Vantelle::HorizontalPageSlider {

class HorizontalPageSlider : public Platform::Engine::Component,
                             public Platform::Input::IBeginDragHandler,
                             public Platform::Input::IDragHandler,
                             public Platform::Input::IEndDragHandler {
public:
    // Set with the scene.
    Platform::Engine::Ref<Platform::UI::ScrollArea> scrollRect;   // the own object's when not set
    Platform::Engine::Ref<Platform::Engine::UIRect> contentPanel; // the scroll area's content when not set
    Platform::Engine::Template pagePrefab;                        // its root needs a UIRect
    int totalPageCount = 10;
    int visiblePageCount = 3;
    float pageSwitchSpeed = 10;
    float swipeThreshold = 0.2f; // share of the page width a drag must exceed to turn the page
    bool useAnimation = true;
    bool restrictDragToPageBoundaries = true;
    bool showPageIndicators = true;
    Platform::Engine::Ref<Platform::Engine::SceneObject> pageIndicatorContainer;
    Platform::Engine::Template pageIndicatorPrefab;

    // Raised with the new page index whenever the current page changes.
    Platform::Engine::Signal<int> OnPageChanged;

    void Start() override;
    void Update() override;

    // Only the first successful call does anything.
    void Initialize();

    // Clamped to the pages. Before initialization the request is remembered for it.
    void GoToPage(int pageIndex, bool animate = true);
    void NextPage();
    void PreviousPage();
    // A count below 1 gives one page. Rebuilds the pool and the indicators and re-customizes every page.
    void SetTotalPageCount(int count);
    // Re-customizes the pooled pages.
    void RefreshPages();

    void OnBeginDrag(Platform::Input::PointerEventData& event) override;
    void OnDrag(Platform::Input::PointerEventData& event) override;
    void OnEndDrag(Platform::Input::PointerEventData& event) override;

    int CurrentPageIndex() const { return currentPageIndex_; }
    int TotalPageCount() const { return totalPageCount; }
    const Platform::Engine::Template& PagePrefab() const { return pagePrefab; }
    bool IsInitialized() const { return isInitialized_; }
    bool IsWaitingForLayout() const { return isWaitingForLayout_; }
    bool IsDragging() const { return isDragging_; }
    float PageWidth() const { return pageWidth_; }

    // The page pool slot by slot, and the indicators page by page.
    const std::vector<Platform::Engine::Ref<Platform::Engine::UIRect>>& PageObjects() const {
        return pageObjects_;
    }
    const std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>& PageIndicators() const {
        return pageIndicators_;
    }

private:
    Platform::Engine::UIRect* OwnRect() const;
    void SetUpPages();
    void CreatePageObject(int pageIndex);
    void DestroyPageSlot(std::size_t slot);
    void ApplyContentWidth();
    void UpdatePagePlacement();
    void RefreshLayout(float width);
    void SetContentX(float x);
    void BuildIndicators();
    void RefreshIndicators();
    bool LocalPointer(const Platform::Input::PointerEventData& event, Platform::Engine::Vector2& local) const;

    std::vector<Platform::Engine::Ref<Platform::Engine::UIRect>> pageObjects_;
    std::vector<Platform::Engine::Ref<ICustomizablePage>> pageCustomizers_;
    std::map<int, int> pageIndexToObjectIndex_;
    int currentPageIndex_ = 0;
    int firstVisiblePageIndex_ = 0; // page of slot 0; -1 forces the next placement
    bool isDragging_ = false;
    Platform::Engine::Vector2 startDragLocalPosition_;
    Platform::Engine::Vector2 startContentPosition_;
    float pageWidth_ = 0;
    float targetHorizontalPosition_ = 0;
    bool isInitialized_ = false;
    bool isWaitingForLayout_ = false;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> pageIndicators_;
    std::optional<int> requestedPageBeforeInitialization_;
};

} // namespace Marrowfen::Vantelle::HorizontalPageSlider
