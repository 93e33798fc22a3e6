/*
 * Fits a RectTransform into what remains of the screen once the insets of all its calculators are
 * added up. Update polls for a changed screen or a calculator asking for an update, while Start
 * and OnEnable force the work. Refresh then goes from fractions to a pixel rectangle, from there
 * to anchors, and finally tells the calculators that their insets were applied.
 */
#include "ui/layout/UISafeAreaPanel.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/layout/ISafeAreaPanelCalculator.h"

namespace Quillmont::PulpBlitz::Game {

void UISafeAreaPanel::Awake()
{
    _rectTransform = Owner().GetComponent<Engine::RectTransform>();
    if (!_rectTransform) {
        Tools::LogManager::Loggger().Error("Cannot apply safe area - no RectTransform found on {0}", Owner().Name());
        Owner().GetWorld().Destroy(Owner());
    }
}

void UISafeAreaPanel::Start()
{
    Refresh(true);
}

void UISafeAreaPanel::OnEnable()
{
    Refresh(true);
}

void UISafeAreaPanel::Update()
{
    Refresh(false);
}

void UISafeAreaPanel::Refresh(bool force)
{
    // Awake asks for the object's destruction when the component is missing; a refresh that still
    // arrives ends here.
    if (!_rectTransform) {
        return;
    }
    const Engine::Vec2 size(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
    if (!NeedUpdate(size, force)) {
        return;
    }
    _lastScreenSize = size;
    _lastOrientation = Engine::Screen::Orientation();
    ApplySafeArea(size, GetSafeAreaRect(size));
    // Acknowledged only after applying. If the flags stayed raised, NeedUpdate would return true
    // on every frame.
    for (ISafeAreaPanelCalculator* calculator : GetCalculators()) {
        calculator->SetAsUpdated();
    }
}

bool UISafeAreaPanel::NeedUpdate(Engine::Vec2 screenSize, bool force) const
{
    if (force || screenSize != _lastScreenSize || _lastOrientation != Engine::Screen::Orientation()) {
        return true;
    }
    for (const ISafeAreaPanelCalculator* calculator : GetCalculators()) {
        if (calculator->NeedUpdate()) {
            return true;
        }
    }
    return false;
}

Engine::Rect UISafeAreaPanel::GetSafeAreaRect(Engine::Vec2 screenSize) const
{
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 1.0f;
    float top = 1.0f;
    for (ISafeAreaPanelCalculator* calculator : GetCalculators()) {
        const SafeAreaInsets insets = calculator->GetSafeAreaOffsets(screenSize);
        // Insets from several sources add up rather than overlap: bottom insets of 0.05 and 0.1
        // leave bottom at 0.15.
        left += insets.x;
        bottom += insets.y;
        right -= insets.width;
        top -= insets.height;
    }
    // On a screen 2000 high, bottom 0.15 and top 0.95 give y = 300 and a height of 1900 - 300 =
    // 1600.
    const float x = left * screenSize.x;
    const float y = bottom * screenSize.y;
    return Engine::Rect{x, y, right * screenSize.x - x, top * screenSize.y - y};
}

void UISafeAreaPanel::SetAsUpdated()
{
    for (ISafeAreaPanelCalculator* calculator : GetCalculators()) {
        calculator->SetAsUpdated();
    }
}

void UISafeAreaPanel::ApplySafeArea(Engine::Vec2 screenSize, Engine::Rect safeAreaRect)
{
    _lastSafeArea = safeAreaRect;
    Engine::RectTransform* rect = _rectTransform.Get();
    // SetAnchors divides by the screen size and leaves this check to its callers. The rectangle
    // above is recorded even when nothing is applied.
    if (rect == nullptr || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return;
    }
    SetAnchors(*rect, screenSize, safeAreaRect);
}

bool UISafeAreaPanel::SetAnchors(Engine::RectTransform& rect, Engine::Vec2 screenSize, Engine::Rect safeArea)
{
    const Engine::Vec2 anchorMin(safeArea.x / screenSize.x, safeArea.y / screenSize.y);
    const Engine::Vec2 anchorMax((safeArea.x + safeArea.width) / screenSize.x, (safeArea.y + safeArea.height) / screenSize.y);
    // Checked before either anchor is written, so a rejected rectangle leaves the old pair intact.
    // Values above 1 are not rejected.
    if (anchorMin.x < 0.0f || anchorMin.y < 0.0f || anchorMax.x < 0.0f || anchorMax.y < 0.0f) {
        return false;
    }
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    return true;
}

void UISafeAreaPanel::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("calculators", _calculators);
}

std::vector<ISafeAreaPanelCalculator*> UISafeAreaPanel::GetCalculators() const
{
    std::vector<ISafeAreaPanelCalculator*> calculators;
    for (const Engine::Ref<Engine::Component>& reference : _calculators) {
        // The content refers to plain components, so the interface is found by a runtime cast.
        // Empty references and components that are not calculators give null and are skipped.
        if (auto* calculator = dynamic_cast<ISafeAreaPanelCalculator*>(reference.Get())) {
            calculators.push_back(calculator);
        }
    }
    return calculators;
}

} // namespace Quillmont::PulpBlitz::Game
