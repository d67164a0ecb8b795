// "+N" shows on the overlay layer; with a multiplier it turns into the total in the multiplied
// style; the popup destroys itself when done, and a misassembled view fails and leaves nothing.
#include <gtest/gtest.h>

#include "platform/Core/Errors.h"
#include "platform/UI/GroupAlpha.h"
#include "platform/UI/Text.h"
#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupPresenter.h"
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupView.h"

namespace Marrowfen::Vantelle::Rewards {
namespace {

using Platform::Engine::SceneObject;

// Switches for the pieces the test template is built with. Turning one off leaves that reference
// or component out of the copy, which is how the misassembled cases are made.
struct Parts {
    bool text = true;
    bool group = true;
    bool style = true;
};

class AmountPopupFixture : public Tests::RewardSceneFixture {
protected:
    AmountPopupFixture() { Build(); }
    // Builds a presenter over a fresh template. The lambda copies parts, so it stays valid when
    // the template is filled after this call has returned.
    RewardAmountPopupPresenter Presenter(Parts parts = {}) {
        return RewardAmountPopupPresenter(
            resolver, UIRoot(), Template("amount", [parts](SceneObject& root) {
                auto& view = root.AddComponent<RewardAmountPopupView>();
                view.presentationOffset = {0, 30};
                if (parts.group)
                    root.AddComponent<Platform::UI::GroupAlpha>();
                // With text off, amountText stays unassigned while the view itself is still there,
                // so the presenter has a view to complain about.
                if (parts.text)
                    view.amountText =
                        SceneObject::CreateUI("amount", &root).AddComponent<Platform::UI::Text>();
                if (parts.style) {
                    // The style is an ordinary Text on a child object. Its colour and bold flag
                    // are meant to carry over to the amount.
                    auto& style = SceneObject::CreateUI("style", &root).AddComponent<Platform::UI::Text>();
                    style.color = Platform::Engine::Color::Red();
                    style.bold = true;
                    style.fontSize = 12; // a designer's sample size, not the popup's
                    view.multipliedAmountTextStyle = style;
                }
            }));
    }
    // Reads the overlay's children afresh at each call, so a destroyed popup is seen as an empty
    // list and the old pointer need not be touched.
    std::vector<SceneObject*> Shown() const { return uiRoot->overlayRoot->Object().Children(); }
    static std::string TextOf(SceneObject& popup) {
        return popup.GetComponent<RewardAmountPopupView>()->amountText->text();
    }
};

TEST_F(AmountPopupFixture, TheBaseAmountRisesAndGoes) {
    auto presenter = Presenter();
    // A multiplier of 3 does not rescue a zero amount: no popup is made at all.
    presenter.Show(0, 3, {});
    EXPECT_TRUE(Shown().empty()) << "nothing for a zero amount";

    presenter.Show(10, 1, {});
    ASSERT_EQ(Shown().size(), 1u);
    auto* popup = Shown().front();
    EXPECT_EQ(TextOf(*popup), "+10");
    EXPECT_NEAR(popup->GetUIRect()->AnchoredPosition().y, 30, 1e-3) << "the presentation offset";
    EXPECT_EQ(popup->GetComponent<Platform::UI::GroupAlpha>()->alpha, 0) << "fades in from nothing";
    // The life is 0.1 + 1.5 + 0.6 = 2.2 s, so at 2.15 s the popup must still exist.
    Seconds(2.15, 0.01);
    EXPECT_EQ(Shown().size(), 1u) << "lives 0.1 + 1.5 + 0.6 s";
    // The 30 of the offset plus a rise of 100 gives 130, so the rise is over before the popup's
    // end.
    EXPECT_NEAR(popup->GetUIRect()->AnchoredPosition().y, 130, 1e-2) << "risen by riseDistance";
    // The clock is now at 2.25 s, past the 2.2 s life.
    Seconds(0.1, 0.01);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AmountPopupFixture, AMultiplierTurnsIntoTheTotalWithItsStyle) {
    auto presenter = Presenter();
    presenter.Show(10, 3, {});
    auto* popup = Shown().front();
    auto* text = popup->GetComponent<RewardAmountPopupView>()->amountText.Get();
    // Set on the live copy after Show, so it differs from the style's 12 and shows whether the
    // switch overwrites the size.
    text->fontSize = 48;
    // The switch is pinned between two readings: at 0.34 s the text is still the base amount, at
    // 0.36 s it is 10 * 3 = 30.
    Seconds(0.34, 0.01);
    EXPECT_EQ(text->text(), "+10");
    Seconds(0.02, 0.01);
    EXPECT_EQ(text->text(), "+30");
    EXPECT_TRUE(text->bold) << "the style's face";
    EXPECT_EQ(text->color, Platform::Engine::Color::Red());
    EXPECT_EQ(text->fontSize, 48) << "the amount keeps its size";
    // At 0.46 s the scale must be away from 1, which shows the punch is running after the text has
    // changed.
    Seconds(0.1, 0.01);
    EXPECT_NE(popup->GetTransform().LocalScale().x, 1) << "punching";
    // The steps add up to 0.34 + 0.02 + 0.1 + 2.55 = 3.01 s, just inside the 3.05 s life; the next
    // 0.1 s passes it.
    Seconds(2.55, 0.01);
    EXPECT_EQ(Shown().size(), 1u) << "lives 3.05 s";
    Seconds(0.1, 0.01);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AmountPopupFixture, AMisassembledViewFailsAndLeavesNothing) {
    struct Case {
        Parts parts;
        int multiplier;
        const char* message;
    };
    const Case cases[] = {
        {{false, true, true}, 1, "Reward amount popup text is not assigned."},
        {{true, false, true}, 1, "Reward amount popup GroupAlpha is missing."},
        {{true, true, false}, 2, "Reward amount popup multiplied text style is not assigned."},
    };
    // Every case takes a new presenter over its own broken template, and the empty overlay checked
    // at the end of a round is also the starting state of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto presenter = Presenter(c.parts);
        try {
            presenter.Show(5, c.multiplier, {});
            FAIL();
        } catch (const Platform::InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(Shown().empty());
    }
    // The presenter here is a temporary, gone at the end of the statement, yet its popup is still
    // on the overlay on the next line.
    Presenter({true, true, false}).Show(5, 1, {});
    EXPECT_EQ(Shown().size(), 1u) << "no style is needed without a multiplier";
}

TEST_F(AmountPopupFixture, TheProjectilesLayerServesWithoutAnOverlay) {
    // Shown() follows overlayRoot, so it cannot be used once this is null; the count below reads
    // the projectiles layer directly.
    uiRoot->overlayRoot = nullptr;
    Presenter().Show(4, 1, {});
    EXPECT_EQ(uiRoot->projectilesRoot->Object().ChildCount(), 1u);
    // An empty template is refused when the presenter is constructed, before any Show.
    EXPECT_THROW(RewardAmountPopupPresenter(resolver, UIRoot(), Platform::Engine::Template{}),
                 Platform::ArgumentNullError);
}

} // namespace
} // namespace Marrowfen::Vantelle::Rewards
