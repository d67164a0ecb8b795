/*
 * Puts a virtualized list into a small scene and records what it does with its rows. SetUp builds
 * the scene anew; a test then makes a row template and initializes the list, usually with Populate
 * as the callback. Binding a row reaches RowProbe::Bound and recycling it reaches OnRecycle, and
 * both write to the one RowLog that the probes share with the fixture. RealizedIndices and Offset
 * read the outcome back from the list and its content.
 */
#pragma once
// A list as a scene would hold it: a canvas, a 400 x 500 scroll area (vertical only) with its
// content, and row templates kept under an inactive holder. Row probes log every bind and recycle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Template.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/ScrollArea.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewReusable.h"
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollView.h"

namespace ListTests {

using namespace Platform;
using Engine::Ref;
using Engine::SceneObject;
using Engine::UIRect;
using Marrowfen::Vantelle::ScrollView::IScrollViewReusable;
using Marrowfen::Vantelle::ScrollView::VirtualizedScrollView;

// What happened to rows, in order: "bind 3", "recycle 3" (the index a probe was last bound to).
struct RowLog {
    std::vector<std::string> events;
    int binds = 0;
    int recycles = 0;
    int destroyed = 0;
    // Lets a test forget the binds of the setup and look at the events of a single action.
    void Clear() {
        events.clear();
        binds = recycles = destroyed = 0;
    }
};

class RowProbe : public Engine::Component, public IScrollViewReusable {
public:
    explicit RowProbe(std::shared_ptr<RowLog> log) : log_(std::move(log)) {}
    void OnRecycle() override {
        log_->events.push_back("recycle " + std::to_string(index));
        ++log_->recycles;
        // Cleared after the event is logged, so the event still names the row it held. A second
        // recycle with no bind between them would show up as "recycle -1".
        index = -1;
    }
    void OnDestroy() override { ++log_->destroyed; }
    void Bound(int i) {
        index = i;
        log_->events.push_back("bind " + std::to_string(i));
        ++log_->binds;
    }
    int index = -1;

private:
    std::shared_ptr<RowLog> log_;
};

class ListFixture : public ::testing::Test {
public:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        // Also reset at the start, because a test may call SetUp again for each of its cases.
        Engine::ResetForTests();
        Engine::Screen::SetSize(400, 500);
        SceneObject& canvas = SceneObject::CreateUI("Canvas");
        canvas.AddComponent<UI::Canvas>();
        stash = &SceneObject::Create("Templates");
        stash->SetActive(false);
        scrollObject = &SceneObject::CreateUI("Scroll", &canvas);
        UIRect& rect = *scrollObject->GetUIRect();
        rect.SetSizeDelta({400, 500});
        area = &scrollObject->AddComponent<UI::ScrollArea>();
        area->horizontal = false;
        area->vertical = true;
        area->movementType = UI::ScrollArea::MovementType::Clamped;
        content = &SceneObject::CreateUI("Content", scrollObject);
        area->content = content->GetUIRect();
        list = &scrollObject->AddComponent<VirtualizedScrollView>();
    }
    void TearDown() override { Engine::ResetForTests(); }

    // A row template of the given height (0 leaves the height to the list) with a probe.
    Ref<SceneObject> MakeRowTemplate(const std::string& name, float height = 100) {
        // A copy of the pointer for the builder to capture, so the probes share ownership of the
        // log and do not depend on the fixture.
        auto rowLog = log;
        Engine::Template source{name,
                                [rowLog, height](SceneObject& root) {
                                    root.GetUIRect()->SetSizeDelta({0, height});
                                    root.AddComponent<RowProbe>(rowLog);
                                },
                                true};
        // This is already one clone of the source, so rows the list makes from it carry "(Clone)"
        // twice in their names.
        return Engine::Instantiate(source, stash);
    }

    VirtualizedScrollView::OnPopulateItemDelegate Populate() {
        return [](SceneObject& item, int index) { item.GetComponent<RowProbe>()->Bound(index); };
    }

    // Indices of the realized rows, ascending, as their probes report them.
    std::vector<int> RealizedIndices() const {
        std::vector<int> out;
        for (int i = 0; i < list->ItemCount(); ++i) {
            SceneObject* item = nullptr;
            // Asks by item index, which gives ascending order wherever the rows sit under the
            // content. The value pushed is the probe's, so an item 3 whose row was last bound to 4
            // shows as 4.
            if (list->TryGetActiveItem(i, item))
                out.push_back(item->GetComponent<RowProbe>()->index);
        }
        return out;
    }

    // Both ends are included: Range(2, 4) gives 2, 3, 4, and a last below first gives an empty
    // list.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i)
            out.push_back(i);
        return out;
    }

    // Grows as the list scrolls down: with rows of 100, item 10 at the top of the view means 1000.
    float Offset() const { return content->GetUIRect()->AnchoredPosition().y; }

    // SetUp does not replace the log, so a second SetUp in the same test goes on adding to it.
    std::shared_ptr<RowLog> log = std::make_shared<RowLog>();
    SceneObject* stash = nullptr;
    SceneObject* scrollObject = nullptr;
    SceneObject* content = nullptr;
    UI::ScrollArea* area = nullptr;
    VirtualizedScrollView* list = nullptr;
};

} // namespace ListTests
