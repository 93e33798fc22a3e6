/*
 * Turns short stage descriptions into playable levels and records what those levels do. WriteLevel
 * translates a list of StageLayout values into a JSON template, InstantiateLevel builds the object
 * tree from it, and MakeLevel does both and then initialises the level. The small components at
 * the top fill the hostage, escape and item roles in that tree and keep simple state for a test to
 * read. The static helpers then drive play: StartNextStage makes a stage current and active,
 * KillEnemies finishes its enemies off. EventRecorder turns the events of a level and its stages
 * into text lines in the order they arrive.
 */
#pragma once

#include "GameContentFixture.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/base/CharacterHealthController.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/enemies/SimpleEnemyCharacterController.h"
#include "game/characters/hostages/ILevelStageHostagesEscapeController.h"
#include "game/characters/hostages/IHostageCharacterController.h"
#include "game/characters/hostages/LevelStageHostagesController.h"
#include "game/levels/items/LevelItem.h"
#include "game/levels/stages/BaseGenericLevelStageInteractiveItemsController.h"
#include "game/levels/stages/LastLevelStageItem.h"
#include "game/levels/stages/LevelStageItem.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A hostage that only has health, so that stages can lose one.
class TestHostage : public Engine::Component, public IHostageCharacterController {
public:
    // Counts over the whole life of the component: neither Initialize nor Restart sets it back.
    int victories = 0;

    void Visit(Engine::Archive& archive) override
    {
        // The key must match the one WriteLevel puts on each generated hostage.
        archive.Field("characterItem", _id);
        archive.Field("health", _startHealth);
    }
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void Initialize() override
    {
        // Subscribers go before the state is reset, so whoever wants to hear of a death has to
        // subscribe after this call. A subscriber that does so on every initialisation is then
        // called once per death, not twice.
        onDead.Clear();
        onReborn.Clear();
        Restart(true);
    }
    // Either kind of restart switches the hostage off, but only a full one refills its health. A
    // dead hostage therefore stays dead through a partial restart.
    void Restart(bool full) override
    {
        _isActive = false;
        if (full) {
            _health = _startHealth;
        }
    }
    void SetActive(bool value, bool /*force*/) override { _isActive = value; }
    // Shows or hides the scene object only; the flag behind IsActive is separate and keeps its
    // value.
    void SetVisible(bool value) override { Owner().SetActive(value); }
    [[nodiscard]] bool IsAlive() const override { return _health > 0.0f; }
    // Damage to a dead hostage is ignored, which is why onDead fires once per life. Health is
    // stored before the event goes out, so a listener already sees IsAlive as false.
    void AddDamage(float value) override
    {
        if (!IsAlive()) {
            return;
        }
        // The result never drops below zero: health 1 with damage 5 gives 0, not -4. A negative
        // value does not heal, it takes all the health at once, so health 1 with damage -1 also
        // gives 0.
        _health = value < 0.0f ? 0.0f : std::max(0.0f, _health - value);
        if (!IsAlive()) {
            onDead.Invoke(*this);
        }
    }
    // The refill comes before the event, so listeners meet a living hostage. Because it goes
    // through Restart, the hostage is also inactive until someone switches it on again.
    void Reborn() override
    {
        Restart(true);
        onReborn.Invoke(*this);
    }
    void SetAsVictory() override { ++victories; }
    [[nodiscard]] ECharacterType CharacterType() const override { return ECharacterType::HOSTAGE; }
    [[nodiscard]] ECharacterId CharacterId() const override { return _id; }
    [[nodiscard]] Engine::Transform& GetMoveTransform() const override { return Owner().GetTransform(); }
    [[nodiscard]] float GetHealth() const override { return _health; }
    [[nodiscard]] float GetMaxHealth() const override { return _startHealth; }

private:
    ECharacterId _id = ECharacterId::HOSTAGE_DEFAULT;
    // Serves both as the maximum and as the value a full restart returns to; _health moves between
    // zero and this.
    float _startHealth = 1.0f;
    float _health = 1.0f;
    bool _isActive = false;
};

/// Records what the last stage asks of the hostage escape.
class TestEscapeController : public Engine::Component, public ILevelStageHostagesEscapeController {
public:
    // Holds the ids of the latest CreateHostages call only. A later call overwrites them and the
    // two point counts, while the creations counter keeps growing.
    std::vector<ECharacterId> createdIds;
    // Only the number of points is kept. Generated stages pass one start and two finishes, so
    // swapped lists would show up in the counts.
    std::size_t startPoints = 0;
    std::size_t finishPoints = 0;
    int creations = 0;
    int plays = 0;

    [[nodiscard]] bool IsActive() const override { return false; }
    void Initialize() override {}
    void Restart(bool /*full*/) override {}
    void SetActive(bool /*value*/, bool /*force*/) override {}
    void CreateHostages(const std::vector<ECharacterId>& ids, const std::vector<Engine::Ref<Engine::SceneObject>>& starts,
        const std::vector<Engine::Ref<Engine::SceneObject>>& finishes) override
    {
        ++creations;
        createdIds = ids;
        startPoints = starts.size();
        finishPoints = finishes.size();
    }
    void PlayHostages() override { ++plays; }
};

/// A stage item that counts the life-cycle calls it gets.
class TestItem : public Engine::Component, public ILevelItemComponent {
public:
    int initializations = 0;
    int fullRestarts = 0;
    int partialRestarts = 0;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void Initialize() override { ++initializations; }
    // The conditional picks one of the two counters itself, not a copy of it, so exactly one goes
    // up per call.
    void Restart(bool full) override { ++(full ? fullRestarts : partialRestarts); }
    void SetActive(bool value, bool /*force*/) override { _isActive = value; }

private:
    bool _isActive = false;
};

// The two controllers behave alike and handle the same item type. They differ only as types, which
// lets one stage hold two controllers of different kinds.
class TestItemsController : public BaseGenericLevelStageInteractiveItemsController<TestItem> {};
class OtherItemsController : public BaseGenericLevelStageInteractiveItemsController<TestItem> {};

/// One stage of a generated level.
struct StageLayout {
    std::vector<float> enemies{1.0f, 1.0f}; ///< health of each enemy
    // False leaves the enemies controller out altogether. That differs from an empty health list,
    // which still writes a controller, only with no characters in it.
    bool enemiesList = true;
    // Left empty, the stage gets no hostages controller at all.
    std::vector<ECharacterId> hostages;
    // Selects the LastLevelStageItem component and makes the level's lastStage reference point at
    // this stage.
    bool last = false;
    // Independent of the flag above, so Last() without Escape() describes a final stage that has
    // no rescue.
    bool escape = false;
    /// Item controller kinds ("TestItemsController", "OtherItemsController"), one item each;
    /// a trailing '!' gives the controller activeStateByDefault false.
    std::vector<std::string> itemControllers;

    // The setters return the object itself so that calls can be chained, as in
    // StageLayout().Enemies({1.0f}).Last(). On a temporary that reference lasts only to the end of
    // the full expression, so copy the result into a list or variable instead of binding a
    // reference to it.
    StageLayout& Enemies(std::vector<float> health)
    {
        enemies = std::move(health);
        return *this;
    }
    StageLayout& NoEnemies()
    {
        enemiesList = false;
        return *this;
    }
    StageLayout& Hostages(std::vector<ECharacterId> ids)
    {
        hostages = std::move(ids);
        return *this;
    }
    StageLayout& Last()
    {
        last = true;
        return *this;
    }
    StageLayout& Escape()
    {
        escape = true;
        return *this;
    }
    StageLayout& Items(std::vector<std::string> kinds)
    {
        itemControllers = std::move(kinds);
        return *this;
    }
};

/// The game's content fixture with the test parts above registered, on a content folder
/// holding the example level at "Levels/ExampleLevel".
class LevelFixture : public GameContentFixture {
protected:
    LevelFixture()
        : GameContentFixture("pb_level_tests")
    {
        // The test components have to be registered before a test instantiates a template that
        // names them.
        components.Register<TestHostage>();
        components.Register<TestEscapeController>();
        components.Register<TestItem>();
        components.Register<TestItemsController>();
        components.Register<OtherItemsController>();
        Copy(std::filesystem::path(PB_TEST_DATA_DIR) / "levels" / "ExampleLevel.json", "Levels/ExampleLevel.json");
    }

    /// Writes a level template with one stage per layout entry ("Stage_<i>", enemies "Enemy_<j>",
    /// hostages "Hostage_<j>") under `path`.
    void WriteLevel(const std::string& path, const std::vector<StageLayout>& stages)
    {
        Engine::Json root = {{"type", "Template"}, {"name", "Level"}};
        // An explicit array, so that a level without stages still writes an empty list. References
        // are text of the form "Stage_0/Enemies#LevelStageEnemiesController": an object path from
        // the level root, then the component type. The names used in them must match the children
        // built further down.
        Engine::Json stageRefs = Engine::Json::array();
        std::string lastRef;
        Engine::Json children = Engine::Json::array();
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const StageLayout& layout = stages[i];
            const std::string name = "Stage_" + std::to_string(i);
            const std::string kind = layout.last ? "LastLevelStageItem" : "LevelStageItem";
            stageRefs.push_back(name + "#" + kind);
            // If several layouts are marked as last, the later one overwrites the earlier, so the
            // level names a single last stage.
            if (layout.last) {
                lastRef = name + "#" + kind;
            }
            Engine::Json stage = {{"type", kind}, {"id", static_cast<int>(i)}, {"sceneObject", name}};
            Engine::Json parts = Engine::Json::array();
            if (layout.enemiesList) {
                stage["enemiesController"] = name + "/Enemies#LevelStageEnemiesController";
                // The lambda runs once per enemy inside this call and is not kept, so it can
                // capture the current layout by reference.
                parts.push_back(CharacterList(name, "Enemies", "LevelStageEnemiesController", layout.enemies.size(),
                    [&](std::size_t j) {
                        return Engine::Json::array({{{"type", "SimpleEnemyCharacterController"}},
                            {{"type", "CharacterHealthController"}, {"health", layout.enemies[j]}}});
                    }));
            }
            if (!layout.hostages.empty()) {
                stage["hostagesController"] = name + "/Hostages#LevelStageHostagesController";
                parts.push_back(CharacterList(name, "Hostages", "LevelStageHostagesController", layout.hostages.size(),
                    [&](std::size_t j) {
                        return Engine::Json::array({{{"type", "TestHostage"},
                            {"characterItem", std::string(Engine::EnumName(layout.hostages[j]))}}});
                    }));
            }
            if (layout.escape) {
                stage["hostagesExitController"] = name + "/Escape#TestEscapeController";
                // One start point against two finish points, all on the same object: a test tells
                // the two lists apart by their size, not by their content.
                stage["moveStartPoints"] = Engine::Json::array({name + "/Escape"});
                stage["moveFinishPoints"] = Engine::Json::array({name + "/Escape", name + "/Escape"});
                parts.push_back({{"name", "Escape"}, {"components", Engine::Json::array({{{"type", "TestEscapeController"}}})}});
            }
            Engine::Json controllers = Engine::Json::array();
            for (std::size_t k = 0; k < layout.itemControllers.size(); ++k) {
                std::string controllerKind = layout.itemControllers[k];
                // The mark has to come off before the text is used as a type name:
                // "TestItemsController!" becomes "TestItemsController" with activeStateByDefault
                // false. The empty check comes first because back() must not be called on an empty
                // string.
                const bool inactive = !controllerKind.empty() && controllerKind.back() == '!';
                if (inactive) {
                    controllerKind.pop_back();
                }
                // Numbered by position rather than by kind, so the same controller kind can appear
                // twice in a stage without a name clash.
                const std::string itemsName = "Items_" + std::to_string(k);
                controllers.push_back(name + "/" + itemsName + "#" + controllerKind);
                parts.push_back({{"name", itemsName},
                    {"components", Engine::Json::array({{{"type", controllerKind}, {"activeStateByDefault", !inactive},
                                       {"items", Engine::Json::array({name + "/" + itemsName + "/Item#TestItem"})}}})},
                    {"children", Engine::Json::array({{{"name", "Item"}, {"components", Engine::Json::array({{{"type", "TestItem"}}})}}})}});
            }
            // Written even when the list is empty, unlike the enemies and hostages references,
            // which are left out when the stage has none.
            stage["interactiveItemsControllers"] = controllers;
            children.push_back({{"name", name}, {"components", Engine::Json::array({stage})}, {"children", parts}});
        }
        Engine::Json level = {{"type", "LevelItem"}, {"sceneObject", "."}, {"stages", stageRefs}};
        // Without a stage marked as last the key is left out, not written as an empty reference.
        if (!lastRef.empty()) {
            level["lastStage"] = lastRef;
        }
        root["components"] = Engine::Json::array({level});
        root["children"] = children;
        Write(path, root.dump(2));
    }

    /// A copy of the level template at `path`; fails the test on any content error.
    LevelItem& InstantiateLevel(const std::string& path)
    {
        Engine::SceneObject* root = InstantiateOrNull(path);
        LevelItem* level = root != nullptr ? root->GetComponent<LevelItem>() : nullptr;
        // One check covers both a template that gave no object and a root without the component.
        // It throws because googletest's fatal assertions work only in functions returning void,
        // and this one returns a reference.
        if (level == nullptr) {
            throw std::runtime_error("no LevelItem on " + path);
        }
        return *level;
    }

    /// Generates a level from `stages`, instantiates and initialises it.
    LevelItem& MakeLevel(const std::vector<StageLayout>& stages)
    {
        // Each call gets its own path, Levels/Generated_0, then Levels/Generated_1, so a test can
        // make several levels without overwriting a template. The counter belongs to the fixture
        // object and starts at 0 again in every test.
        const std::string path = "Levels/Generated_" + std::to_string(_generated++);
        WriteLevel(path, stages);
        LevelItem& level = InstantiateLevel(path);
        level.Initialize();
        return level;
    }

    static LevelStageItem& StageOf(const ILevelItem& level, int index)
    {
        // A dynamic_cast of null gives null, so the check below catches both a missing stage and
        // one of another class. An index past the end is not caught, because the level wraps it:
        // stage 3 of three is stage 0.
        auto* stage = dynamic_cast<LevelStageItem*>(level.GetLevelStageItem(index));
        if (stage == nullptr) {
            throw std::runtime_error("no stage " + std::to_string(index));
        }
        return *stage;
    }
    // Meant for a stage that has an enemies list; one described with NoEnemies() has no controller
    // to ask.
    static IEnemyCharacterController& EnemyOf(const ILevelStageItem& stage, int index)
    {
        IEnemyCharacterController* enemy = stage.GetEnemiesController()->GetCharacterItem(index);
        if (enemy == nullptr) {
            throw std::runtime_error("no enemy " + std::to_string(index));
        }
        return *enemy;
    }
    /// A damage larger than any health to every enemy of the stage.
    static void KillEnemies(const ILevelStageItem& stage)
    {
        // The bound counts dead enemies too, because it is read again on each pass. If it counted
        // the living, two enemies would give 2 at first and 1 after the first kill, and the loop
        // would end with the second still alive.
        for (int i = 0; i < stage.GetEnemiesCount(false); ++i) {
            EnemyOf(stage, i).AddDamage(1.0e6f);
        }
    }
    /// Makes the next stage current and switches it on, as the player does: the first tap
    /// switches the level (and its current stage) on, arriving at a stage switches that on.
    static ILevelStageItem& StartNextStage(ILevelItem& level)
    {
        ILevelStageItem* loaded = nullptr;
        // The loaded stage is handed out only through the callback, which has to run before this
        // call returns. When no stage is left it does not run, and loaded stays null.
        level.LoadNextStageItem([&](ILevelStageItem& stage) { loaded = &stage; });
        if (loaded == nullptr) {
            throw std::runtime_error("no stage left to load");
        }
        // Not forced, so a level that is already on ignores this call. From the second stage on it
        // is the next line that switches the newly loaded stage on.
        level.SetActive(true, false);
        loaded->SetActive(true, false);
        return *loaded;
    }

private:
    // References and characters are built in the same pass, so entry j of one always names entry j
    // of the other. Any list name other than "Enemies" gives "Hostage_" names, and the references
    // carry no "#" part, unlike those to controllers.
    template <class MakeComponents>
    static Engine::Json CharacterList(const std::string& stage, const std::string& list, const std::string& kind,
        std::size_t count, MakeComponents&& makeComponents)
    {
        Engine::Json refs = Engine::Json::array();
        Engine::Json characters = Engine::Json::array();
        for (std::size_t j = 0; j < count; ++j) {
            const std::string name = (list == "Enemies" ? "Enemy_" : "Hostage_") + std::to_string(j);
            refs.push_back(stage + "/" + list + "/" + name);
            characters.push_back({{"name", name}, {"components", makeComponents(j)}});
        }
        return {{"name", list}, {"components", Engine::Json::array({{{"type", kind}, {"characterControllers", refs}}})},
            {"children", characters}};
    }

    int _generated = 0;
};

/// Writes what a level and its stages raise, in order, as "<who>.<event>" lines; the level's
/// lines also note the flags the listener saw ("level.onStop complete=0 failed=0").
class EventRecorder {
public:
    // Open to the tests so that they can look at the lines without clearing them, which Take would
    // do.
    std::vector<std::string> lines;

    // The listeners keep a pointer to this recorder, so it must stay in place and alive while the
    // level can still raise events. Where it stands among the subscribers also decides the order
    // of its lines, so attach it at the point the expected list assumes.
    void Attach(ILevelItem& level)
    {
        // The stage comes as a pointer because the current stage can also be cleared; that is
        // recorded as "none".
        level.onLevelStageSet.Add([this](ILevelItem&, ILevelStageItem* stage) {
            lines.push_back("level.onLevelStageSet " + (stage != nullptr ? stage->GetName() : std::string("none")));
        });
        level.onInitialize.Add([this](ILevelItem& l) { Write("level.onInitialize", l); });
        level.onActive.Add([this](ILevelItem& l, bool value) { Write(value ? "level.onActive(true)" : "level.onActive(false)", l); });
        level.onStart.Add([this](ILevelItem& l) { Write("level.onStart", l); });
        level.onStop.Add([this](ILevelItem& l) { Write("level.onStop", l); });
        level.onRestart.Add([this](ILevelItem& l) { Write("level.onRestart", l); });
        level.onComplete.Add([this](ILevelItem& l) { Write("level.onComplete", l); });
        level.onFailed.Add([this](ILevelItem& l, EGameFailedReason reason) {
            Write("level.onFailed(" + std::string(Engine::EnumName(reason)) + ")", l);
        });
        level.onHostageDead.Add([this](ILevelItem&, ILevelStageItem& stage, ICharacterController& hostage) {
            lines.push_back("level.onHostageDead " + stage.GetName() + " " + std::string(Engine::EnumName(hostage.CharacterId())));
        });
    }

    void Attach(ILevelStageItem& stage)
    {
        // Captured by value in each listener, since this local is gone once Attach returns.
        const std::string who = stage.GetName();
        stage.onInitialize.Add([this, who](ILevelStageItem&) { lines.push_back(who + ".onInitialize"); });
        stage.onActive.Add([this, who](ILevelStageItem&, bool value) {
            lines.push_back(who + (value ? ".onActive(true)" : ".onActive(false)"));
        });
        stage.onStart.Add([this, who](ILevelStageItem&) { lines.push_back(who + ".onStart"); });
        stage.onStop.Add([this, who](ILevelStageItem& s) {
            // The suffix tells a stop raised before the stage's complete or failed flag is set
            // from one raised after it.
            lines.push_back(who + ".onStop" + (s.IsComplete() || s.IsFailed() ? " flagged" : ""));
        });
        stage.onRestart.Add([this, who](ILevelStageItem&) { lines.push_back(who + ".onRestart"); });
        stage.onComplete.Add([this, who](ILevelStageItem&) { lines.push_back(who + ".onComplete"); });
        stage.onFailed.Add([this, who](ILevelStageItem&, EGameFailedReason reason) {
            lines.push_back(who + ".onFailed(" + std::string(Engine::EnumName(reason)) + ")");
        });
        stage.onHostageDead.Add([this, who](ILevelStageItem&, ICharacterController& hostage) {
            lines.push_back(who + ".onHostageDead " + std::string(Engine::EnumName(hostage.CharacterId())));
        });
    }

    /// Returns the lines so far and forgets them.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    // The flags are read while the event is being raised, so a line shows whether the level set
    // its flag before or after raising it.
    void Write(const std::string& what, const ILevelItem& level)
    {
        lines.push_back(what + " complete=" + (level.IsComplete() ? "1" : "0") + " failed=" + (level.IsFailed() ? "1" : "0"));
    }
};

} // namespace Quillmont::PulpBlitz::Game::Testing
