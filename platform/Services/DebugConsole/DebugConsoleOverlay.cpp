#include "platform/Services/DebugConsole/DebugConsoleOverlay.h"

#include <string>

#include "platform/Engine/SceneObject.h"
#include "platform/Engine/UIRect.h"
#include "platform/Services/DebugConsole/DebugConsole.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/GraphicRaycaster.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"

namespace Platform::Services::DebugConsole {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

constexpr float kRowHeight = 110;
constexpr float kWidth = 900;
constexpr const char* kObjectName = "[DebugConsole]";

SceneObject& Box(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size) {
    SceneObject& object = SceneObject::CreateUI(name, &parent);
    Engine::UIRect& rect = *object.GetUIRect();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

UI::Text& Label(SceneObject& object, const std::string& text, UI::TextAnchor alignment) {
    auto& label = object.AddComponent<UI::Text>();
    label.SetText(text);
    label.fontSize = 44;
    label.alignment = alignment;
    label.color = Color::White();
    return label;
}

UI::Button& StepButton(SceneObject& row, const std::string& text, float x, int index, int delta) {
    SceneObject& object = Box(text == "+" ? "Plus" : "Minus", row, {x, -10}, {90, 90});
    object.AddComponent<UI::Image>().color = Color::FromBytes(70, 90, 120);
    auto& button = object.AddComponent<UI::Button>();
    button.onClick.Subscribe([index, delta] {
        DebugConsole::Select(index);
        if (delta > 0)
            DebugConsole::Increment(index);
        else
            DebugConsole::Decrement(index);
    });
    SceneObject& caption = Box("Text", object, {0, 0}, {90, 90});
    Label(caption, text, UI::TextAnchor::MiddleCenter);
    return button;
}

} // namespace

DebugConsoleOverlay& DebugConsoleOverlay::Install() {
    if (auto* existing = Engine::FindObjectOfType<DebugConsoleOverlay>(true))
        return *existing;
    SceneObject& root = SceneObject::CreateUI(kObjectName);
    Engine::DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<UI::Canvas>();
    canvas.sortingOrder = 30000; // above every screen of the game
    root.AddComponent<UI::CanvasScaler>();
    root.AddComponent<UI::GraphicRaycaster>();
    return root.AddComponent<DebugConsoleOverlay>();
}

void DebugConsoleOverlay::Awake() {
    changed_ = DebugConsole::Changed().Subscribe([this] { Refresh(); });
    Refresh();
}

void DebugConsoleOverlay::OnDestroy() {
    DebugConsole::Changed().Unsubscribe(changed_);
}

void DebugConsoleOverlay::BuildRows() {
    auto page = DebugConsole::Page();
    if (!page)
        return;
    const auto& options = page->Options();
    float height = 140 + kRowHeight * static_cast<float>(options.size()) + 100;
    SceneObject& panel = Box("Panel", Object(), {0, -160}, {kWidth, height});
    panel.AddComponent<UI::Image>().color = Color{0.08f, 0.09f, 0.12f, 0.92f};
    panel_ = Engine::Ref<SceneObject>(panel);

    SceneObject& title = Box("Title", panel, {0, -20}, {kWidth - 40, 90});
    Label(title, page->Title(), UI::TextAnchor::MiddleCenter).bold = true;

    for (std::size_t i = 0; i < options.size(); ++i) {
        const int index = static_cast<int>(i);
        SceneObject& row = Box(options[i].name, panel, {0, -130 - kRowHeight * static_cast<float>(i)},
                               {kWidth - 40, kRowHeight});
        SceneObject& name = Box("Name", row, {-200, -10}, {420, 90});
        Label(name, options[i].name, UI::TextAnchor::MiddleLeft);
        StepButton(row, "-", 90, index, -1);
        SceneObject& value = Box("Value", row, {230, -10}, {180, 90});
        values_.emplace_back(Label(value, "", UI::TextAnchor::MiddleCenter));
        StepButton(row, "+", 370, index, +1);
    }
    SceneObject& entry =
        Box("Entry", panel, {0, -140 - kRowHeight * static_cast<float>(options.size())}, {kWidth - 40, 80});
    entry_ = Engine::Ref<UI::Text>(Label(entry, "", UI::TextAnchor::MiddleLeft));
    built_ = true;
}

void DebugConsoleOverlay::Refresh() {
    if (!built_ && DebugConsole::IsInitialized())
        BuildRows();
    if (panel_)
        panel_->SetActive(DebugConsole::IsOpen());
    if (!DebugConsole::IsOpen())
        return;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (values_[i].IsMissing())
            continue;
        auto value = DebugConsole::Value(static_cast<int>(i));
        std::string text = value ? std::to_string(*value) : "?";
        if (static_cast<int>(i) == DebugConsole::SelectedIndex())
            text = "> " + text;
        values_[i]->SetText(text);
    }
    if (entry_) {
        const std::string& typed = DebugConsole::Entry();
        entry_->SetText(typed.empty() ? "Type a value, Return applies it" : "= " + typed);
    }
}

} // namespace Platform::Services::DebugConsole
