#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace Quillmont::Sdk {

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

} // namespace Quillmont::Sdk
