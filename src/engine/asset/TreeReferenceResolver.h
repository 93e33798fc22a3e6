#pragma once

#include "engine/asset/IReferenceResolver.h"

#include <vector>

namespace Quillmont::Engine {

class SceneObject;

/// Names objects and components of one instanced template by paths from its root:
/// "." is the root, "Body/Head" a descendant by child names, "Body#Rigidbody" the first
/// component of that type name on it and "#Rigidbody" one on the root. A scene has several
/// roots: the first name of a path picks the root. The roots must outlive the resolver.
class TreeReferenceResolver final : public IReferenceResolver {
public:
    /// One root (an object template).
    explicit TreeReferenceResolver(SceneObject& root);
    /// Several roots (a scene); the vector is read at each call, so it may still grow.
    explicit TreeReferenceResolver(const std::vector<SceneObject*>& roots);

    [[nodiscard]] Object* Resolve(std::string_view path, std::string& reason) const override;
    [[nodiscard]] std::string PathOf(const Object& target) const override;

private:
    [[nodiscard]] SceneObject* FindObject(std::string_view path, std::string& reason) const;

    SceneObject* _root = nullptr;
    const std::vector<SceneObject*>* _roots = nullptr;
};

} // namespace Quillmont::Engine
