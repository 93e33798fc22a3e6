/*
 * Turns trigger callbacks into a list of distinct components and two kinds of notification. Each
 * enter or exit first drops destroyed entries, then asks the subclass's DetectComponent what the
 * collider stands for, and updates the list before raising events, so a listener that queries the
 * zone sees the new state. The per-component event comes first; the whole-zone event follows when
 * the list turns from empty to occupied or back.
 */
#include "game/levels/items/zones/BaseInteractiveZone.h"

#include "engine/asset/Archive.h"
#include "game/characters/base/ICharacterController.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {

void BaseInteractiveZone::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
}

void BaseInteractiveZone::Initialize()
{
    onDetectComponent.Clear();
    Restart(false);
}

void BaseInteractiveZone::Restart(bool /*full*/)
{
    // Emptied silently: neither event is raised for the components dropped here, so listeners that
    // track the zone must reset their own state.
    _components.clear();
}

void BaseInteractiveZone::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
    Engine::SceneObject* object = _sceneObject.Get();
    (object != nullptr ? *object : Owner()).SetActive(value);
}

void BaseInteractiveZone::OnTriggerEnter(Engine::Collider& other)
{
    DetectComponentEnter(other);
}

void BaseInteractiveZone::OnTriggerExit(Engine::Collider& other)
{
    DetectComponentExit(other);
}

int BaseInteractiveZone::CountComponents() const
{
    // Counts live references only, so the result can be lower than the list's size until the next
    // enter or exit purges destroyed entries.
    return static_cast<int>(std::count_if(_components.begin(), _components.end(),
        [](const Engine::Ref<Engine::Component>& component) { return component.IsValid(); }));
}

void BaseInteractiveZone::DetectComponentEnter(Engine::Collider& other)
{
    // The purge must precede the size test below: with one destroyed entry still listed, a
    // newcomer would make the size 2 and the first-entry event would not be raised. Purged first,
    // listeners get false and then true.
    DropDestroyed();
    Engine::Component* component = DetectComponent(other);
    if (component == nullptr || Contains(*component)) {
        return;
    }
    _components.emplace_back(component);
    OnDetectComponent(*component, true);
    if (_components.size() == 1) {
        OnDetectComponents(true);
    }
}

void BaseInteractiveZone::DetectComponentExit(Engine::Collider& other)
{
    DropDestroyed();
    Engine::Component* component = DetectComponent(other);
    // For a component with two colliders the first exit removes it; the second finds it unlisted
    // and raises nothing.
    if (component == nullptr || !Contains(*component)) {
        return;
    }
    std::erase(_components, Engine::Ref<Engine::Component>(component));
    OnDetectComponent(*component, false);
    if (_components.empty()) {
        OnDetectComponents(false);
    }
}

void BaseInteractiveZone::OnDetectComponents(bool value)
{
    onDetectComponents.Invoke(value);
}

void BaseInteractiveZone::OnDetectComponent(Engine::Component& component, bool value)
{
    onDetectComponent.Invoke(component, value);
}

Engine::Component* BaseInteractiveZone::GetCharacterInParent(Engine::Collider& other, ECharacterType type)
{
    // Walks from the collider's object up to the root. An inactive node is skipped without ending
    // the walk, and so is a character of another type, so a match higher up is still found.
    for (const Engine::SceneObject* node = &other.Owner(); node != nullptr; node = node->Parent()) {
        if (!node->ActiveInHierarchy()) {
            continue;
        }
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Engine::Component& component = node->GetComponentAt(i);
            const auto* character = dynamic_cast<const ICharacterController*>(&component);
            if (character != nullptr && character->CharacterType() == type) {
                return &component;
            }
        }
    }
    return nullptr;
}

bool BaseInteractiveZone::Contains(const Engine::Component& component) const
{
    return std::any_of(_components.begin(), _components.end(),
        [&](const Engine::Ref<Engine::Component>& listed) { return listed.Get() == &component; });
}

void BaseInteractiveZone::DropDestroyed()
{
    const std::size_t dropped = std::erase_if(
        _components, [](const Engine::Ref<Engine::Component>& component) { return !component.IsValid(); });
    // Destroyed inside the zone counts as having left it, so listeners are not left waiting.
    if (dropped > 0 && _components.empty()) {
        OnDetectComponents(false);
    }
}

} // namespace Quillmont::PulpBlitz::Game
