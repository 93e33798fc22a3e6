/*
 * Maps component type names to a maker function and a phase mask, and builds components from them
 * by name. Modules passed to `Install` fill the map; `Create` makes a loose component, and `AddTo`
 * also attaches it to an object. One registry at a time is reachable through `Current`.
 */
#include "engine/asset/ComponentRegistry.h"

#include "engine/scene/SceneObject.h"

#include <cassert>

namespace Quillmont::Engine {

ComponentRegistry* ComponentRegistry::_current = nullptr;

ComponentRegistry::ComponentRegistry()
{
    // The first registry alive becomes the current one; a second made meanwhile doesn't replace
    // it.
    if (_current == nullptr) {
        _current = this;
    }
}

ComponentRegistry::~ComponentRegistry()
{
    // Only the current registry clears the pointer. Another one still alive is not promoted; the
    // next one constructed takes the place.
    if (_current == this) {
        _current = nullptr;
    }
}

ComponentRegistry& ComponentRegistry::Current()
{
    // A registry must exist before this is called.
    assert(_current != nullptr && "No component registry exists");
    return *_current;
}

void ComponentRegistry::Install(std::initializer_list<Module> modules)
{
    // Modules run in list order and null entries are skipped. Two modules adding the same name
    // trip the assert in `Add`.
    for (Module module : modules) {
        if (module != nullptr) {
            module(*this);
        }
    }
}

void ComponentRegistry::Add(std::string name, Entry entry)
{
    assert(!name.empty() && "Component type name is empty");
    const bool added = _entries.emplace(std::move(name), std::move(entry)).second;
    assert(added && "Component type registered twice");
    (void)added;
}

bool ComponentRegistry::Contains(std::string_view name) const
{
    return _entries.find(name) != _entries.end();
}

ComponentRegistry::Created ComponentRegistry::Create(std::string_view name) const
{
    Created created;
    const auto it = _entries.find(name);
    if (it == _entries.end()) {
        // An unknown name is reported in the result, with no component made.
        created.error = "unknown component type '" + std::string(name) + "'";
        return created;
    }
    created.component = it->second.make();
    created.phaseMask = it->second.phaseMask;
    created.typeName = it->first;
    return created;
}

Component* ComponentRegistry::AddTo(SceneObject& object, std::string_view name) const
{
    Created created = Create(name);
    // The reason in `created.error` is dropped here; call `Create` directly when it is needed.
    if (!created) {
        return nullptr;
    }
    return &object.AttachComponent(std::move(created.component), std::move(created.typeName), created.phaseMask);
}

std::vector<std::string> ComponentRegistry::Names() const
{
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& [name, entry] : _entries) {
        names.push_back(name);
    }
    return names;
}

} // namespace Quillmont::Engine
