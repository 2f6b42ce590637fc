#pragma once
/// Composite formatting of the kind that localised texts use: "{0} of {1}", "{0,5}", "{0:n0}", "{1:0.00}".
///
/// An item is {index[,alignment][:specifier]}; "{{" and "}}" stand for braces. A positive alignment pads on the
/// left to that width and a negative one on the right. Numbers use the invariant conventions: '.' for decimals,
/// ',' between groups of three, halves rounded away from zero, and no minus sign on a result that rounds to zero.
///
/// Specifiers for numbers (case gives the case of hex digits and exponents; p is an optional precision):
///   (none) integers in full; floats in their shortest round-trip form, with an exponent ("1E+15", "1E-05")
///          below 1e-4 or from 1e15 on
///   Np     groups and p decimals (2 by default): 12345.678 "N0" gives "12,346", "N2" gives "12,345.68"
///   Fp     p decimals without groups (2 by default)
///   Dp     integers only, at least p digits: 7 "D3" gives "007"
///   Xp     integers only, hexadecimal, at least p digits; negatives in two's complement of their width
///   Pp     times 100 with groups, p decimals and " %" (2 by default)
///   Gp     p significant digits (the shortest form when p is missing or 0)
///   custom patterns of '0' (a digit, zero when missing), '#' (a digit when there is one), '.', ',' (groups
///          when it stands among integer digits), '%' (times 100), quoted or \-escaped literals and any other
///          character as itself: 3.14159 "0.00" gives "3.14", 0.5 "#.##" gives ".5", 1234 "#,##0" gives "1,234".
/// Text arguments ignore the specifier. A bad format string or a specifier that does not suit the argument
/// (an unknown letter, D or X on a float, a pattern with ';' sections or an exponent) is an error, not a guess.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

/// One argument: an integer of up to 64 bits, a float, a double or text. Text is viewed, not copied, so an
/// argument lives only as long as the call that formats it.
class FormatArg {
public:
    enum class Kind { Integer, Float, Double, Text };

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T value)
        : m_kind(Kind::Integer), m_integer(static_cast<int64_t>(value)), m_bits(sizeof(T) * 8) {}
    FormatArg(float value) : m_kind(Kind::Float), m_float(value) {}
    FormatArg(double value) : m_kind(Kind::Double), m_double(value) {}
    FormatArg(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
    FormatArg(const std::string& text) : m_kind(Kind::Text), m_text(text) {}
    FormatArg(const char* text) : m_kind(Kind::Text), m_text(text) {}

    Kind GetKind() const { return m_kind; }
    int64_t Integer() const { return m_integer; }
    /// The integer's width in bits (8 to 64), for hexadecimal output of negatives.
    int IntegerBits() const { return m_bits; }
    float Float() const { return m_float; }
    double Double() const { return m_double; }
    std::string_view Text() const { return m_text; }

private:
    Kind m_kind;
    int64_t m_integer = 0;
    int m_bits = 64;
    float m_float = 0.f;
    double m_double = 0.0;
    std::string_view m_text;
};

/// The formatted text, or an error that says what is wrong and at which offset of the format string.
struct FormatResult {
    std::string text;
    std::string error;

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

FormatResult FormatCompositeArgs(std::string_view format, std::span<const FormatArg> args);

template <class... A>
FormatResult FormatComposite(std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatCompositeArgs(format, list);
}

/// One value with one specifier, as the item "{0:specifier}" would give it.
FormatResult FormatValue(const FormatArg& value, std::string_view specifier);

} // namespace Engine
