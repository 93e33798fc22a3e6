#include "engine/object/LifeRef.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quillmont::Engine {
namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    [[nodiscard]] virtual int Greet() const = 0;
};

struct Greeter : Lifetime, IGreeter {
    [[nodiscard]] int Greet() const override { return 7; }
};

// Implements the interface without a life token: a handle to it cannot tell when it dies.
struct Untracked : IGreeter {
    [[nodiscard]] int Greet() const override { return 1; }
};

TEST(LifeRefTest, ReadsAbsentOnceItsObjectIsFreedThroughItsOwnTypeOrAnInterface)
{
    auto greeter = std::make_unique<Greeter>();
    const LifeRef<Greeter> direct(greeter.get());
    const LifeRef<IGreeter> byInterface(greeter.get());
    const LifeRef<IGreeter> converted = direct;
    for (const LifeRef<IGreeter>* ref : {&byInterface, &converted}) {
        ASSERT_TRUE(*ref);
        EXPECT_EQ((*ref)->Greet(), 7);
    }
    ASSERT_TRUE(direct);
    greeter.reset();
    EXPECT_FALSE(direct);
    EXPECT_EQ(direct.Get(), nullptr);
    EXPECT_EQ(byInterface.Get(), nullptr);
    EXPECT_EQ(converted.Get(), nullptr);
    EXPECT_TRUE(byInterface == nullptr);
}

TEST(LifeRefTest, EmptyForNullForAnObjectWithoutALifeAndAfterReset)
{
    Untracked untracked;
    Greeter greeter;
    LifeRef<Greeter> reset(&greeter);
    reset.Reset();
    const LifeRef<IGreeter> cases[] = {LifeRef<IGreeter>(), LifeRef<IGreeter>(nullptr),
        LifeRef<IGreeter>(&untracked), LifeRef<IGreeter>(reset)};
    for (const LifeRef<IGreeter>& ref : cases) {
        EXPECT_FALSE(ref);
        EXPECT_EQ(ref.Get(), nullptr);
    }
}

TEST(LifeRefTest, ACopyOfTheObjectHasALifeOfItsOwn)
{
    auto original = std::make_unique<Greeter>();
    auto copy = std::make_unique<Greeter>(*original);
    const LifeRef<Greeter> toCopy(copy.get());
    original.reset();
    EXPECT_EQ(toCopy.Get(), copy.get());
}

} // namespace
} // namespace Quillmont::Engine
