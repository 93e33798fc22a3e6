#pragma once

#include <optional>
#include <vector>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class RemoteConfigController;

/// The rate-us settings, read from remote settings on every use: the level indices after which
/// the prompt may appear, and the lowest star count that counts as a good rating.
class AppRatingConfig {
public:
    void Inject(Engine::Di::Resolver& resolver);
    void Initialize(RemoteConfigController* remoteConfigController) { _remoteConfigController = remoteConfigController; }

    /// Absent when empty or not a JSON array of integers (then logged).
    [[nodiscard]] std::optional<std::vector<int>> GetLevels() const;
    [[nodiscard]] int GetGoodScore() const;

    /// The list `json` holds, or none (with `error` set) when it is not an array of integers.
    [[nodiscard]] static std::optional<std::vector<int>> ParseLevels(const std::string& json, std::string& error);

private:
    RemoteConfigController* _remoteConfigController = nullptr;
};

} // namespace Quillmont::PulpBlitz::Game
