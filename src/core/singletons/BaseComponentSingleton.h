#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <string>

namespace Quillmont::Tools {

/// Common operations of the component singletons: find the instance in the loaded scenes,
/// create one on a new object, keep it across scene loads.
template <class T>
class BaseComponentSingleton : public Engine::Component {
public:
    /// Keeps this object across scene loads and marks its name, once.
    virtual void SetAsDontDestroy()
    {
        Engine::SceneObject& object = Owner();
        Engine::World::Current().KeepAcrossLoads(object);
        if (object.Name().find("DontDestroy") == std::string::npos) {
            object.SetName(object.Name() + " [DontDestroy]");
        }
    }

    /// The first active T in the loaded scenes, or nullptr.
    static T* FindInstance() { return Engine::World::Current().FindFirst<T>(); }

    /// A new object named after T with a T on it.
    static T* CreateInstance()
    {
        Engine::SceneObject& object = Engine::World::Current().CreateObject(Engine::UnqualifiedTypeName(typeid(T)));
        return &object.AddComponent<T>();
    }

protected:
    /// Creation: the first becomes the instance; a later one destroys its whole object.
    void RegisterOrDestroy(Engine::Ref<T>& instance)
    {
        if (!instance) {
            instance = static_cast<T*>(this);
        } else if (instance.Get() != this) {
            Engine::World::Current().Destroy(Owner());
        }
    }
    /// Destruction: the instance slot empties if it held this one.
    void Unregister(Engine::Ref<T>& instance)
    {
        if (instance.Get() == this) {
            instance.Reset();
        }
    }
};

} // namespace Quillmont::Tools
