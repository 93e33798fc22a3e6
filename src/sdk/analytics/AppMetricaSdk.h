#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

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

} // namespace Quillmont::Sdk
