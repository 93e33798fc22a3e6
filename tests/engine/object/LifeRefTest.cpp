/*
 * Checks a handle that does not own its object and reads null once the object is freed. It depends
 * on a life token in the object, which engine objects and Lifetime types have. An object without
 * one cannot be watched, so its handle reads null from the start rather than risk pointing at
 * freed memory.
 */
#include "engine/object/LifeRef.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Quillmont::Engine {
namespace {

// Carries no life token itself, so a handle made from an IService pointer has to find one in the
// concrete object.
class IService {
public:
    virtual ~IService() = default;
    virtual int Answer() = 0;
};

class ObjectService final : public Object, public IService {
public:
    int Answer() override { return 1; }
};

// Here the interface is the first base and in ObjectService the second, so the token must be found
// from either position.
class LifetimeService final : public IService, public Lifetime {
public:
    int Answer() override { return 2; }
};

// Implements the interface without a life token: a handle to it cannot tell when it dies.
class PlainService final : public IService {
public:
    int Answer() override { return 3; }
};

TEST(LifeRefTest, AHandleReadsItsObjectUntilItIsFreedAndNothingItCannotWatch)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<IService>()> make;
        bool watchable;
    };
    const Case cases[] = {
        {"an engine object", [] { return std::make_unique<ObjectService>(); }, true},
        {"a plain object with a life token", [] { return std::make_unique<LifetimeService>(); }, true},
        {"a plain object that cannot tell when it goes", [] { return std::make_unique<PlainService>(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<IService> service = c.make();
        const LifeRef<IService> handle(service.get());
        EXPECT_EQ(LifeRef<IService>::IsWatchable(service.get()), c.watchable);
        // The plain service is still alive at this point, yet its handle already reads null.
        EXPECT_EQ(handle.Get(), c.watchable ? service.get() : nullptr);
        if (c.watchable) {
            EXPECT_EQ(handle->Answer(), service->Answer());
        }
        // Copied while the object lives, so the copy has to notice the death by itself.
        const LifeRef<IService> copy = handle;
        service.reset();
        EXPECT_EQ(handle.Get(), nullptr);
        EXPECT_FALSE(copy) << "copies read absent too";
        EXPECT_TRUE(copy == nullptr);
    }
    EXPECT_FALSE(LifeRef<IService>(nullptr));
}

TEST(LifeRefTest, AHandleOfTheConcreteTypeConvertsToOneOfItsInterface)
{
    auto service = std::make_unique<LifetimeService>();
    const LifeRef<LifetimeService> direct(service.get());
    // Converted before the object is freed, so both handles must watch the same life.
    const LifeRef<IService> converted = direct;
    EXPECT_EQ(converted.Get(), service.get());
    service.reset();
    EXPECT_FALSE(direct);
    EXPECT_FALSE(converted);
}

TEST(LifeRefTest, ResetDropsTheObjectOrWatchesAnother)
{
    LifetimeService first;
    ObjectService second;
    LifeRef<IService> handle(first);
    handle.Reset(&second);
    EXPECT_EQ(handle.Get(), &second);
    // Both objects are still alive, so the null below comes from Reset and not from a death.
    handle.Reset();
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST(LifeRefTest, ACopyOfTheObjectHasALifeOfItsOwn)
{
    auto original = std::make_unique<LifetimeService>();
    // Copying an object must not copy its life token. With a shared token, freeing the original
    // would make the handle to the copy read null.
    auto copy = std::make_unique<LifetimeService>(*original);
    const LifeRef<LifetimeService> toCopy(copy.get());
    original.reset();
    EXPECT_EQ(toCopy.Get(), copy.get());
}

} // namespace
} // namespace Quillmont::Engine
