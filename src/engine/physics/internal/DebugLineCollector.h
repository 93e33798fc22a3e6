#pragma once

#include "engine/physics/PhysicsDebugLines.h"

#include <LinearMath/btIDebugDraw.h>

class btCollisionWorld;

namespace Quillmont::Engine::PhysicsInternal {

/// Receives Bullet's wireframe drawing and keeps it as coloured segments.
class DebugLineCollector final : public btIDebugDraw {
public:
    explicit DebugLineCollector(PhysicsDebugLines& out)
        : _out(out)
    {
    }

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override
    {
        _out.lines.push_back({{from.x(), from.y(), from.z()}, {to.x(), to.y(), to.z()}, {color.x(), color.y(), color.z(), 1.0f}});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int) override {}
    [[nodiscard]] int getDebugMode() const override { return DBG_DrawWireframe; }

private:
    PhysicsDebugLines& _out;
};

/// Replaces `out`'s lines with the wireframe of every object in `world`, coloured by kind.
void DrawColliders(btCollisionWorld& world, PhysicsDebugLines& out);

} // namespace Quillmont::Engine::PhysicsInternal
