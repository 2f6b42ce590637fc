/*
 * Pins the text formatter with tables: composite strings with indexed items, number specifiers and
 * custom patterns, and the errors for bad formats. FormatComposite and FormatValue both return a
 * FormatResult, whose Ok() separates success from failure. A failed result must have empty text
 * and an error that names the problem.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace Engine;

TEST(Format, CompositeItems) {
    struct Case {
        FormatResult got;
        const char* expected;
    };
    const std::string owned = "yards";
    // Alignment is a minimum width: 5 pads 42 on the left, -5 pads it on the right, and 2 adds
    // nothing. It applies after the specifier, so 5 with D2 becomes "05" and then "  05". Doubled
    // braces stand for single ones, which is how "{{{0}}}" gives "{7}".
    const Case cases[] = {
        {FormatComposite("{0} of {1}", 3, 10), "3 of 10"},
        {FormatComposite("{1}{0}{1}", "a", owned), "yardsayards"},
        {FormatComposite("[{0,5}] [{0,-5}] [{0,2}]", 42), "[   42] [42   ] [42]"},
        {FormatComposite("{0,4}|", "\xC3\xA9t\xC3\xA9"), " \xC3\xA9t\xC3\xA9|"}, // alignment counts characters
        {FormatComposite("{{{0}}} }}{{", 7), "{7} }{"},
        {FormatComposite("{0 , 4:D2}", 5), "  05"},
        {FormatComposite("no items"), "no items"},
        {FormatComposite("{0:N0}", "text ignores specifiers"), "text ignores specifiers"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.got.Ok()) << c.expected << ": " << c.got.error;
        EXPECT_EQ(c.got.text, c.expected);
    }
}

TEST(Format, NumberSpecifiers) {
    struct Case {
        // The argument has to keep its own type: -1 as an int gives eight F digits but sixteen as
        // int64_t, and 0.1f must print as "0.1" although widening it to double gives about
        // 0.10000000149.
        FormatArg value;
        const char* specifier;
        const char* expected;
    };
    // Rounding comes before grouping and the sign: 999.996 becomes 1000.00 and then "1,000.00",
    // while -0.4 becomes 0 and loses its minus. Percent scales first, so 0.125 with P0 is 12.5 and
    // rounds away from zero to 13. In the telephone pattern ten digits fill ten placeholders
    // around the literal characters.
    const Case cases[] = {
        {12345, "n0", "12,345"},
        {-1234567, "N0", "-1,234,567"},
        {12345.678, "N0", "12,346"},
        {12345.678, "N2", "12,345.68"},
        {0.5, "N0", "1"}, // halves away from zero
        {-2.5, "N0", "-3"},
        {-0.4, "N0", "0"}, // no sign on a zero result
        {999.996, "N2", "1,000.00"},
        {1234.5, "N", "1,234.50"},
        {INT64_MAX, "N0", "9,223,372,036,854,775,807"},
        {INT64_MIN, "", "-9223372036854775808"},
        {3.14159f, "F3", "3.142"},
        {2.f, "F", "2.00"},
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {int64_t{-1}, "x", "ffffffffffffffff"},
        {0.125, "P1", "12.5 %"},
        {0.125, "P0", "13 %"},
        {1234.5678, "G6", "1234.57"},
        {0.1f, "", "0.1"},
        {1.5, "", "1.5"},
        {100.f, "", "100"},
        {1e15, "", "1E+15"},
        {123456789012.0, "", "123456789012"},
        {0.0001, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {std::numeric_limits<double>::infinity(), "N0", "Infinity"},
        // Custom patterns.
        {3.14159, "0.00", "3.14"},
        {3.0, "0.##", "3"},
        {0.5, "#.##", ".5"},
        {0.5, "0.0#", "0.5"},
        {1234, "#,##0", "1,234"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {5, "000", "005"},
        {0.256, "0%", "26%"},
        {5551234567LL, "(###) ###-####", "(555) 123-4567"},
        {42, "'#'0", "#42"},
        {-3.5, "0.0 m", "-3.5 m"},
    };
    for (const Case& c : cases) {
        FormatResult r = FormatValue(c.value, c.specifier);
        EXPECT_TRUE(r.Ok()) << c.specifier << ": " << r.error;
        EXPECT_EQ(r.text, c.expected) << "specifier " << c.specifier;
    }
}

TEST(Format, FailuresAreReported) {
    struct Case {
        FormatResult got;
        // Only a part of the message, so the rest of its wording can change without breaking the
        // test.
        const char* errorPart;
    };
    // Positions count from zero, which puts the brace of "a } b" at 2. The twenty-digit index is
    // too large for 64 bits and must be refused, not wrapped round to an argument that exists.
    const Case cases[] = {
        {FormatComposite("{1}", 1), "argument 1 of 1"},
        {FormatComposite("{0", 1), "not closed"},
        {FormatComposite("a } b", 1), "unmatched '}' at 2"},
        {FormatComposite("{x}", 1), "no index"},
        {FormatComposite("{}", 1), "no index"},
        {FormatComposite("{0,}", 1), "alignment"},
        {FormatComposite("{0:Q}", 1), "unknown format specifier 'Q'"},
        {FormatComposite("{0:D2}", 1.5), "'D' needs an integer"},
        {FormatComposite("{0:X}", 1.5f), "'X' needs an integer"},
        {FormatComposite("{0:0;(0)}", 1), "sections"},
        {FormatComposite("{0:0.0E+0}", 1), "exponents"},
        {FormatComposite("{0:'abc}", 1), "unclosed quote"},
        {FormatComposite("{99999999999999999999}", 1), "argument"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.got.Ok()) << c.errorPart;
        EXPECT_TRUE(c.got.text.empty());
        EXPECT_NE(c.got.error.find(c.errorPart), std::string::npos) << c.got.error;
    }
}
