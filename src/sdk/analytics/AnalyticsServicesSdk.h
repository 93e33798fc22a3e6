#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Quillmont::Sdk {

/// The stand-in of the app-metrics service: an object made from its template, active from its
/// first frame (`HasActivationConfig`), reporting events and errors to its file.
class AppMetricaSdk : public Engine::Component {
public:
    Engine::Event<> onActivation;

    [[nodiscard]] static AppMetricaSdk* Instance() { return _instance.Get(); }
    [[nodiscard]] bool HasActivationConfig() const { return _activated; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ReportEvent(const std::string& name, const nlohmann::json& parameters = nlohmann::json::object());
    void ReportError(const std::string& group, const std::string& message, const std::string& stackTrace);
    void SendEventsBuffer() {}

private:
    static inline Engine::Ref<AppMetricaSdk> _instance;
    bool _activated = false;
};

/// The stand-in of the install-attribution service: string parameters only.
class AppsFlyerSdk : public Engine::Component {
public:
    [[nodiscard]] static AppsFlyerSdk* Instance() { return _instance.Get(); }
    void Awake() override;
    void OnDestroy() override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

private:
    static inline Engine::Ref<AppsFlyerSdk> _instance;
};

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
