/*
 * Wires a button to a popover that lists the current rewards. Configure stores the services, makes
 * the button clickable and subscribes to it; a click then picks the entries, the prefab and the
 * parent, gets a popover instance and shows it anchored to the button. Disabling drops the
 * subscription and hides the remembered popover, and destruction removes it.
 */
#include "vantelle/Runtime/Modules/ResourceView/RewardPreviewClickHandler.h"

#include "platform/DI/ServiceResolver.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "vantelle/Runtime/Config/ResourceViewConfig.h"
#include "vantelle/Runtime/Core/IUIRoot.h"
#include "vantelle/Runtime/Modules/Popovers/RewardPreviewPopover.h"
#include "vantelle/Runtime/Modules/ResourceView/RewardEntriesState.h"

namespace Marrowfen::Vantelle::ResourceView {

using Platform::Engine::Ref;

RewardPreviewClickHandler::~RewardPreviewClickHandler() = default;

void RewardPreviewClickHandler::Configure(Ref<Platform::UI::Button> sourceButton,
                                          std::shared_ptr<Platform::DI::ServiceResolver> resolver,
                                          std::shared_ptr<Core::IUIRoot> uiRoot,
                                          std::shared_ptr<Config::ResourceViewConfig> config,
                                          Ref<RewardEntriesState> rewardEntries, bool showSingleReward) {
    if (sourceButton)
        button = std::move(sourceButton);
    // From here on every argument replaces the stored one, null included.
    resolver_ = std::move(resolver);
    uiRoot_ = std::move(uiRoot);
    config_ = std::move(config);
    rewardEntries_ = std::move(rewardEntries);
    showSingleReward_ = showSingleReward;
    // A prefab that is already set wins over the config's, including one taken from an earlier
    // config.
    if (!popoverPrefab && config_ && config_->RewardPreviewPopoverPrefab())
        popoverPrefab = config_->RewardPreviewPopoverPrefab();
    if (!button)
        return;
    // Clicks need a graphic that receives raycasts: first the button's target graphic, then one on
    // the same object, else a new one.
    Ref<Platform::UI::Graphic> graphic = button->targetGraphic;
    if (!graphic)
        graphic = button->GetComponent<Platform::UI::Graphic>();
    if (!graphic) {
        auto& image = button->Object().AddComponent<Platform::UI::Image>();
        // The added image is there to catch clicks, so it is fully transparent.
        image.color = Platform::Engine::Color::Clear();
        graphic = Ref<Platform::UI::Graphic>(image);
    }
    graphic->raycastTarget = true;
    AttachClick();
}

bool RewardPreviewClickHandler::CanShowPreview(const std::vector<Rewards::RewardEntry>& rewards,
                                               bool showSingleReward) {
    // Two entries always qualify, one only with the flag, none never.
    return rewards.size() > 1 || (showSingleReward && rewards.size() == 1);
}

void RewardPreviewClickHandler::AttachClick() {
    // Dropping the old subscription first means that repeated Configure calls still give one
    // popover request per click.
    DetachClick();
    listenedButton_ = button;
    clickListener_ = button->onClick.Subscribe([this] { HandleClick(); });
}

void RewardPreviewClickHandler::DetachClick() {
    // Unsubscribes from the button that was subscribed to, since the button field may already
    // point to another. A destroyed button tests false and is skipped.
    if (listenedButton_ && clickListener_ != 0)
        listenedButton_->onClick.Unsubscribe(clickListener_);
    listenedButton_.Reset();
    clickListener_ = 0;
}

Platform::Engine::SceneObject* RewardPreviewClickHandler::ChooseParent() const {
    if (uiRoot_) {
        Ref<Platform::Engine::UIRect> layer;
        // Without a config the popovers layer is used.
        const auto root =
            config_ ? config_->RewardPreviewPopoverRoot() : Config::ResourceViewPopoverRoot::PopoversRoot;
        switch (root) {
        case Config::ResourceViewPopoverRoot::OverlayRoot:
            layer = uiRoot_->OverlayRoot();
            break;
        case Config::ResourceViewPopoverRoot::ModalsRoot:
            layer = uiRoot_->ModalsRoot();
            break;
        case Config::ResourceViewPopoverRoot::ScreensRoot:
            layer = uiRoot_->ScreensRoot();
            break;
        default:
            layer = uiRoot_->PopoversRoot();
            break;
        }
        // When a UI root exists its layer is final: a missing layer gives null, which cancels the
        // click, and the canvas is not tried.
        return layer ? &layer->Object() : nullptr;
    }
    // Without a UI root, the nearest canvas above the button is used, then this object itself.
    if (button)
        if (auto* canvas = button->GetComponentInParent<Platform::UI::Canvas>())
            return &canvas->Object();
    return &Object();
}

void RewardPreviewClickHandler::HandleClick() {
    // The shared state takes precedence even when its list is empty; the fallback list counts only
    // without a state. Either way this is a reference, not a copy.
    const auto& entries = rewardEntries_ ? rewardEntries_->Rewards() : fallbackRewards_;
    if (!CanShowPreview(entries, showSingleReward_))
        return;
    std::optional<Platform::Engine::Template> prefab = popoverPrefab;
    // Covers a config whose prefab was not available when Configure ran.
    if (!prefab && config_)
        prefab = config_->RewardPreviewPopoverPrefab();
    Platform::Engine::SceneObject* parent = ChooseParent();
    if (!prefab || prefab->IsEmpty() || parent == nullptr)
        return;
    Platform::Engine::SceneObject* popover = nullptr;
    // The handle tests false once the popover has been destroyed elsewhere, and a new one is then
    // created.
    if (reusePopoverInstance && instance_) {
        // The parent can differ from the last click, for example after Configure brought another
        // UI root.
        if (instance_->Parent() != parent)
            instance_->SetParent(parent, false);
        popover = instance_.Get();
    } else {
        // Creation goes through the resolver when there is one, and through the plain engine call
        // otherwise.
        popover = resolver_ ? &resolver_->Instantiate(*prefab, parent)
                            : &Platform::Engine::Instantiate(*prefab, parent);
        // An instance made with reuse off is not remembered, so HidePopover and OnDestroy do not
        // touch it.
        if (reusePopoverInstance)
            instance_ = popover;
    }
    ShowPopover(*popover, entries);
}

void RewardPreviewClickHandler::ShowPopover(Platform::Engine::SceneObject& popover,
                                            const std::vector<Rewards::RewardEntry>& entries) {
    auto* preview = popover.GetComponent<Rewards::RewardPreviewPopover>();
    auto* anchor = button ? button->Object().GetUIRect() : nullptr;
    if (preview == nullptr || anchor == nullptr)
        return;
    // Copies the entries into the optional element type that the popover takes.
    const std::vector<std::optional<Rewards::RewardEntry>> shown(entries.begin(), entries.end());
    preview->Show(shown, *anchor);
}

void RewardPreviewClickHandler::HidePopover() {
    if (!instance_)
        return;
    if (auto* preview = instance_->GetComponent<Rewards::RewardPreviewPopover>())
        preview->Hide();
}

void RewardPreviewClickHandler::OnDisable() {
    DetachClick();
    HidePopover();
}

void RewardPreviewClickHandler::OnDestroy() {
    // The popover usually hangs under a UI layer or canvas, so it would not go away with this
    // object.
    if (instance_)
        Platform::Engine::Destroy(*instance_);
}

} // namespace Marrowfen::Vantelle::ResourceView
