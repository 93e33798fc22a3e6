#pragma once

#include "engine/object/ObjectId.h"

#include <string>

namespace Quillmont::Engine {

/// Base of everything the engine hands out by handle: scene objects, components, assets.
/// Registers itself on construction and reads absent through every `Ref` once destroyed.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId Id() const { return _id; }
    /// Unique, non-zero and never reused within a run.
    [[nodiscard]] int InstanceId() const { return _instanceId; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    ObjectId _id;
    int _instanceId;
    std::string _name;
};

} // namespace Quillmont::Engine
