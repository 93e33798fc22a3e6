// The gun and the item sources against helpers that go first: an effects controller or skin
// choices freed while the gun still plays, and template loads that answer after the request
// (and its caller's callback) are gone. Run under AddressSanitizer, a use of freed memory here
// fails the test.
#include "WeaponsFixture.h"

#include "game/weapons/guns/IEffectsController.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// Effects written down; a plain object with a life token, as a container would make it.
class TestEffects final : public IEffectsController, public Engine::Lifetime {
public:
    // Effect ids in the order they were played; position and rotation are ignored.
    std::vector<EEffectId> played;
    void PlayEffect(EEffectId effectId, const Engine::Vec3& /*position*/, const Engine::Quat& /*rotation*/) override
    {
        played.push_back(effectId);
    }
};

/// Template loads that answer only when told to, like loads over frames would: they outlive
/// the source that asked for them.
class PendingLoads {
public:
    using TemplateCallback = std::function<void(std::shared_ptr<const Engine::Template>)>;

    // The callback is copied into the list, so it stays callable after the caller has freed its
    // own.
    void Add(std::string path, const TemplateCallback& callback) { _loads.emplace_back(std::move(path), callback); }
    /// Answers every load asked for so far, in order, with the template at its path.
    void Complete(Engine::AssetStore& store)
    {
        // The list is emptied before the first callback runs. A load asked for from inside a
        // callback lands in the fresh list, leaves this loop undisturbed and waits for the next
        // Complete.
        for (auto& [path, callback] : std::exchange(_loads, {})) {
            callback(store.Load<Engine::Template>(path));
        }
    }
    [[nodiscard]] std::size_t Count() const { return _loads.size(); }

private:
    std::vector<std::pair<std::string, TemplateCallback>> _loads;
};

// A bullets source whose template loads are queued and not answered at once. Everything else is
// the real controller, so pooling and delivery are what the tests exercise.
class DeferredBulletsController final : public BulletsController {
public:
    // Must be set before the first load, because LoadBulletItem uses it without a check. Defer
    // sets it.
    PendingLoads* loads = nullptr;

protected:
    void LoadBulletItem(EBulletId id, const PendingLoads::TemplateCallback& callback) override
    {
        // The path is looked up at request time, so completing the load later needs nothing from
        // this controller but the callback. The id must have a configuration.
        loads->Add(GetBulletConfig(id)->GetAssetPath(), callback);
    }
};

// The same arrangement for gun items, with the path taken from the skin's configuration.
class DeferredWeaponsSkinsController final : public WeaponsSkinsController {
public:
    PendingLoads* loads = nullptr;

protected:
    void LoadAssetItem(EWeaponId weaponId, EWeaponSkinId skinId, const PendingLoads::TemplateCallback& callback) override
    {
        loads->Add(GetSkinConfig(weaponId, skinId)->GetAssetPath(), callback);
    }
};

// Builds shooters and replacement item sources whose helpers can be freed at a chosen moment.
// Tests free a helper or destroy a source, let the gun play on or the queued loads answer, and
// check what was still delivered.
class HelpersLifetimeTest : public WeaponsFixture {
protected:
    HelpersLifetimeTest()
    {
        Write("Test/PlainShooter", R"({"type": "Template", "name": "PlainShooter", "layer": 8,
            "components": [{"type": "PlayerGunWeaponController", "itemsRoot": "WeaponRoot"}],
            "children": [{"name": "WeaponRoot", "position": [0, 1.5, 0], "layer": 8}]})");
        // Gives the knife a hit effect, so a strike has something to ask the effects controller
        // for.
        Config(EBulletId::KNIFE_DEFAULT).SetHitEffectId(EEffectId::HIT_KNIFE_DEFAULT);
        ApplyConfigs();
    }

    /// The player's gun as the game has it (its effects go to an effects controller).
    PlayerGunWeaponController& MakePlainShooter(IPlayerWeaponsSkinsDataController& choices)
    {
        auto& gun = *Instantiate("Test/PlainShooter").GetComponent<PlayerGunWeaponController>();
        // The skin choices go in before the parameterless Initialize, so they are already there
        // when it runs. Effects are left out here; a test that wants them passes its controller
        // afterwards.
        gun.Initialize(choices);
        gun.Initialize();
        gun.SetActive(true, false);
        return gun;
    }

    /// Throws at the target in front of `gun` and waits for the strike.
    bool ThrowAndStrike(PlayerGunWeaponController& gun, const TestHittableItem& target)
    {
        // On a second call the gun may still be finishing the previous throw, so this waits until
        // it is armed before tapping.
        if (!RunUntil([&] { return gun.GetCurrentWeaponItem() != nullptr && gun.GetCurrentWeaponItem()->IsReadyToFire(); }, 2.0f)) {
            return false;
        }
        // Strikes add up over calls, so success means one more than before this throw, not simply
        // a strike on record.
        const std::size_t before = target.strikes.size();
        gun.CheckClick(RayTo(Engine::Vec3(0.0f, 1.5f, -5.0f), Engine::Vec3(0.0f, 1.5f, 15.0f)));
        return RunUntil([&] { return target.strikes.size() > before; }, 2.0f);
    }

    /// Replaces the fixture's `source` (bullets or gun items) by one whose loads answer later,
    /// through `pending`.
    template <class Deferred, class Source, class Configs>
    Deferred& Defer(Source*& source, const Configs& configs)
    {
        // The old source is destroyed and a frame run before its replacement is created, so the
        // two do not exist side by side.
        GetWorld().Destroy(source->Owner());
        Frames(1);
        auto& deferred = GetWorld().CreateObject("Deferred").AddComponent<Deferred>();
        deferred.Initialize(configs);
        // Set after Initialize, which therefore must not ask for a load itself.
        deferred.loads = &pending;
        // The parameter is a reference to the fixture's own pointer, so whatever uses that pointer
        // now reaches the replacement.
        source = &deferred;
        return deferred;
    }
    DeferredBulletsController& DeferBullets() { return Defer<DeferredBulletsController>(bullets, bulletsConfigs); }
    DeferredWeaponsSkinsController& DeferSkins() { return Defer<DeferredWeaponsSkinsController>(skins, skinsConfigs); }

    // Owned by the fixture and not by a source, so queued callbacks remain after their source is
    // destroyed.
    PendingLoads pending;
};

TEST_F(HelpersLifetimeTest, AGunWhoseEffectsControllerWentFirstPlaysOnWithoutEffects)
{
    auto& target = Target("Target", Engine::Vec3(0.0f, 1.5f, 15.0f), Engine::Vec3(2.0f));
    PlayerGunWeaponController& gun = MakePlainShooter(skinsData);
    auto effects = std::make_unique<TestEffects>();
    gun.Initialize(*effects);
    ASSERT_TRUE(ThrowAndStrike(gun, target));
    EXPECT_EQ(effects->played, std::vector<EEffectId>{EEffectId::HIT_KNIFE_DEFAULT});

    // Frees the controller while the gun has still been given it. The next strike asks for the
    // same hit effect and has to notice that its receiver is gone.
    effects.reset();
    EXPECT_TRUE(ThrowAndStrike(gun, target)) << "the gun plays on; the strike plays no effect";
}

TEST_F(HelpersLifetimeTest, AGunWhoseSkinChoicesWentFirstTakesDefaultSkins)
{
    auto choices = std::make_unique<TestSkinsData>();
    PlayerGunWeaponController& gun = MakePlainShooter(*choices);
    // Choosing a skin also puts that weapon in the gun's hand, which shows that the gun is
    // listening to the choices before they are freed.
    choices->SetSelectedSkin(EWeaponId::FIREBALL, EWeaponSkinId::FIREBALL_DEFAULT);
    ASSERT_NE(gun.GetCurrentWeaponItem(), nullptr);
    EXPECT_EQ(gun.GetCurrentWeaponItem()->WeaponId(), EWeaponId::FIREBALL);

    choices.reset();
    // NONE leaves the skin open. With the choices gone there is nothing to look it up in, so the
    // weapon's default skin is expected.
    gun.SetWeaponItem(EWeaponId::FREEZEBALL, EWeaponSkinId::NONE);
    ASSERT_NE(gun.GetCurrentWeaponItem(), nullptr);
    EXPECT_EQ(gun.GetCurrentWeaponItem()->SkinId(), EWeaponSkinId::FREEZEBALL_DEFAULT);
    gun.Restart(true);
    EXPECT_EQ(gun.GetCurrentWeaponItem()->SkinId(), EWeaponSkinId::KNIFE_DEFAULT);
    // Destroys the gun inside the test, so its teardown also runs with the choices already freed.
    GetWorld().Destroy(gun.Owner());
    Frames(1);
}

TEST_F(HelpersLifetimeTest, ABulletRequestAnsweredAfterItsCallerReturnedStillGetsItsBullet)
{
    DeferredBulletsController& deferred = DeferBullets();
    std::vector<IBulletItem*> delivered;
    // The callers' callbacks are freed before the template arrives.
    auto first = std::make_unique<std::function<void(IBulletItem*)>>([&](IBulletItem* b) { delivered.push_back(b); });
    auto second = std::make_unique<std::function<void(IBulletItem*)>>([&](IBulletItem* b) { delivered.push_back(b); });
    deferred.GetBulletItem(EBulletId::KNIFE_DEFAULT, *first);
    deferred.GetBulletItem(EBulletId::KNIFE_DEFAULT, *second);
    first.reset();
    second.reset();
    EXPECT_TRUE(delivered.empty());
    // The second request came before the first template did, so each queued a load of its own. The
    // arrival of both is the case under test.
    ASSERT_EQ(pending.Count(), 2u);
    pending.Complete(*store);

    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_NE(delivered[0], nullptr);
    EXPECT_NE(delivered[1], nullptr);
    EXPECT_NE(delivered[0], delivered[1]);
    // If the second arrival built a pool of its own in place of the first, this count would be 1
    // and the first bullet would belong to no pool that can be found.
    BulletsController::BulletsPool* pool = deferred.FindBulletsPoolManager(EBulletId::KNIFE_DEFAULT);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetUsedItemsCount(), 2u) << "both requests share one pool; neither bullet was orphaned";
    // Handing one bullet back lowers the used count from 2 to 1, so the pool knows the bullet as
    // its own.
    deferred.EnqueueBulletItem(*delivered[0]);
    EXPECT_EQ(pool->GetUsedItemsCount(), 1u);
}

TEST_F(HelpersLifetimeTest, AGunItemRequestAnsweredLaterKeepsItsCallbackAndItsRoot)
{
    DeferredWeaponsSkinsController& deferred = DeferSkins();
    Engine::SceneObject& hand = GetWorld().CreateObject("Hand");
    Engine::SceneObject& gone = GetWorld().CreateObject("Gone");
    std::vector<IGunWeaponItem*> delivered;
    auto kept = std::make_unique<std::function<void(IGunWeaponItem*)>>([&](IGunWeaponItem* item) { delivered.push_back(item); });
    auto orphaned = std::make_unique<std::function<void(IGunWeaponItem*)>>([&](IGunWeaponItem* item) { delivered.push_back(item); });
    deferred.SpawnItem(EWeaponId::KNIFE, EWeaponSkinId::NONE, &hand, true, *kept);
    deferred.SpawnItem(EWeaponId::KNIFE, EWeaponSkinId::NONE, &gone, true, *orphaned);
    kept.reset();
    orphaned.reset();
    // Only the second request loses its root; the first one's hand stays. Both loads are still
    // pending at this point.
    GetWorld().Destroy(gone);
    Frames(1);
    pending.Complete(*store);

    ASSERT_EQ(delivered.size(), 1u) << "a request whose root went with its requester is not answered";
    ASSERT_NE(delivered[0], nullptr);
    auto& gun = dynamic_cast<BaseGunWeaponItem&>(*delivered[0]);
    EXPECT_EQ(gun.Owner().Parent(), &hand);
    EXPECT_TRUE(gun.Owner().ActiveSelf());
    deferred.DespawnItem(gun, true, true);
    // A gun item that is put away leaves the hand and goes back under its source's object.
    EXPECT_EQ(gun.Owner().Parent(), &deferred.Owner());
}

TEST_F(HelpersLifetimeTest, ATemplateArrivingAfterItsSourceWentAnswersNobody)
{
    DeferredBulletsController& deferredBullets = DeferBullets();
    DeferredWeaponsSkinsController& deferredSkins = DeferSkins();
    int answers = 0;
    deferredBullets.GetBulletItem(EBulletId::KNIFE_DEFAULT, [&](IBulletItem*) { ++answers; });
    Engine::SceneObject& hand = GetWorld().CreateObject("Hand");
    deferredSkins.SpawnItem(EWeaponId::KNIFE, EWeaponSkinId::NONE, &hand, true, [&](IGunWeaponItem*) { ++answers; });
    GetWorld().Destroy(deferredBullets.Owner());
    GetWorld().Destroy(deferredSkins.Owner());
    Frames(1);
    // Both callbacks are still queued although their sources are gone, so Complete really does
    // call them; a count of 0 here would make the last check empty.
    ASSERT_EQ(pending.Count(), 2u);
    pending.Complete(*store);
    EXPECT_EQ(answers, 0);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
