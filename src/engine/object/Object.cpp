/*
 * An object takes its registry slot as its first member is initialised and gives it up in its
 * destructor, after which handles find nothing.
 */
#include "engine/object/Object.h"

#include "engine/object/ObjectRegistry.h"

#include <atomic>

namespace Quillmont::Engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object(std::string name)
    : _id(ObjectRegistry::Get().Register(this))
    , _instanceId(g_nextInstanceId.fetch_add(1))
    , _name(std::move(name))
{
}

Object::~Object()
{
    ObjectRegistry::Get().Unregister(_id);
}

} // namespace Quillmont::Engine
