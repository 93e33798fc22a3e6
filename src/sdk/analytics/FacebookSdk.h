#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace Quillmont::Sdk {

/// The stand-in of the social network's SDK: initialises at once, logs app events.
class FacebookSdk {
public:
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibilityChanged);
    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    void ActivateApp();
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::json& parameters);
    /// The platform hid or showed the game.
    void SetVisible(bool shown);

private:
    bool _initialized = false;
    std::function<void(bool)> _onVisibilityChanged;
};

} // namespace Quillmont::Sdk
