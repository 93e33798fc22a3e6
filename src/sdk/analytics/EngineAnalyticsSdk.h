#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Quillmont::Sdk {

/// The stand-in of the engine's own analytics: silent until enabled and initialised.
class EngineAnalyticsSdk {
public:
    void SetEnabled(bool value) { _enabled = value; }
    void SetInitializeOnStartup(bool value) { _initializeOnStartup = value; }
    void ResumeInitialization() { _initialized = true; }
    [[nodiscard]] bool IsSending() const { return _enabled && (_initialized || _initializeOnStartup); }
    void CustomEvent(const std::string& name, const nlohmann::json& parameters = nlohmann::json::object());

private:
    bool _enabled = true;
    bool _initializeOnStartup = true;
    bool _initialized = false;
};

} // namespace Quillmont::Sdk
