/*
 * Exercises the container from binding to teardown: what it builds and in which order, what a
 * lookup finds, and when lifecycle calls reach the objects it made. The helper classes write to
 * one shared log as they are constructed, injected, initialised and disposed, so a test can
 * compare a whole call sequence. Bindings are made first, Compose then builds them, a frame
 * triggers initialisation and TearDown disposes. The later tests use a component that notes
 * whether injection came before waking, with a held scene root delaying the waking.
 */
#include "EngineFixture.h"

#include "engine/di/Container.h"
#include "engine/di/DiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillmont::Engine::Di {
namespace {

// Global because the container constructs the logging objects itself and the tests cannot hand
// them a log. The fixture's constructor empties it, so entries do not leak from one test into the
// next.
std::vector<std::string> g_log;

class IService {
public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};

class Service : public IService, public IInitializable, public IDisposable, public ILateDisposable, public Lifetime {
public:
    using Interfaces = InterfaceList<IService>;
    Service() { g_log.push_back("Service()"); }
    int Value() const override { return 7; }
    void Initialize() override { g_log.push_back("Service.Initialize"); }
    void Dispose() override { g_log.push_back("Service.Dispose"); }
    void LateDispose() override { g_log.push_back("Service.LateDispose"); }
};

class Client : public IInitializable, public IDisposable {
public:
    Client() { g_log.push_back("Client()"); }
    // Get must find a service or composition fails, while TryGet may come back null. Nothing in
    // these tests binds std::string, so _optional ends up null.
    void Inject(Resolver& resolver)
    {
        Initialize(resolver.Get<IService>());
        _optional = resolver.TryGet<std::string>();
    }
    // An overload for injection, separate from the parameterless lifecycle call below. Logging the
    // value shows that a working service was passed: Service returns 7, so the entry ends in 7.
    void Initialize(IService& service)
    {
        g_log.push_back("Client.Initialize(IService) " + std::to_string(service.Value()));
    }
    void Initialize() override { g_log.push_back("Client.Initialize"); }
    void Dispose() override { g_log.push_back("Client.Dispose"); }
    // Starts as a non-null marker that must not be dereferenced. A null seen after Compose
    // therefore proves that Inject ran and stored it.
    std::string* _optional = reinterpret_cast<std::string*>(1);
};

class NeedsMissing {
public:
    void Inject(Resolver& resolver) { resolver.Get<IService>(); }
};

class Probe : public Component {
public:
    void Inject(Resolver& resolver) override
    {
        // Recorded at the moment of injection, since looking at awoken afterwards could not tell
        // which of the two came first.
        injectedBeforeAwake = !awoken;
        service = &resolver.Get<IService>();
    }
    void Awake() override { awoken = true; }
    IService* service = nullptr;
    bool awoken = false;
    bool injectedBeforeAwake = false;
};

class ContainerTest : public Testing::EngineFixture {
protected:
    ContainerTest() { g_log.clear(); }
    // A fixture member outlives the containers, which are locals of the test bodies.
    DiSystem _system;
};

TEST_F(ContainerTest, ComposesInBindingOrderThenInitialisesNextFrameAndDisposesInReverse)
{
    {
        Container container("Test", nullptr, nullptr);
        container.BindAll<Service>().FromNew();
        container.BindAll<Client>().FromNew();
        container.Compose();
        // Compose constructs and injects but initialises nothing yet. Client is bound second, and
        // its injection already finds the service.
        EXPECT_EQ(g_log, (std::vector<std::string>{"Service()", "Client()", "Client.Initialize(IService) 7"}));
        EXPECT_EQ(container.TryResolve<Client>()->_optional, nullptr) << "an unbound optional stays absent";
        g_log.clear();
        RunFrames(1);
        EXPECT_EQ(g_log, (std::vector<std::string>{"Service.Initialize", "Client.Initialize"}));
        g_log.clear();
        container.TearDown();
        // Dispose runs in reverse binding order, and LateDispose follows after both Dispose calls,
        // although Service comes first in the bindings.
        EXPECT_EQ(g_log, (std::vector<std::string>{"Client.Dispose", "Service.Dispose", "Service.LateDispose"}));
        g_log.clear();
    }
    // The container's destructor ran at the end of the inner block, so a second disposal would
    // have left entries here.
    EXPECT_TRUE(g_log.empty()) << "teardown runs once";
}

TEST_F(ContainerTest, BindingKindsDecideContractsAndLifecycle)
{
    Container container("Test", nullptr, nullptr);
    container.BindSelf<Service>().FromNew();
    container.Compose();
    EXPECT_NE(container.TryResolve<Service>(), nullptr);
    EXPECT_EQ(container.TryResolve<IService>(), nullptr);
    RunFrames(1);
    container.TearDown();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Service()"})) << "a self binding gets no lifecycle calls";

    Container interfaces("Interfaces", nullptr, nullptr);
    interfaces.BindInterfaces<Service>().FromNew();
    interfaces.Compose();
    EXPECT_EQ(interfaces.TryResolve<Service>(), nullptr);
    EXPECT_NE(interfaces.TryResolve<IService>(), nullptr);

    Container contract("Contract", nullptr, nullptr);
    contract.Bind<IService, Service>().FromNew();
    contract.Compose();
    // Drops the constructor entries of the last two containers. Both then wait for the same frame,
    // so a single Service.Initialize shows that just one of them initialises its object.
    g_log.clear();
    RunFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Service.Initialize"}))
        << "an interfaces binding initialises; an interface-to-class binding does not";
}

TEST_F(ContainerTest, MissingBindingNamesBothTypesAtComposition)
{
    Container container("Scene", nullptr, nullptr);
    container.BindAll<NeedsMissing>().FromNew();
    try {
        container.Compose();
        // Reached if Compose does not throw. FAIL records the failure and returns, so it cannot be
        // mistaken for the expected exception.
        FAIL() << "composition should fail";
    } catch (const CompositionError& e) {
        EXPECT_STREQ(e.what(), "Scene: NeedsMissing requires IService, which is not bound");
    }
}

TEST_F(ContainerTest, SceneContainerResolvesThroughItsParentAndInjectsComponentsBeforeAwake)
{
    Container project("Project", nullptr, nullptr);
    project.BindAll<Service>().FromNew();
    project.Compose();

    Scene& scene = GetWorld().CreateScene(2, "Game");
    SceneObject& root = GetWorld().CreateHeldObject("Root", scene);
    auto& probe = root.CreateChild("Probe").AddComponent<Probe>();
    root.GetChild(0).SetActive(false);
    Container sceneContainer("Scene", &project, &root);
    sceneContainer.Compose(&scene);
    EXPECT_NE(probe.service, nullptr) << "inactive components are injected too";
    EXPECT_TRUE(probe.injectedBeforeAwake);
    // The hold is lifted first and the child activated next; Awake is checked after both steps.
    GetWorld().Release(root);
    root.GetChild(0).SetActive(true);
    EXPECT_TRUE(probe.awoken);
}

TEST_F(ContainerTest, NewComponentWaitsForInjectionUnderAHeldRoot)
{
    Container project("Project", nullptr, nullptr);
    project.BindAll<Service>().FromNew();
    Scene& scene = GetWorld().CreateScene(0, "Init");
    SceneObject& root = GetWorld().CreateHeldObject("Context", scene);
    Container container("Scene", &project, &root);
    container.BindAll<Probe>().FromNewComponentOnNewObject();
    // The parent has to be composed first, because injecting the probe looks up IService there.
    project.Compose();
    container.Compose(&scene);
    Probe* probe = container.TryResolve<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->injectedBeforeAwake);
    EXPECT_FALSE(probe->awoken);
    GetWorld().Release(root);
    EXPECT_TRUE(probe->awoken);
    GetWorld().Destroy(probe->Owner());
    // Destroy is followed by a flush to carry it out, after which the local probe pointer must not
    // be used.
    GetWorld().FlushDestroys();
    EXPECT_EQ(container.TryResolve<Probe>(), nullptr) << "a destroyed component instance reads absent";
}

} // namespace
} // namespace Quillmont::Engine::Di
