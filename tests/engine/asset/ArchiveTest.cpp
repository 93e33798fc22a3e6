/*
 * Exercises the archives that carry objects to and from JSON. A type lists its fields once in
 * Visit, and the archive passed in decides the direction: WriteArchive builds a document, while
 * ReadArchive fills the fields and collects errors instead of stopping. The tests send one struct
 * holding many kinds of field through both directions, then read partial, hand-written and faulty
 * documents. Throughout they check that a value which can't be read leaves its field as it was and
 * is reported by file, JSON pointer and reason.
 */
#include "AssetFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::ETestKind;

// Serves as the nested object. Its defaults are neither zero nor empty, so a field that was left
// alone can be told from one that was cleared.
struct Inner {
    int value = 7;
    std::string label = "inner";
    void Visit(Archive& archive)
    {
        archive.Field("value", value);
        archive.Field("label", label);
    }
    // Lets the tests compare whole objects, also inside vectors and optionals.
    friend bool operator==(const Inner&, const Inner&) = default;
};

// Holds one field for each kind of value under test. Several defaults differ from zero so that the
// tests for absent and faulty keys can see them survive. A field added here must also go into
// Visit and into the comparisons of the round trip, or it stays untested.
struct AllFields {
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    std::uint32_t mask = 0xFFFFFFFFu;
    float delay = 2.0f;
    double precise = 0.0;
    std::string title = "untitled";
    Vec2 size{0.0f};
    Vec3 position{0.0f};
    Vec4 plane{0.0f};
    // The constructor takes w first, so this is the identity; in a document the four numbers stand
    // in the order x, y, z, w.
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Color tint{0.5f, 0.5f, 0.5f, 1.0f};
    ETestKind kind = ETestKind::SIMPLE;
    std::vector<int> list;
    // std::vector<bool> hands out proxies instead of bool references, so its elements can't be
    // read the way those of the other vectors are.
    std::vector<bool> flags;
    std::map<std::string, float> byName;
    std::map<ETestKind, int> byKind;
    // Written as a JSON object like the maps, but kept as pairs so that the order of the entries
    // is preserved.
    std::vector<std::pair<ETestKind, std::string>> catalogue;
    std::optional<int> maybe;
    Inner inner;
    std::vector<Inner> inners;
    std::optional<Inner> maybeInner;

    // Serves both directions. The order of the calls matters when reading: errors are collected in
    // this order, not in that of the document.
    void Visit(Archive& archive)
    {
        archive.Field("flag", flag);
        archive.Field("count", count);
        archive.Field("big", big);
        archive.Field("mask", mask);
        archive.Field("delay", delay);
        archive.Field("precise", precise);
        archive.Field("title", title);
        archive.Field("size", size);
        archive.Field("position", position);
        archive.Field("plane", plane);
        archive.Field("rotation", rotation);
        archive.Field("tint", tint);
        archive.Field("kind", kind);
        archive.Field("list", list);
        archive.Field("flags", flags);
        archive.Field("byName", byName);
        archive.Field("byKind", byKind);
        archive.Field("catalogue", catalogue);
        archive.Field("maybe", maybe);
        archive.Field("inner", inner);
        archive.Field("inners", inners);
        archive.Field("maybeInner", maybeInner);
    }
};

// Parses the text and reads it into a fresh AllFields, so whatever the text doesn't set has its
// default. `base` is put in front of the pointers in errors. `errors` is replaced, not added to,
// and a caller that passes null doesn't learn of errors.
AllFields ReadFrom(const std::string& text, std::vector<ContentError>* errors = nullptr, std::string base = {})
{
    const Json json = Json::parse(text);
    ReadArchive reader(json, "content/Test.json", std::move(base));
    AllFields fields;
    fields.Visit(reader);
    if (errors != nullptr) {
        *errors = reader.TakeErrors();
    }
    return fields;
}

TEST(ArchiveTest, EveryFieldTypeSurvivesAWriteThenARead)
{
    AllFields original;
    original.flag = true;
    original.count = -42;
    // Needs more than 32 bits, so a detour through int would show.
    original.big = 1LL << 40;
    original.mask = 0x00FF00FFu;
    original.delay = 0.25f;
    original.precise = 1.0 / 3.0;
    original.title = "Level 1 / \"boss\"";
    original.size = {1.5f, -2.0f};
    original.position = {1.0f, 2.0f, 3.0f};
    original.plane = {0.0f, 1.0f, 0.0f, -4.0f};
    original.rotation = EulerToQuat(Vec3(10.0f, 20.0f, 30.0f));
    original.tint = {1.0f, 0.0f, 0.25f, 0.5f};
    original.kind = ETestKind::BOSS;
    original.list = {3, 1, 2};
    original.flags = {true, false, true};
    original.byName = {{"a", 1.0f}, {"b/c", 2.0f}};
    original.byKind = {{ETestKind::BOSS, 5}, {ETestKind::NONE, 1}};
    // BOSS comes before NONE here to check that the order survives, which the map above can't
    // show.
    original.catalogue = {{ETestKind::BOSS, "b"}, {ETestKind::NONE, "n"}};
    original.maybe = 9;
    original.inner = {1, "one"};
    original.inners = {{2, "two"}, {3, "three"}};
    original.maybeInner = Inner{4, "four"};

    WriteArchive writer;
    // The same Visit fills the document here and reads it back into a fresh object below.
    original.Visit(writer);
    const Json written = writer.Result();
    // The shapes authors write by hand.
    EXPECT_EQ(written["kind"], "BOSS");
    EXPECT_EQ(written["rotation"].size(), 3u) << "rotations are written as Euler degrees";
    EXPECT_EQ(written["tint"].size(), 4u);
    EXPECT_TRUE(written["byKind"].contains("BOSS"));

    ReadArchive reader(written, "content/Test.json");
    AllFields copy;
    copy.Visit(reader);
    EXPECT_TRUE(reader.Errors().empty()) << ::testing::PrintToString(Testing::Describe(reader.Errors()));

    EXPECT_EQ(copy.flag, original.flag);
    EXPECT_EQ(copy.count, original.count);
    EXPECT_EQ(copy.big, original.big);
    EXPECT_EQ(copy.mask, original.mask);
    EXPECT_FLOAT_EQ(copy.delay, original.delay);
    EXPECT_DOUBLE_EQ(copy.precise, original.precise);
    EXPECT_EQ(copy.title, original.title);
    EXPECT_EQ(copy.size, original.size);
    EXPECT_EQ(copy.position, original.position);
    EXPECT_EQ(copy.plane, original.plane);
    // Rotations pass through Euler degrees, so they return only approximately and possibly with
    // the opposite sign; the absolute dot product allows for both.
    EXPECT_NEAR(std::abs(glm::dot(copy.rotation, original.rotation)), 1.0f, 1e-5f);
    EXPECT_EQ(copy.tint, original.tint);
    EXPECT_EQ(copy.kind, original.kind);
    EXPECT_EQ(copy.list, original.list);
    EXPECT_EQ(copy.flags, original.flags);
    EXPECT_EQ(copy.byName, original.byName);
    EXPECT_EQ(copy.byKind, original.byKind);
    EXPECT_EQ(copy.catalogue, original.catalogue);
    EXPECT_EQ(copy.maybe, original.maybe);
    EXPECT_EQ(copy.inner, original.inner);
    EXPECT_EQ(copy.inners, original.inners);
    EXPECT_EQ(copy.maybeInner, original.maybeInner);
}

TEST(ArchiveTest, AbsentKeysKeepTheDefaultsWithoutErrors)
{
    std::vector<ContentError> errors;
    // Only title is present. The other fields must keep the defaults of AllFields, and a missing
    // key doesn't count as an error.
    const AllFields fields = ReadFrom(R"({"title": "set"})", &errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(fields.title, "set");
    EXPECT_FLOAT_EQ(fields.delay, 2.0f);
    EXPECT_EQ(fields.mask, 0xFFFFFFFFu);
    EXPECT_EQ(fields.kind, ETestKind::SIMPLE);
    EXPECT_EQ(fields.tint, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(fields.inner, Inner{});
    EXPECT_FALSE(fields.maybe.has_value());
}

TEST(ArchiveTest, AuthoredFormsOfRotationsAndColoursAreAccepted)
{
    std::vector<ContentError> errors;
    // The number of elements picks the form: three are Euler degrees, four a quaternion. A colour
    // takes three or four, with alpha filled in when it is left out.
    AllFields fields = ReadFrom(R"({"rotation": [0, 90, 0], "tint": [1, 0, 0]})", &errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_NEAR(std::abs(glm::dot(fields.rotation, EulerToQuat(Vec3(0, 90, 0)))), 1.0f, 1e-5f);
    EXPECT_EQ(fields.tint, (Color{1, 0, 0, 1})) << "alpha defaults to 1";

    // x, y, z, w: a quarter turn about +Y, not normalised by the author.
    fields = ReadFrom(R"({"rotation": [0, 1.4142136, 0, 1.4142136], "count": 3.0})", &errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(Testing::Describe(errors));
    // The authored quaternion has length 2, so without normalising the dot product would be 2 and
    // not 1.
    EXPECT_NEAR(std::abs(glm::dot(fields.rotation, EulerToQuat(Vec3(0, 90, 0)))), 1.0f, 1e-5f);
    EXPECT_EQ(fields.count, 3) << "an integral number written with a point is an integer";
}

// One faulty piece of a document with the single error it must produce.
struct WrongCase {
    // One or more members without the surrounding braces, since the test pastes them between two
    // good fields.
    const char* json;
    const char* pointer;
    const char* reason;
};

class ArchiveWrongTypeTest : public ::testing::TestWithParam<WrongCase> {};

TEST_P(ArchiveWrongTypeTest, IsReportedAtItsPointerKeepsTheDefaultAndGoesOn)
{
    const WrongCase& c = GetParam();
    std::vector<ContentError> errors;
    // Every case also carries a good field after the bad one: reading goes on.
    const std::string text = std::string(R"({"title": "kept", )") + c.json + R"(, "flag": true})";
    // The base makes the document pass for a part of a larger one, so the pointers start with
    // /stages/1.
    const AllFields fields = ReadFrom(text, &errors, "/stages/1");
    // Exactly one error: the good fields around the fault add none, and neither does the unknown
    // key title2 in one of the cases.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(Testing::Describe(errors));
    EXPECT_EQ(errors[0].file, "content/Test.json");
    EXPECT_EQ(errors[0].pointer, c.pointer);
    EXPECT_EQ(errors[0].reason, c.reason);
    EXPECT_EQ(fields.title, "kept");
    EXPECT_TRUE(fields.flag);

    // The same checks run for each case, whichever field it breaks. Position is compared as a
    // whole: for [1, "a", 3] it keeps its default, although the first number was readable.
    const AllFields defaults;
    EXPECT_EQ(fields.count, defaults.count);
    EXPECT_FLOAT_EQ(fields.delay, defaults.delay);
    EXPECT_EQ(fields.kind, defaults.kind);
    EXPECT_EQ(fields.position, defaults.position);
    EXPECT_EQ(fields.inner.value, defaults.inner.value);
}

// The pointer goes as deep as the fault. A position with two numbers is reported at the array, one
// with a string inside at that element, /position/1. An integer of the right kind can still fail
// on range: 3000000000 exceeds the largest 32-bit int, 2147483647, and -1 doesn't fit the unsigned
// mask.
INSTANTIATE_TEST_SUITE_P(Cases, ArchiveWrongTypeTest,
    ::testing::Values(WrongCase{R"("count": "3")", "/stages/1/count", "expected an integer, got string"},
        WrongCase{R"("count": 2.5)", "/stages/1/count", "expected an integer, got number"},
        WrongCase{R"("count": 3000000000)", "/stages/1/count", "integer 3000000000 out of range"},
        WrongCase{R"("mask": -1)", "/stages/1/mask", "integer -1 out of range"},
        WrongCase{R"("delay": true)", "/stages/1/delay", "expected a number, got boolean"},
        WrongCase{R"("kind": "HUGE")", "/stages/1/kind", "unknown ETestKind 'HUGE'"},
        WrongCase{R"("kind": 2)", "/stages/1/kind", "expected a member name of ETestKind, got number"},
        WrongCase{R"("position": [1, 2])", "/stages/1/position", "expected an array of 3 numbers, got 2 elements"},
        WrongCase{R"("position": [1, "a", 3])", "/stages/1/position/1", "expected a number, got string"},
        WrongCase{R"("rotation": [0, 0, 0, 0])", "/stages/1/rotation", "a zero quaternion is not a rotation"},
        WrongCase{R"("tint": "red")", "/stages/1/tint", "expected an array of 3 or 4 numbers, got string"},
        WrongCase{R"("title2": 1, "inner": 5)", "/stages/1/inner", "expected an object, got number"},
        WrongCase{R"("inner": {"value": "x"})", "/stages/1/inner/value", "expected an integer, got string"},
        WrongCase{R"("list": {"a": 1})", "/stages/1/list", "expected an array, got object"},
        WrongCase{R"("maybe": "x")", "/stages/1/maybe", "expected an integer, got string"},
        WrongCase{R"("flags": [true, 1])", "/stages/1/flags/1", "expected true or false, got number"},
        // Numbers a float cannot hold would read as infinity.
        WrongCase{R"("delay": 1e39)", "/stages/1/delay", "number 1e+39 out of range"},
        WrongCase{R"("position": [0, -4e38, 0])", "/stages/1/position/1", "number -4e+38 out of range"},
        WrongCase{R"("rotation": [0, 0, 1e300])", "/stages/1/rotation/2", "number 1e+300 out of range"},
        WrongCase{R"("tint": [1, 1, 1, 1e39])", "/stages/1/tint/3", "number 1e+39 out of range"}));

TEST(ArchiveTest, ABadElementStaysDefaultAndTheOthersKeepTheirIndices)
{
    std::vector<ContentError> errors;
    const AllFields fields = ReadFrom(R"({"list": [1, "x", 3], "inners": [{"value": 1}, {"value": false}]})", &errors);
    // The faulty element isn't dropped, which would move 3 to index 1; it stays as a default int,
    // 0.
    EXPECT_EQ(fields.list, (std::vector<int>{1, 0, 3}));
    ASSERT_EQ(fields.inners.size(), 2u);
    // Inside a nested object the default is that of its own member, so the faulty value stays 7.
    EXPECT_EQ(fields.inners[1].value, 7);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].pointer, "/list/1");
    EXPECT_EQ(errors[1].pointer, "/inners/1/value");
}

TEST(ArchiveTest, DictionaryEntriesWithUnknownKeysAreLeftOutAndKeysAreEscapedInPointers)
{
    std::vector<ContentError> errors;
    const AllFields fields = ReadFrom(R"({"byKind": {"SIMPLE": 1, "HUGE": 2}, "byName": {"a/b": "x"}})", &errors);
    // HUGE names no enum member, so there is no key to store its value under and the entry is
    // dropped, unlike a faulty list element.
    EXPECT_EQ(fields.byKind, (std::map<ETestKind, int>{{ETestKind::SIMPLE, 1}}));
    ASSERT_EQ(errors.size(), 2u);
    // byName is reported first although it comes second in the text, because AllFields visits it
    // before byKind. The slash in its key is written as ~1.
    EXPECT_EQ(errors[0].pointer, "/byName/a~1b");
    EXPECT_EQ(errors[1].pointer, "/byKind/HUGE");
    EXPECT_EQ(errors[1].reason, "unknown ETestKind 'HUGE'");
}

TEST(ArchiveTest, CatalogueEntriesKeepTheirAuthoredOrder)
{
    // This depends on Json keeping keys as written. A plain nlohmann::json sorts them and would
    // give BOSS, NONE, SIMPLE.
    const AllFields fields = ReadFrom(R"({"catalogue": {"SIMPLE": "s", "BOSS": "b", "NONE": "n"}})");
    ASSERT_EQ(fields.catalogue.size(), 3u);
    EXPECT_EQ(fields.catalogue[0].first, ETestKind::SIMPLE);
    EXPECT_EQ(fields.catalogue[1].first, ETestKind::BOSS);
    EXPECT_EQ(fields.catalogue[2].first, ETestKind::NONE);
}

TEST(ArchiveTest, ErrorsReadAsFilePointerAndReason)
{
    const ContentError error{"content/Levels/L03.json", "/stages/1/enemies/0/characterId", "unknown id 299"};
    EXPECT_EQ(error.ToString(), "content/Levels/L03.json: /stages/1/enemies/0/characterId: unknown id 299");
    // With an empty pointer, which means the whole document, that part is left out together with
    // its separator.
    EXPECT_EQ((ContentError{"content/Levels/L03.json", "", "broken JSON"}).ToString(), "content/Levels/L03.json: broken JSON");

    const Json json = Json::parse(R"({"kind": "BOSSY"})");
    // The base and the field's own key join into /stages/1/enemies/0/kind.
    ReadArchive reader(json, "content/Levels/L03.json", "/stages/1/enemies/0");
    AllFields fields;
    fields.Visit(reader);
    ASSERT_EQ(reader.Errors().size(), 1u);
    EXPECT_EQ(reader.Errors()[0].ToString(), "content/Levels/L03.json: /stages/1/enemies/0/kind: unknown ETestKind 'BOSSY'");
}

// Two fields with limits, one an integer and one a float, read through FieldWithin. Both limits
// are allowed values, as the cases with 10 and 0 below show.
struct Ranged {
    int count = 3;
    float factor = 0.5f;
    void Visit(Archive& archive)
    {
        archive.FieldWithin("count", count, 1, 10);
        archive.FieldWithin("factor", factor, 0.0f, 1.0f);
    }
};

TEST(ArchiveTest, RangedFieldsRefuseOutOfRangeValuesAndKeepWhatTheyHeld)
{
    struct Case {
        const char* json;
        // The value expected after the read: the authored one if it was accepted, otherwise the 4
        // that the object held before.
        int count;
        float factor;
        const char* error; // nullptr: no error
    };
    // The first case sits on a limit for both fields, and the empty document shows that an absent
    // key is not checked against the range. The others step outside: 11 and 0 for a count from 1
    // to 10, 1.5 and -0.5 for a factor from 0 to 1. The message names the value that is kept, here
    // 4 or 0.25.
    const Case cases[] = {
        {R"({"count": 10, "factor": 0})", 10, 0.0f, nullptr},
        {R"({})", 4, 0.25f, nullptr},
        {R"({"count": 11})", 4, 0.25f, "content/Test.json: /count: must be from 1 to 10; keeping 4"},
        {R"({"count": 0})", 4, 0.25f, "content/Test.json: /count: must be from 1 to 10; keeping 4"},
        {R"({"factor": 1.5})", 4, 0.25f, "content/Test.json: /factor: must be from 0 to 1; keeping 0.25"},
        {R"({"factor": -0.5})", 4, 0.25f, "content/Test.json: /factor: must be from 0 to 1; keeping 0.25"},
    };
    for (const Case& c : cases) {
        const Json json = Json::parse(c.json);
        ReadArchive reader(json, "content/Test.json");
        // Not the defaults: a refused value keeps what the object held before the read.
        Ranged ranged{4, 0.25f};
        ranged.Visit(reader);
        EXPECT_EQ(ranged.count, c.count) << c.json;
        EXPECT_EQ(ranged.factor, c.factor) << c.json;
        // Null marks a case that must read without errors; comparing it as text isn't possible, so
        // it takes its own branch.
        if (c.error == nullptr) {
            EXPECT_TRUE(reader.Errors().empty()) << c.json;
        } else {
            ASSERT_EQ(reader.Errors().size(), 1u) << c.json;
            EXPECT_EQ(reader.Errors()[0].ToString(), c.error);
        }
    }
}

TEST(ArchiveTest, ReadsFromAnUnorderedDocumentToo)
{
    // Named by its library type and not by Json, so that ReadArchive is given a document that
    // doesn't keep the order of its keys.
    const nlohmann::json json = nlohmann::json::parse(R"({"count": 5, "kind": "BOSS"})");
    ReadArchive reader(json, "content/Test.json");
    AllFields fields;
    fields.Visit(reader);
    EXPECT_EQ(fields.count, 5);
    EXPECT_EQ(fields.kind, ETestKind::BOSS);
}

TEST(ArchiveTest, ObjectReferencesOutsideATemplateAreAnError)
{
    // A type local to the test whose only field refers to a scene object by name.
    struct WithRef {
        Ref<SceneObject> target;
        void Visit(Archive& archive) { archive.Field("target", target); }
    } value;
    const Json json = Json::parse(R"({"target": "Body"})");
    ReadArchive reader(json, "content/Configs/Game.json");
    // The name Body has nothing to be looked up in, so the read gives an error at the field and
    // leaves the reference empty.
    value.Visit(reader);
    ASSERT_EQ(reader.Errors().size(), 1u);
    EXPECT_EQ(reader.Errors()[0].pointer, "/target");
    EXPECT_FALSE(value.target);
}

TEST(ArchiveTest, ADocumentThatIsNotAnObjectIsReported)
{
    const Json json = Json::parse("[1, 2]");
    ReadArchive reader(json, "content/Test.json", "/components/0");
    AllFields fields;
    fields.Visit(reader);
    // Visit makes 22 Field calls on a document that can't answer one of them, yet the wrong kind
    // of document is reported once, at the base pointer, and not once for each field.
    ASSERT_EQ(reader.Errors().size(), 1u);
    EXPECT_EQ(reader.Errors()[0].ToString(), "content/Test.json: /components/0: expected an object, got array");
}

} // namespace
} // namespace Quillmont::Engine
