/*
 * Checks UI items that react to presses, selection, text changes or waking up. Pointer and button
 * calls act at once, while tweens and text reveals move on only as Step passes frame time, so
 * those tests count frames. Selection goes through virtual calls, which lets a group share one
 * slot while a multiple choice item stands alone. The group slot here is static and lasts between
 * tests, so it is reset before each one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/MultipleChoiceSelectable.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/MyTeleType.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/RandomSpritesInitializer.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/Selectable.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SimpleUIItem.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SimpleUIItemTween.h"
#include "platform/Input/PointerEventData.h"
#include "platform/UI/Text.h"
#include "tests/foundation/appkit/Runtime/ToolkitFixture.h"

namespace UIItemsProbe {

// A group of selectables that share one slot.
class GroupItem : public App::CoreUtilityToolkit::Selectable::Selectable {
public:
    // One slot for all GroupItem objects, so selecting one item replaces the item that was
    // selected before. Because it is static, it has to be reset by hand.
    inline static Platform::Engine::Ref<Selectable> groupSelected;
    Platform::Engine::Ref<Selectable> GetSelected() const override { return groupSelected; }
    void SetSelected(Platform::Engine::Ref<Selectable> selected) override { groupSelected = selected; }
};

} // namespace UIItemsProbe

namespace {

using App::CoreUtilityToolkit::MyTeleType;
using App::CoreUtilityToolkit::SimpleUIItemTween;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;
using UIItemsProbe::GroupItem;

class UIItemsTest : public ToolkitTests::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // Without this the slot could still refer to an item from an earlier test.
        GroupItem::groupSelected.Reset();
    }
    static float ScaleX(const SimpleUIItemTween& item) { return item.GetTransform().LocalScale().x; }
    Platform::Input::PointerEventData event;
};

TEST_F(UIItemsTest, SimpleItemTurnsPointerEventsIntoCallbacks) {
    auto& item = SceneObject::CreateUI("item").AddComponent<App::CoreUtilityToolkit::SimpleUIItem>();
    int clicks = 0, downs = 0, releases = 0;
    // Comes before the subscriptions and so is not counted: the two releases below come from the
    // later up and exit.
    item.OnPointerExit(event); // no subscribers: nothing happens
    item.OnClick.Subscribe([&] { ++clicks; });
    item.OnDown.Subscribe([&] { ++downs; });
    item.OnRelease.Subscribe([&] { ++releases; });
    item.OnPointerDown(event);
    item.OnPointerUp(event);
    item.OnPointerClick(event);
    item.OnPointerExit(event);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    // Both OnPointerUp and OnPointerExit raise a release, so subscribers must cope with two in one
    // press.
    EXPECT_EQ(releases, 2);
}

TEST_F(UIItemsTest, PressTweenWithoutDurationJumps) {
    auto& object = SceneObject::CreateUI("button");
    // Set before the tween is added, which takes the object's current scale as the scale to go
    // back to.
    object.GetTransform().SetLocalScale({2, 2, 2});
    auto& item = object.AddComponent<SimpleUIItemTween>();
    item.tweenDuration = 0;
    item.ButtonDown();
    // The pressed scale is an absolute 0.9, not a share of the object's scale, which would give
    // 1.8.
    EXPECT_FLOAT_EQ(ScaleX(item), 0.9f);
    EXPECT_FALSE(item.internalTweenInProgress);
    item.ButtonUp();
    EXPECT_FLOAT_EQ(ScaleX(item), 2.0f) << "up scale is the object's own";
}

TEST_F(UIItemsTest, PressTweenBlendsDownAndBackUp) {
    auto& item = SceneObject::CreateUI("button").AddComponent<SimpleUIItemTween>();
    item.ButtonDown();
    // Half of the way from 1 to 0.9, so this frame ends at 0.95.
    Step(0.05);
    EXPECT_NEAR(ScaleX(item), 0.95f, 1e-4);
    Step(0.05, 2);
    EXPECT_FLOAT_EQ(ScaleX(item), 0.9f);
    EXPECT_FALSE(item.internalTweenInProgress);
    // More frames without ButtonUp must not move the scale back.
    Step(0.05, 4);
    EXPECT_FLOAT_EQ(ScaleX(item), 0.9f) << "held down";
    item.ButtonUp();
    Step(0.05, 3);
    EXPECT_FLOAT_EQ(ScaleX(item), 1.0f);
}

TEST_F(UIItemsTest, TapWithoutHoldReturnsUpAfterTwiceTheDuration) {
    auto& item = SceneObject::CreateUI("button").AddComponent<SimpleUIItemTween>();
    // With holding switched off, the press runs down and back up by itself, so ButtonUp is never
    // called here.
    item.canButtonBeHeldDown = false;
    item.ButtonDown();
    // One frame covers the whole way down, and the same frame must already start the way back,
    // which is why the tween still counts as running.
    Step(0.1);
    EXPECT_FLOAT_EQ(ScaleX(item), 0.9f);
    EXPECT_TRUE(item.internalTweenInProgress) << "the way back up started at once";
    Step(0.1);
    EXPECT_FLOAT_EQ(ScaleX(item), 1.0f);
    // Spare frames for the tween to clear its flag, since the scale alone does not show whether it
    // has stopped.
    Step(0.1, 3);
    EXPECT_FALSE(item.internalTweenInProgress) << "settles instead of bouncing for ever";
}

TEST_F(UIItemsTest, SelectableGroupHoldsOneSelection) {
    struct Case {
        const char* name;
        bool allowDeselectSelf;
        // Checked on the second item, the one that gets selected twice.
        bool firstSelectedAfterReselect;
    };
    const Case cases[] = {{"self deselect off", false, true}, {"self deselect on", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot still holds an item from the case before, which would affect the first
        // selection of this one.
        GroupItem::groupSelected.Reset();
        auto& markA = SceneObject::Create("markA");
        auto& markB = SceneObject::Create("markB");
        auto& objA = SceneObject::Create("a");
        auto& objB = SceneObject::Create("b");
        // The mark is set before the item wakes, as the scene sets it.
        objA.SetActive(false);
        objB.SetActive(false);
        auto& a = objA.AddComponent<GroupItem>();
        auto& b = objB.AddComponent<GroupItem>();
        a.selection = markA;
        b.selection = markB;
        a.allowDeselectSelf = b.allowDeselectSelf = c.allowDeselectSelf;
        // Waking an item that is not selected switches its mark off, so the mark must already be
        // assigned at this point.
        objA.SetActive(true);
        objB.SetActive(true);
        EXPECT_FALSE(markA.ActiveSelf());

        a.Select();
        EXPECT_TRUE(a.IsSelected());
        EXPECT_TRUE(markA.ActiveSelf());
        // Takes the slot from the first item, which must then also switch off that item's mark.
        b.Select();
        EXPECT_FALSE(a.IsSelected());
        EXPECT_FALSE(markA.ActiveSelf());
        EXPECT_TRUE(markB.ActiveSelf());
        // Selecting the selected item again clears it only when allowDeselectSelf is on.
        b.Select();
        EXPECT_EQ(b.IsSelected(), c.firstSelectedAfterReselect);
        EXPECT_EQ(markB.ActiveSelf(), c.firstSelectedAfterReselect);
        // The slot must not be cleared by an item that does not hold it, or this would drop the
        // other item's selection.
        a.Unselect(); // not selected: changes nothing
        EXPECT_EQ(b.IsSelected(), c.firstSelectedAfterReselect);
    }
}

TEST_F(UIItemsTest, MultipleChoiceTogglesIndependently) {
    auto& mark = SceneObject::Create("mark");
    auto& item = SceneObject::Create("toggle")
                     .AddComponent<App::CoreUtilityToolkit::Selectable::MultipleChoiceSelectable>();
    item.selection = mark;
    // The state belongs to this item alone, so no group slot is involved. The second call must not
    // toggle it off while allowDeselectSelf has its default.
    item.Select();
    item.Select();
    EXPECT_TRUE(item.IsSelected()) << "no self deselect by default";
    item.allowDeselectSelf = true;
    item.Select();
    EXPECT_FALSE(item.IsSelected());
    EXPECT_FALSE(mark.ActiveSelf());
}

class TeleTypeTest : public UIItemsTest {
protected:
    void SetUp() override {
        UIItemsTest::SetUp();
        auto& object = SceneObject::CreateUI("label");
        text = &object.AddComponent<Platform::UI::Text>();
        tele = &object.AddComponent<MyTeleType>();
        // Matches the frame time used in the tests, so that one Step stands for one reveal step.
        tele->revealSeconds = 0.1f;
    }
    // Both components belong to the label's scene object, and the pointers are good only while it
    // exists.
    Platform::UI::Text* text = nullptr;
    MyTeleType* tele = nullptr;
};

TEST_F(TeleTypeTest, RevealsOneCharacterPerStepUntilDone) {
    text->SetText("abc");
    // The first frame only takes up the new text, so 0 characters show. Three characters therefore
    // need four frames: 0, 1, 2, 3.
    Step(0.1);
    EXPECT_EQ(text->maxVisibleCharacters, 0);
    EXPECT_FALSE(tele->TeletypeDone);
    Step(0.1, 2);
    EXPECT_EQ(text->maxVisibleCharacters, 2);
    Step(0.1);
    EXPECT_EQ(text->maxVisibleCharacters, 3);
    EXPECT_TRUE(tele->TeletypeDone);
}

TEST_F(TeleTypeTest, ChangedTextRestartsAtStepOneWithoutTheOldReveal) {
    tele->speedUpSeconds = 0.1f;
    // The visible characters are "hello", a space and "world", 11 in all; the tags take no reveal
    // step.
    text->SetText("<b>hello</b> world");
    Step(0.1, 2);
    EXPECT_EQ(text->maxVisibleCharacters, 1);
    // The next frame still reveals a single character, from 1 to 2, and the one after it shows the
    // whole text.
    tele->SpeedUp();
    Step(0.1);
    EXPECT_EQ(text->maxVisibleCharacters, 2);
    Step(0.1);
    EXPECT_EQ(text->maxVisibleCharacters, 11);
    EXPECT_TRUE(tele->TeletypeDone) << "tags are not counted";

    // The new text starts over at the normal pace and shows 2 characters after three frames. A
    // reveal still running for the old text, or a speed-up carried over, would show more.
    text->SetText("xyz");
    Step(0.1);
    EXPECT_EQ(tele->revealStep, 1);
    EXPECT_FALSE(tele->TeletypeDone);
    Step(0.1, 2);
    EXPECT_EQ(text->maxVisibleCharacters, 2);
    EXPECT_FALSE(tele->TeletypeDone);
}

TEST_F(TeleTypeTest, EmptyTextIsDoneAtOnce) {
    text->SetText("a");
    Step(0.1, 3);
    // The earlier text left a visible count behind, so an empty text must set it back to 0 as well
    // as report done.
    text->SetText("");
    Step(0.1);
    EXPECT_TRUE(tele->TeletypeDone);
    EXPECT_EQ(text->maxVisibleCharacters, 0);
}

TEST_F(UIItemsTest, RandomSpriteComesFromTheListAndAnEmptyListLeavesTheSprite) {
    auto a = std::make_shared<Platform::Render::Sprite>();
    auto b = std::make_shared<Platform::Render::Sprite>();
    auto c = std::make_shared<Platform::Render::Sprite>();
    // Enough tiles that a pick which is not spread over the whole list shows: the chance that a
    // fair pick misses one of three sprites in 96 tiles is about 1e-16.
    std::vector<Platform::Render::SpriteRenderer*> tiles;
    for (int i = 0; i < 96; ++i) {
        auto& object = SceneObject::Create("tile");
        auto& renderer = object.AddComponent<Platform::Render::SpriteRenderer>();
        auto& picker = object.AddComponent<App::CoreUtilityToolkit::RandomSpritesInitializer>();
        // The fields are filled in after the component is added, so the pick has to wait for the
        // Step below.
        picker.spriteRenderer = renderer;
        picker.sprites = {a, b, c};
        tiles.push_back(&renderer);
    }
    Step();
    std::map<const Platform::Render::Sprite*, int> picks;
    for (auto* tile : tiles)
        ++picks[tile->sprite.get()];
    // A tile left without a sprite would count under a null key and make this four.
    EXPECT_EQ(picks.size(), 3u) << "every sprite of the list is picked, and nothing else";
    for (const auto& sprite : {a, b, c})
        EXPECT_GT(picks[sprite.get()], 0);

    auto& empty = SceneObject::Create("plain");
    auto& plainRenderer = empty.AddComponent<Platform::Render::SpriteRenderer>();
    plainRenderer.sprite = a;
    // Keeps its list empty, so there is nothing to pick from and the sprite set before must stay.
    empty.AddComponent<App::CoreUtilityToolkit::RandomSpritesInitializer>().spriteRenderer = plainRenderer;
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(plainRenderer.sprite, a);
}

} // namespace
