#pragma once

#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillmont::Tools {

/// Recycles copies of one template so that effects, bullets and weapon models are not made
/// and destroyed on every use. Instances live in the scene (they die with it or with whatever
/// destroys them); the pool only remembers which are free, oldest first, and which are handed
/// out, and skips those that were destroyed elsewhere. A plain object; main thread only.
template <class T>
class SimplePoolManager {
    static_assert(std::is_base_of_v<Engine::Component, T>, "pools hold components");

public:
    /// What a pool copies: a loaded object template (kept loaded by the pool) or a live
    /// component, whose object is copied. The copy's root must carry a `T`.
    class BaseItem {
    public:
        BaseItem() = default;
        BaseItem(std::shared_ptr<const Engine::Template> source)
            : _template(std::move(source))
        {
        }
        BaseItem(std::shared_ptr<Engine::Template> source)
            : _template(std::move(source))
        {
        }
        BaseItem(T* component)
            : _component(component)
        {
        }
        BaseItem(T& component)
            : _component(&component)
        {
        }

        /// Whether there is something to copy (a destroyed component counts as nothing).
        [[nodiscard]] bool Exists() const { return _template != nullptr || static_cast<bool>(_component); }

        /// A new copy under `root`, or null (logged) when there is nothing to copy or the copy
        /// has no `T` on its root.
        T* Copy(Engine::SceneObject* root) const
        {
            Engine::SceneObject* copy = nullptr;
            if (_template != nullptr) {
                copy = Engine::Instantiate(*_template, root);
            } else if (T* original = _component.Get()) {
                copy = Engine::Instantiate(original->Owner(), root);
            }
            if (copy == nullptr) {
                return nullptr;
            }
            T* item = copy->GetComponent<T>();
            if (item == nullptr) {
                spdlog::warn("SimplePoolManager: '{}' has no {} on its root; the copy is dropped", copy->Name(),
                    Engine::UnqualifiedTypeName(typeid(T)));
                copy->GetWorld().Destroy(*copy);
            }
            return item;
        }

    private:
        std::shared_ptr<const Engine::Template> _template;
        Engine::Ref<T> _component;
    };

    /// `rootTransform` is where free instances are kept and the default parent of new ones.
    SimplePoolManager(BaseItem baseItem, Engine::SceneObject* rootTransform)
        : _baseItem(std::move(baseItem))
        , _rootTransform(rootTransform)
    {
    }

    /// The pool under `key` in `pools`; made first, copying `baseItem` under `rootTransform`,
    /// when there is none yet. Requests that were on their way together share the one pool, so
    /// items already handed out are never orphaned by a second pool replacing the first.
    template <class Key>
    static SimplePoolManager& FindOrAdd(std::map<Key, std::unique_ptr<SimplePoolManager>>& pools, const Key& key,
        BaseItem baseItem, Engine::SceneObject* rootTransform)
    {
        auto found = pools.find(key);
        if (found == pools.end()) {
            found = pools.emplace(key, std::make_unique<SimplePoolManager>(std::move(baseItem), rootTransform)).first;
        }
        return *found->second;
    }

    /// True while the template exists.
    [[nodiscard]] bool IsActive() const { return _baseItem.Exists(); }
    [[nodiscard]] Engine::SceneObject* GetRootTransform() const { return _rootTransform.Get(); }
    /// Free instances remembered (destroyed ones are dropped when reached).
    [[nodiscard]] std::size_t GetFreeItemsCount() const { return _createdItems.size(); }
    /// Instances handed out and not yet returned.
    [[nodiscard]] std::size_t GetUsedItemsCount() const { return _usedItems.size(); }

    T* GetItem(bool enable) { return GetItem(_baseItem, _rootTransform.Get(), enable); }
    T* GetItem(Engine::SceneObject* root, bool enable) { return GetItem(_baseItem, root, enable); }
    T* GetItem(const BaseItem& baseItem, bool enable) { return GetItem(baseItem, _rootTransform.Get(), enable); }
    /// A free instance that still exists (re-parented under `root`, keeping its local values),
    /// or a new copy of `baseItem`; null when a copy is needed and there is nothing to copy.
    /// Its local pose is reset to the origin, identity and unit scale; `enable` switches its
    /// object on. It counts as used until it is returned.
    T* GetItem(const BaseItem& baseItem, Engine::SceneObject* root, bool enable)
    {
        T* item = TakeFree();
        if (item == nullptr) {
            item = CreateItem(baseItem, root);
            if (item == nullptr) {
                return nullptr;
            }
        } else {
            item->Owner().SetParent(root, false);
        }
        Engine::Transform& node = item->GetTransform();
        node.SetLocalPosition(Engine::Vec3(0.0f));
        node.SetLocalRotation(Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        node.SetLocalScale(Engine::Vec3(1.0f));
        if (enable) {
            item->Owner().SetActive(true);
        }
        // Instances destroyed while handed out would otherwise stay listed until the next
        // `ClearUsedItems`.
        std::erase_if(_usedItems, [](const Engine::Ref<T>& used) { return !IsAlive(used); });
        _usedItems.emplace_back(item);
        return item;
    }

    T* CreateItem() { return CreateItem(_baseItem, _rootTransform.Get()); }
    T* CreateItem(Engine::SceneObject* root) { return CreateItem(_baseItem, root); }
    T* CreateItem(const BaseItem& baseItem) { return CreateItem(baseItem, _rootTransform.Get()); }
    /// A new copy of `baseItem` under `root`, placed at the world origin with identity
    /// rotation; null when there is nothing to copy. The pool does not remember it.
    T* CreateItem(const BaseItem& baseItem, Engine::SceneObject* root)
    {
        T* item = baseItem.Copy(root);
        if (item != nullptr) {
            item->GetTransform().SetPositionAndRotation(Engine::Vec3(0.0f), Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        return item;
    }

    /// Returns `item` to the free queue (once, however often it is returned), no longer used;
    /// `disable` switches its object off, `resetRoot` moves it under the pool root keeping its
    /// world pose. Nothing for null.
    void EnqueueItem(T* item, bool disable, bool resetRoot)
    {
        if (item == nullptr) {
            return;
        }
        const Engine::Ref<T> ref(item);
        if (std::find(_createdItems.begin(), _createdItems.end(), ref) == _createdItems.end()) {
            _createdItems.push_back(ref);
        }
        if (const auto used = std::find(_usedItems.begin(), _usedItems.end(), ref); used != _usedItems.end()) {
            _usedItems.erase(used);
        }
        Park(*item, disable, resetRoot);
    }

    /// Returns every used instance that still exists, as `EnqueueItem` would; the used list
    /// ends empty.
    void ClearUsedItems(bool disable, bool resetRoot)
    {
        for (const Engine::Ref<T>& used : _usedItems) {
            if (T* item = used.Get()) {
                Park(*item, disable, resetRoot);
                if (std::find(_createdItems.begin(), _createdItems.end(), used) == _createdItems.end()) {
                    _createdItems.push_back(used);
                }
            }
        }
        _usedItems.clear();
    }

    /// Switches every free instance off and, with `resetRoot`, moves it under the pool root.
    void DisableCreateItems(bool resetRoot)
    {
        for (const Engine::Ref<T>& free : _createdItems) {
            if (T* item = free.Get()) {
                Park(*item, true, resetRoot);
            }
        }
    }

private:
    static bool IsAlive(const Engine::Ref<T>& ref)
    {
        const T* item = ref.Get();
        return item != nullptr && !item->Owner().IsDestroyPending();
    }

    /// The oldest free instance that still exists; destroyed ones met on the way are dropped.
    T* TakeFree()
    {
        while (!_createdItems.empty()) {
            const Engine::Ref<T> front = _createdItems.front();
            _createdItems.pop_front();
            if (IsAlive(front)) {
                return front.Get();
            }
        }
        return nullptr;
    }

    void Park(T& item, bool disable, bool resetRoot)
    {
        if (disable) {
            item.Owner().SetActive(false);
        }
        if (resetRoot) {
            item.Owner().SetParent(_rootTransform.Get(), true);
        }
    }

    BaseItem _baseItem;
    Engine::Ref<Engine::SceneObject> _rootTransform;
    std::deque<Engine::Ref<T>> _createdItems;
    std::vector<Engine::Ref<T>> _usedItems;
};

} // namespace Quillmont::Tools
