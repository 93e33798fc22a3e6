/*
 * Pins down the text that composite formatting produces for each kind of argument and for
 * well-formed and malformed placeholders. Most tests are tables of a row name, the text
 * FormatComposite returned and the text expected, which one helper compares. The last test calls
 * AppendComposite with an explicit argument array instead.
 */
#include "engine/log/CompositeFormat.h"
#include "engine/log/ELogType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmont::Engine {
namespace {

// Has no printable names, unlike ELogType, so formatting has to fall back to the number.
enum class EUnnamed { FIRST = 1 };
// A negative value in an 8-bit signed type: it must print as -3, neither as a character nor as the
// unsigned 253.
enum class ESigned : std::int8_t { LOW = -3 };

struct Case {
    // A view is enough because the row names are string literals, which live for the whole
    // program. The two texts are owned since they are built as temporaries.
    std::string_view name;
    std::string actual;
    std::string expected;
};

// Uses EXPECT rather than ASSERT, so one wrong row does not hide the rows after it. The rows are
// all formatted before the first comparison.
void ExpectAll(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

// In C++ the 8-bit integers are usually character types, so printing them as numbers needs
// separate handling from char, which prints as itself. Booleans are capitalised.
TEST(CompositeFormatTest, IntegersBoolsAndCharactersReadAsInTheGame)
{
    ExpectAll({
        {"int", FormatComposite("levelIndex = {0}", 3), "levelIndex = 3"},
        {"negative", FormatComposite("{0}", -42), "-42"},
        {"int min", FormatComposite("{0}", std::numeric_limits<int>::min()), "-2147483648"},
        {"uint64 max", FormatComposite("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {"int8 is a number", FormatComposite("{0}", std::int8_t{-5}), "-5"},
        {"uint8 is a number", FormatComposite("{0}", std::uint8_t{200}), "200"},
        {"true", FormatComposite("value = {0}", true), "value = True"},
        {"false", FormatComposite("value = {0}", false), "value = False"},
        {"char is the character", FormatComposite("[{0}]", 'x'), "[x]"},
    });
}

// The digits are the fewest that read back as the same value in the argument's own type. Widening
// 0.1f to double first would print 0.10000000149011612 instead of 0.1. The rows also fence in the
// switch to exponents: 1e6 and 0.00001 stay plain, while 1e15 and 1e-7 do not. Whole numbers get
// no decimal point, and negative zero keeps its sign.
TEST(CompositeFormatTest, FloatingPointIsTheShortestRoundTripWithAPoint)
{
    ExpectAll({
        {"0.1f stays short as a float", FormatComposite("{0}", 0.1f), "0.1"},
        {"2.5", FormatComposite("{0}", 2.5), "2.5"},
        {"1e-7f", FormatComposite("{0}", 1e-7f), "1e-07"},
        {"one third float", FormatComposite("{0}", 1.0f / 3.0f), "0.33333334"},
        {"0.1 + 0.2 double", FormatComposite("{0}", 0.1 + 0.2), "0.30000000000000004"},
        {"whole float has no point", FormatComposite("{0}", 100.0f), "100"},
        {"a million stays plain", FormatComposite("{0}", 1e6f), "1000000"},
        {"small but plain", FormatComposite("{0}", 0.00001), "0.00001"},
        {"huge uses an exponent", FormatComposite("{0}", 1e20), "1e+20"},
        {"1e15 uses an exponent", FormatComposite("{0}", 1e15), "1e+15"},
        {"float max", FormatComposite("{0}", std::numeric_limits<float>::max()), "3.4028235e+38"},
        {"negative", FormatComposite("{0}", -0.5f), "-0.5"},
        {"zero", FormatComposite("{0}", 0.0), "0"},
        {"negative zero", FormatComposite("{0}", -0.0f), "-0"},
        {"nan", FormatComposite("{0}", std::numeric_limits<double>::quiet_NaN()), "nan"},
        {"infinity", FormatComposite("{0}", -std::numeric_limits<float>::infinity()), "-inf"},
    });
}

TEST(CompositeFormatTest, EnumsStringsAndAbsentValues)
{
    const std::string owned = "Level_03";
    // A null pointer with a type, which is a different argument from a bare nullptr. Both must
    // print as nothing, and the pointer must not be read as a string.
    const char* nullText = nullptr;
    // An enum value without a matching name, such as 9, prints as its number. Inserted text is
    // final: an argument holding {1} stays {1} and is not replaced by the next argument. Empty
    // optionals print nothing, and filled ones print like the value they hold.
    ExpectAll({
        {"named enum", FormatComposite("{0}", ELogType::WARNING), "Warning"},
        {"unnamed value of a named enum", FormatComposite("{0}", static_cast<ELogType>(9)), "9"},
        {"enum without names", FormatComposite("{0}", EUnnamed::FIRST), "1"},
        {"signed enum without names", FormatComposite("{0}", ESigned::LOW), "-3"},
        {"std::string", FormatComposite("'{0}'", owned), "'Level_03'"},
        {"string_view", FormatComposite("{0}", std::string_view("abc")), "abc"},
        {"literal", FormatComposite("{0}", "text"), "text"},
        {"empty string", FormatComposite("[{0}]", std::string()), "[]"},
        {"utf-8 verbatim", FormatComposite("{0}", "d\xc3\xa9j\xc3\xa0"), "d\xc3\xa9j\xc3\xa0"},
        {"argument text is not scanned again", FormatComposite("{0}-{1}", "{1}", 2), "{1}-2"},
        {"nullptr", FormatComposite("[{0}]", nullptr), "[]"},
        {"null const char*", FormatComposite("[{0}]", nullText), "[]"},
        {"empty optional", FormatComposite("[{0}]", std::optional<int>()), "[]"},
        {"optional int", FormatComposite("[{0}]", std::optional<int>(5)), "[5]"},
        {"optional string", FormatComposite("[{0}]", std::optional<std::string>("x")), "[x]"},
    });
}

// Doubled braces collapse to one, so {{{0}}} with 7 reads as an escaped brace, the placeholder and
// another escaped brace, giving {7}. Anything that is not a plain index in braces is copied
// through unchanged, as is an index without an argument. That holds for {2}} too: the missing
// placeholder stays whole and the spare brace is not swallowed.
TEST(CompositeFormatTest, BracesEscapesAndPlaceholdersWithoutArguments)
{
    ExpectAll({
        {"no placeholders", FormatComposite("plain text"), "plain text"},
        {"several, reordered, repeated", FormatComposite("{1}/{0}/{1}", 3, 10), "10/3/10"},
        {"adjacent", FormatComposite("PrintData: {0}{1}", "\n", "a = 1"), "PrintData: \na = 1"},
        {"escaped placeholder", FormatComposite("{{0}}", 7), "{0}"},
        {"escape around a value", FormatComposite("{{{0}}}", 7), "{7}"},
        {"lone closing brace", FormatComposite("a } b", 1), "a } b"},
        {"lone opening brace", FormatComposite("a { b", 1), "a { b"},
        {"opening brace at the end", FormatComposite("a {", 1), "a {"},
        {"unterminated placeholder", FormatComposite("{0", 1), "{0"},
        {"named brace text", FormatComposite("{name} {0}", 1), "{name} 1"},
        {"format specifier is not supported", FormatComposite("{0:F2}", 1.5), "{0:F2}"},
        {"space inside", FormatComposite("{ 0}", 1), "{ 0}"},
        {"negative index", FormatComposite("{-1}", 1), "{-1}"},
        {"missing argument stays", FormatComposite("{0} {2}", 1, 2), "1 {2}"},
        {"missing with no arguments", FormatComposite("{0}"), "{0}"},
        {"missing then a closing brace", FormatComposite("{2}}", 1), "{2}}"},
        {"index too large to parse", FormatComposite("{99999999999999999999}", 1), "{99999999999999999999}"},
    });
}

TEST(CompositeFormatTest, AppendKeepsWhatIsAlreadyThere)
{
    std::string text = "Score: ";
    // The array holds one FormatArgument per value, in index order, and stays alive through the
    // call that reads it.
    const FormatArgument args[] = {FormatArgument(3), FormatArgument(10)};
    // The result goes after the existing text, so the caller's prefix must survive.
    AppendComposite(text, "{0}/{1}", args);
    EXPECT_EQ(text, "Score: 3/10");
}

} // namespace
} // namespace Quillmont::Engine
