#include "app/autoplay/AutoplayTargetChooser.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace Quillmont::Project::Game {

AutoplaySighting AutoplayTargetChooser::See(const Engine::Camera& camera, const Engine::Vec3& world,
    const Engine::Vec3& playerPosition)
{
    // Through the camera's own rectangle to window pixels, then to window viewport units, so a
    // camera that draws into part of the window still gives the point a finger would touch.
    const Engine::Vec3 screen = camera.WorldToScreenPoint(world);
    const glm::ivec2 size = camera.ScreenSize();
    AutoplaySighting sighting;
    sighting.viewport = {size.x > 0 ? screen.x / static_cast<float>(size.x) : -1.0f,
        size.y > 0 ? screen.y / static_cast<float>(size.y) : -1.0f};
    sighting.depth = screen.z;
    sighting.distance = glm::length(world - playerPosition);
    return sighting;
}

bool AutoplayTargetChooser::IsVisible(const AutoplaySighting& sighting)
{
    const Engine::Vec2& p = sighting.viewport;
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(sighting.depth) && sighting.depth >= MinimumDepth
        && p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

std::optional<std::size_t> AutoplayTargetChooser::ChooseNearestVisible(std::span<const AutoplaySighting> sightings)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < sightings.size(); ++i) {
        if (!IsVisible(sightings[i])) {
            continue;
        }
        if (!best || sightings[i].distance < sightings[*best].distance) {
            best = i;
        }
    }
    return best;
}

} // namespace Quillmont::Project::Game
