/*
 * Hands a ragdoll's pose and motion over to a separate body whose nodes carry the same names.
 * CopyBones places the body at the puppet's target root, then poses the bones, then copies the
 * physical state from the muscles. AfterNextLateStep lets a caller delay that copy until the
 * puppet has finished its step.
 */
#include "game/reactions/bodies/PuppetPoseTransfer.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

namespace {

// Visits a parent before its children, which both name lookup and posing below rely on.
void Walk(const Engine::SceneObject& object, const std::function<void(const Engine::SceneObject&)>& visit)
{
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Walk(object.GetChild(i), visit);
    }
}

} // namespace

// The handler needs its own token to unsubscribe, but Add returns it only after the handler is
// built. The shared token bridges that: it holds 0 until the assignment fills it in.
void PuppetPoseTransfer::AfterNextLateStep(Engine::PuppetMaster& puppet, std::function<void()> action)
{
    // The handler takes itself off the list before it acts.
    auto token = std::make_shared<Engine::EventToken>(0);
    *token = puppet.onPostLateStep.Add([puppetRef = Engine::Ref<Engine::PuppetMaster>(&puppet), token, action = std::move(action)] {
        if (Engine::PuppetMaster* live = puppetRef.Get()) {
            live->onPostLateStep.Remove(*token);
        }
        if (action) {
            action();
        }
    });
}

void PuppetPoseTransfer::CopyBones(Engine::SceneObject& body, const Engine::PuppetMaster& puppet)
{
    const Engine::Transform* root = puppet.TargetRoot();
    if (root == nullptr) {
        return;
    }
    // The bone copy moves the body's top node only if its name occurs in the source, so it is
    // placed here first.
    body.GetTransform().SetPositionAndRotation(root->Position(), root->Rotation());
    CopyBonesPositions(body, root->Owner());
    CopyRigidbodiesProperties(body, puppet);
}

void PuppetPoseTransfer::CopyBonesPositions(Engine::SceneObject& target, const Engine::SceneObject& source)
{
    std::unordered_map<std::string, const Engine::SceneObject*> byName;
    // try_emplace keeps the first node of a repeated name.
    Walk(source, [&byName](const Engine::SceneObject& node) { byName.try_emplace(node.Name(), &node); });
    std::vector<Engine::SceneObject*> nodes;
    Walk(target, [&nodes](const Engine::SceneObject& node) { nodes.push_back(const_cast<Engine::SceneObject*>(&node)); });
    // Parents must come first, because moving one carries its children along. A hand set to x = 5
    // before its arm shifts by 2 would end at 7; set afterwards, it stays at 5.
    for (Engine::SceneObject* node : nodes) {
        const auto found = byName.find(node->Name());
        if (found != byName.end()) {
            const Engine::Transform& from = found->second->GetTransform();
            node->GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
        }
    }
}

void PuppetPoseTransfer::CopyRigidbodiesProperties(Engine::SceneObject& target, const Engine::PuppetMaster& puppet)
{
    std::vector<Engine::Rigidbody*> bodies;
    target.GetComponentsInChildren(bodies, true);
    const auto muscles = puppet.Muscles();
    for (Engine::Rigidbody* body : bodies) {
        for (const Engine::Muscle& muscle : muscles) {
            const Engine::Rigidbody* from = muscle.rigidbody.Get();
            // A muscle whose rigid body is gone is passed over, so a later muscle of the same name
            // can still match. A body without a match keeps its own values.
            if (from == nullptr || muscle.targetName != body->Owner().Name()) {
                continue;
            }
            body->SetMass(from->Mass());
            body->SetDrag(from->Drag());
            body->SetAngularDrag(from->AngularDrag());
            body->SetVelocity(from->Velocity());
            body->SetAngularVelocity(from->AngularVelocity());
            break;
        }
    }
}

} // namespace Quillmont::PulpBlitz::Game
