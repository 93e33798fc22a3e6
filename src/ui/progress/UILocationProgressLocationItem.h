#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace Quillmont::Engine {
class Image;
}

namespace Quillmont::PulpBlitz::Game {

class ILocationConfig;

/// A location's icon on the progress panel. Content: `iconImage`. Main thread only.
class UILocationProgressLocationItem : public Engine::Component {
public:
    void Visit(Engine::Archive& archive) override;
    /// Shows the location's icon; nothing for none.
    virtual void SetLocationConfig(const ILocationConfig* location);
    [[nodiscard]] Engine::Image* GetIconImage() const { return _iconImage.Get(); }
    [[nodiscard]] const ILocationConfig* GetLocationConfig() const { return _location; }

private:
    Engine::Ref<Engine::Image> _iconImage;
    const ILocationConfig* _location = nullptr;
};

} // namespace Quillmont::PulpBlitz::Game
