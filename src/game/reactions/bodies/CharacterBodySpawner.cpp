/*
 * Gives a spawned body the pose and scale of the character's move node.
 */
#include "game/reactions/bodies/CharacterBodySpawner.h"

#include "engine/scene/Transform.h"

namespace Quillmont::PulpBlitz::Game {

void CharacterBodySpawner::PlaceAt(Engine::SceneObject& body, const Engine::Transform& moveNode)
{
    Engine::Transform& transform = body.GetTransform();
    transform.SetPositionAndRotation(moveNode.Position(), moveNode.Rotation());
    // The body's own scale is read before it is overwritten: a node at 2 and a body at 1.5 give 3.
    transform.SetLocalScale(moveNode.LossyScale() * transform.LossyScale());
}

} // namespace Quillmont::PulpBlitz::Game
