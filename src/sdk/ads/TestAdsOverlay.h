#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Quillmont::Engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::Sdk {

/// What the ad-network stand-in draws: a full-screen test-ad card with a countdown and a close
/// button, and the banner strip at the bottom. The strip sits on the bottom edge of the
/// display's safe area, as a phone's banner keeps clear of its home bar, and is as tall as a
/// banner of its density-independent height at the display's density bucket, in the canvas's
/// units: the band the game's layout keeps free for it. The one that woke first is `Current()`; the
/// network finds it there when it shows an ad. The countdown runs in unscaled time, since game
/// time stands still behind a full-screen ad. Hidden until asked. Main thread only.
///
/// Content fields: card, cardButton, titleText, countdownText, closeButton, banner, bannerImage
/// (each optional; without a card nothing is drawn but the countdown still runs).
class TestAdsOverlay : public Engine::Component {
public:
    struct Handlers {
        std::function<void()> onWatched;
        std::function<void()> onClose;
        std::function<void()> onClick;
    };

    [[nodiscard]] static TestAdsOverlay* Current() { return _current.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Visit(Engine::Archive& archive) override;

    /// Puts the card up with `title` for `seconds`, then `doneText` in place of the countdown;
    /// `handlers.onWatched` runs when the countdown ends, `onClose` when the close button is pressed, `onClick` for a tap on the
    /// card. Replaces a card already up.
    void Open(std::string title, double seconds, std::string doneText, Handlers handlers);
    /// Takes the card down; its handlers are dropped.
    void Close();
    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    /// The countdown has ended (the ad was watched through).
    [[nodiscard]] bool IsWatched() const { return _isOpen && _remaining <= 0.0; }
    [[nodiscard]] double RemainingSeconds() const { return _remaining; }

    /// Shows the strip in `color`, `heightDp` density-independent pixels tall.
    void ShowBanner(Engine::Color color, int heightDp);
    void HideBanner();
    [[nodiscard]] bool IsBannerShowing() const { return _isBannerShowing; }

    /// The close button's object, for players and bots that press it.
    [[nodiscard]] Engine::SceneObject* GetCloseButtonObject() const;

private:
    void UpdateCountdownText();
    void PlaceBanner();
    void OnCloseClick();
    void OnCardClick();

    static inline Engine::Ref<TestAdsOverlay> _current;

    Engine::Ref<Engine::SceneObject> _card;
    Engine::Ref<Engine::Button> _cardButton;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _countdownText;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::SceneObject> _banner;
    Engine::Ref<Engine::Image> _bannerImage;
    Handlers _handlers;
    std::string _doneText;
    bool _isOpen = false;
    bool _isBannerShowing = false;
    int _bannerHeightDp = 0;
    double _remaining = 0.0;
    int _shownSeconds = -1;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::Sdk
