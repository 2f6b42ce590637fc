#include "engine/base/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <vector>

namespace Engine {

namespace {

constexpr int MAX_ALIGNMENT = 10000;
// Decimals read beyond the ones kept, so that rounding sees whether the exact value lies at, above or below a
// half: doubles near a tie differ from it well within these digits.
constexpr int GUARD_DIGITS = 24;
// The shortest form switches to an exponent below 1e-4 and from 1e15 on.
constexpr int SHORTEST_MIN_EXPONENT = -4;
constexpr int SHORTEST_MAX_EXPONENT = 15;
constexpr int DEFAULT_DECIMALS = 2;

/// A number as decimal digits: whole part without leading zeros ("0" for none) and fraction digits.
struct Decimal {
    bool negative = false;
    std::string whole = "0";
    std::string fraction;

    bool IsZero() const { return whole == "0" && fraction.find_first_not_of('0') == std::string::npos; }
};

std::string UnsignedDigits(uint64_t v) {
    return fmt::format("{}", v);
}

uint64_t Magnitude(int64_t v) {
    return v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

Decimal FromInteger(int64_t v) {
    return {v < 0, UnsignedDigits(Magnitude(v)), {}};
}

// The value's exact digits to `decimals` places plus guard digits.
Decimal FromDouble(double v, int decimals) {
    Decimal d;
    d.negative = std::signbit(v);
    std::vector<char> buffer(400 + decimals + GUARD_DIGITS);
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(v), std::chars_format::fixed,
                                   decimals + GUARD_DIGITS);
    std::string_view text(buffer.data(), ec == std::errc() ? static_cast<size_t>(end - buffer.data()) : 0);
    const size_t point = text.find('.');
    d.whole = std::string(text.substr(0, point));
    if (point != std::string_view::npos) d.fraction = std::string(text.substr(point + 1));
    return d;
}

// Rounds half away from zero to `decimals` fraction digits, padding with zeros.
void RoundTo(Decimal& d, int decimals) {
    const size_t keep = static_cast<size_t>(decimals);
    if (d.fraction.size() > keep) {
        const bool up = d.fraction[keep] >= '5';
        d.fraction.resize(keep);
        if (up) {
            bool carry = true;
            for (size_t i = d.fraction.size(); carry && i-- > 0;) {
                if (d.fraction[i] == '9') {
                    d.fraction[i] = '0';
                } else {
                    ++d.fraction[i];
                    carry = false;
                }
            }
            for (size_t i = d.whole.size(); carry && i-- > 0;) {
                if (d.whole[i] == '9') {
                    d.whole[i] = '0';
                } else {
                    ++d.whole[i];
                    carry = false;
                }
            }
            if (carry) d.whole.insert(d.whole.begin(), '1');
        }
    }
    d.fraction.resize(keep, '0');
}

// Multiplies by 100 by moving the decimal point.
void TimesHundred(Decimal& d) {
    d.fraction.resize(std::max<size_t>(d.fraction.size(), 2), '0');
    d.whole += d.fraction.substr(0, 2);
    d.fraction.erase(0, 2);
    const size_t first = d.whole.find_first_not_of('0');
    d.whole = first == std::string::npos ? "0" : d.whole.substr(first);
}

std::string Grouped(const std::string& whole) {
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

std::string Join(const Decimal& d, bool groups) {
    std::string out;
    if (d.negative && !d.IsZero()) out += '-';
    out += groups ? Grouped(d.whole) : d.whole;
    if (!d.fraction.empty()) {
        out += '.';
        out += d.fraction;
    }
    return out;
}

double AsDouble(const FormatArg& a) {
    switch (a.GetKind()) {
    case FormatArg::Kind::Float:
        return a.Float();
    case FormatArg::Kind::Double:
        return a.Double();
    default:
        return static_cast<double>(a.Integer());
    }
}

Decimal ToDecimal(const FormatArg& a, int decimals) {
    if (a.GetKind() == FormatArg::Kind::Integer) return FromInteger(a.Integer());
    return FromDouble(AsDouble(a), decimals);
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// Mantissa digits and exponent from a scientific rendering such as "-1.2345e+07".
std::string WithExponent(std::string_view scientific, int exponentDigits, char e) {
    const size_t at = scientific.find('e');
    std::string mantissa(scientific.substr(0, at));
    int exponent = 0;
    std::from_chars(scientific.data() + at + 1 + (scientific[at + 1] == '+'), scientific.data() + scientific.size(),
                    exponent);
    return fmt::format("{}{}{}{:0{}}", mantissa, e, exponent < 0 ? '-' : '+', std::abs(exponent), exponentDigits);
}

// Shortest round-trip text of a float or double.
std::string Shortest(const FormatArg& a, char e) {
    const double value = AsDouble(a);
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[64];
    std::to_chars_result r =
        a.GetKind() == FormatArg::Kind::Float
            ? std::to_chars(buffer, buffer + sizeof buffer, a.Float(), std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view sci(buffer, static_cast<size_t>(r.ptr - buffer));
    const size_t at = sci.find('e');
    int exponent = 0;
    std::from_chars(sci.data() + at + 1 + (sci[at + 1] == '+'), sci.data() + sci.size(), exponent);
    if (exponent < SHORTEST_MIN_EXPONENT || exponent >= SHORTEST_MAX_EXPONENT) return WithExponent(sci, 2, e);

    const bool negative = sci.front() == '-';
    std::string digits;
    for (char c : sci.substr(0, at))
        if (c >= '0' && c <= '9') digits += c;
    std::string out = negative ? "-" : "";
    const int point = exponent + 1; // digits before the decimal point
    if (point <= 0) {
        out += "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        out += digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    }
    return out;
}

std::string General(const FormatArg& a, int precision, char e) {
    if (a.GetKind() == FormatArg::Kind::Integer) {
        if (precision == 0 || UnsignedDigits(Magnitude(a.Integer())).size() <= static_cast<size_t>(precision))
            return fmt::format("{}", a.Integer());
    } else if (precision == 0) {
        return Shortest(a, e);
    }
    const double value = AsDouble(a);
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[512];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    std::string out(buffer, r.ptr);
    if (out.find('e') != std::string::npos) out = WithExponent(out, 2, e);
    return out;
}

struct Standard {
    char letter;
    std::optional<int> precision;
};

// A letter with up to two digits is a standard specifier; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view specifier) {
    if (specifier.empty() ||
        !((specifier[0] >= 'A' && specifier[0] <= 'Z') || (specifier[0] >= 'a' && specifier[0] <= 'z')))
        return {};
    if (specifier.size() > 3) return {};
    for (char c : specifier.substr(1))
        if (c < '0' || c > '9') return {};
    Standard s{specifier[0], {}};
    if (specifier.size() > 1) s.precision = std::atoi(std::string(specifier.substr(1)).c_str());
    return s;
}

FormatResult Failure(std::string message) {
    return {{}, std::move(message)};
}

FormatResult FormatStandard(const FormatArg& a, const Standard& s) {
    const bool integer = a.GetKind() == FormatArg::Kind::Integer;
    const double value = AsDouble(a);
    const bool upper = s.letter >= 'A' && s.letter <= 'Z';
    const char letter = static_cast<char>(upper ? s.letter : s.letter - 'a' + 'A');
    const int decimals = s.precision.value_or(DEFAULT_DECIMALS);
    if (!integer && !std::isfinite(value) && letter != 'D' && letter != 'X') return {NonFinite(value), {}};

    switch (letter) {
    case 'N':
    case 'F': {
        Decimal d = ToDecimal(a, decimals);
        RoundTo(d, decimals);
        return {Join(d, letter == 'N'), {}};
    }
    case 'P': {
        Decimal d = ToDecimal(a, decimals + 2);
        TimesHundred(d);
        RoundTo(d, decimals);
        return {Join(d, true) + " %", {}};
    }
    case 'D': {
        if (!integer) return Failure("'D' needs an integer");
        std::string digits = UnsignedDigits(Magnitude(a.Integer()));
        const size_t width = static_cast<size_t>(s.precision.value_or(0));
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        return {(a.Integer() < 0 ? "-" : "") + digits, {}};
    }
    case 'X': {
        if (!integer) return Failure("'X' needs an integer");
        uint64_t bits = static_cast<uint64_t>(a.Integer());
        if (a.IntegerBits() < 64) bits &= (uint64_t(1) << a.IntegerBits()) - 1;
        std::string hex = upper ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
        const size_t width = static_cast<size_t>(s.precision.value_or(0));
        if (hex.size() < width) hex.insert(0, width - hex.size(), '0');
        return {hex, {}};
    }
    case 'G':
    case 'R':
        return {General(a, letter == 'R' ? 0 : s.precision.value_or(0), upper ? 'E' : 'e'), {}};
    default:
        return Failure(fmt::format("unknown format specifier '{}'", s.letter));
    }
}

// One piece of a custom pattern.
struct PatternPart {
    enum Type { Zero, Hash, Point, Group, Percent, Literal } type;
    std::string literal;
};

std::optional<std::vector<PatternPart>> ParsePattern(std::string_view pattern, std::string& error) {
    std::vector<PatternPart> parts;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        switch (c) {
        case '0':
            parts.push_back({PatternPart::Zero, {}});
            break;
        case '#':
            parts.push_back({PatternPart::Hash, {}});
            break;
        case '.':
            parts.push_back({PatternPart::Point, {}});
            break;
        case ',':
            parts.push_back({PatternPart::Group, {}});
            break;
        case '%':
            parts.push_back({PatternPart::Percent, {}});
            break;
        case ';':
            error = "format patterns with ';' sections are not supported";
            return std::nullopt;
        case 'E':
        case 'e':
            if (i + 1 < pattern.size() && (pattern[i + 1] == '0' || pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
                error = "format patterns with exponents are not supported";
                return std::nullopt;
            }
            parts.push_back({PatternPart::Literal, std::string(1, c)});
            break;
        case '\\':
            if (i + 1 < pattern.size()) parts.push_back({PatternPart::Literal, std::string(1, pattern[++i])});
            break;
        case '\'':
        case '"': {
            const size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos) {
                error = "unclosed quote in format pattern";
                return std::nullopt;
            }
            parts.push_back({PatternPart::Literal, std::string(pattern.substr(i + 1, close - i - 1))});
            i = close;
            break;
        }
        default:
            parts.push_back({PatternPart::Literal, std::string(1, c)});
            break;
        }
    }
    return parts;
}

bool IsPlaceholder(PatternPart::Type t) {
    return t == PatternPart::Zero || t == PatternPart::Hash;
}

/// What a custom pattern asks for: integer placeholders before the first point, fraction placeholders after it.
struct PatternShape {
    size_t point = 0;             // index of the first point, or the part count
    size_t firstWhole = 0;        // index of the first integer placeholder, or the part count
    bool percent = false;         // the value shows a hundred times larger
    bool groups = false;          // thousands separators in the integer digits
    bool integerLiterals = false; // literals between integer placeholders: digits go one a placeholder
    int wholeSlots = 0;           // integer placeholders
    int minWhole = 0;             // integer digits always shown (from the first zero on)
    int fractionSlots = 0;        // fraction placeholders
    int minFraction = 0;          // fraction digits always shown (up to the last zero)
};

PatternShape ShapeOf(const std::vector<PatternPart>& parts) {
    PatternShape shape;
    shape.point = parts.size();
    shape.firstWhole = parts.size();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].type == PatternPart::Point && shape.point == parts.size()) shape.point = i;
        if (parts[i].type == PatternPart::Percent) shape.percent = true;
    }
    bool seenZero = false;
    for (size_t i = 0; i < shape.point; ++i) {
        const auto t = parts[i].type;
        if (IsPlaceholder(t)) {
            if (shape.firstWhole == parts.size()) shape.firstWhole = i;
            if (t == PatternPart::Zero) seenZero = true;
            if (seenZero) ++shape.minWhole;
            ++shape.wholeSlots;
        } else if (t == PatternPart::Group && shape.firstWhole != parts.size()) {
            shape.groups = true;
        } else if (t == PatternPart::Literal && shape.firstWhole != parts.size()) {
            shape.integerLiterals = true;
        }
    }
    for (size_t i = shape.point + 1; i < parts.size(); ++i) {
        if (IsPlaceholder(parts[i].type)) {
            ++shape.fractionSlots;
            if (parts[i].type == PatternPart::Zero) shape.minFraction = shape.fractionSlots;
        }
    }
    return shape;
}

// The parts before the point. Integer digits fill the placeholders from the right; digits beyond them go in front
// of the first.
std::string WriteInteger(const std::vector<PatternPart>& parts, const PatternShape& shape, const std::string& whole) {
    std::string out;
    int pending = static_cast<int>(whole.size()) - shape.wholeSlots; // digits that the first placeholder takes extra
    size_t next = 0;
    for (size_t i = 0; i < shape.point; ++i) {
        const PatternPart& part = parts[i];
        switch (part.type) {
        case PatternPart::Zero:
        case PatternPart::Hash:
            if (!shape.integerLiterals) {
                if (i == shape.firstWhole) out += shape.groups ? Grouped(whole) : whole;
                break;
            }
            if (pending > 0) {
                out += whole.substr(0, static_cast<size_t>(pending));
                next = static_cast<size_t>(pending);
                pending = 0;
            } else if (pending < 0) {
                ++pending; // a placeholder with no digit to show
                break;
            }
            if (next < whole.size()) out += whole[next++];
            break;
        case PatternPart::Group:
            break;
        case PatternPart::Percent:
            out += '%';
            break;
        default:
            out += part.literal;
            break;
        }
    }
    return out;
}

// The point and the parts after it; the point shows only with fraction digits to follow.
std::string WriteFraction(const std::vector<PatternPart>& parts, const PatternShape& shape,
                          const std::string& fraction) {
    std::string out;
    if (shape.point == parts.size()) return out;
    if (!fraction.empty()) out += '.';
    size_t next = 0;
    for (size_t i = shape.point + 1; i < parts.size(); ++i) {
        const PatternPart& part = parts[i];
        switch (part.type) {
        case PatternPart::Zero:
        case PatternPart::Hash:
            if (next < fraction.size()) out += fraction[next++];
            break;
        case PatternPart::Percent:
            out += '%';
            break;
        case PatternPart::Literal:
            out += part.literal;
            break;
        default:
            break;
        }
    }
    return out;
}

FormatResult FormatCustom(const FormatArg& a, std::string_view pattern) {
    std::string error;
    auto parsed = ParsePattern(pattern, error);
    if (!parsed) return Failure(error);
    const std::vector<PatternPart>& parts = *parsed;
    const PatternShape shape = ShapeOf(parts);

    const double value = AsDouble(a);
    if (a.GetKind() != FormatArg::Kind::Integer && !std::isfinite(value)) return {NonFinite(value), {}};
    Decimal d = ToDecimal(a, shape.fractionSlots + (shape.percent ? 2 : 0));
    if (shape.percent) TimesHundred(d);
    RoundTo(d, shape.fractionSlots);
    while (static_cast<int>(d.fraction.size()) > shape.minFraction && d.fraction.back() == '0')
        d.fraction.pop_back();

    std::string whole = d.whole == "0" ? "" : d.whole;
    if (static_cast<int>(whole.size()) < shape.minWhole)
        whole.insert(0, static_cast<size_t>(shape.minWhole) - whole.size(), '0');

    std::string out = d.negative && !d.IsZero() ? "-" : "";
    out += WriteInteger(parts, shape, whole);
    out += WriteFraction(parts, shape, d.fraction);
    return {out, {}};
}

FormatResult FormatOne(const FormatArg& a, std::string_view specifier) {
    if (a.GetKind() == FormatArg::Kind::Text) return {std::string(a.Text()), {}};
    if (specifier.empty()) {
        if (a.GetKind() == FormatArg::Kind::Integer) return {fmt::format("{}", a.Integer()), {}};
        return {Shortest(a, 'E'), {}};
    }
    if (auto standard = ParseStandard(specifier)) return FormatStandard(a, *standard);
    return FormatCustom(a, specifier);
}

// Alignment counts characters as a reader sees them, not bytes.
size_t CodePointCount(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// One format item, "{index[,alignment][:specifier]}", as read.
struct FormatItem {
    size_t index = 0;
    int alignment = 0; // pads on the left when positive, on the right when negative
    std::string_view specifier;
};

/// Reads the item whose '{' is at `i` and leaves `i` after its '}'. Answers the error, or an empty string.
std::string ReadItem(std::string_view format, size_t& i, size_t argCount, FormatItem& item) {
    const size_t itemStart = i++;
    const auto skipSpaces = [&] {
        while (i < format.size() && format[i] == ' ')
            ++i;
    };
    if (i >= format.size() || !IsDigit(format[i])) return fmt::format("item at {} has no index", itemStart);
    while (i < format.size() && IsDigit(format[i])) {
        item.index = item.index * 10 + static_cast<size_t>(format[i++] - '0');
        if (item.index > argCount) break;
    }
    while (i < format.size() && IsDigit(format[i]))
        ++i;
    skipSpaces();
    if (i < format.size() && format[i] == ',') {
        ++i;
        skipSpaces();
        const bool left = i < format.size() && format[i] == '-';
        if (left) ++i;
        if (i >= format.size() || !IsDigit(format[i])) return fmt::format("item at {} has a bad alignment", itemStart);
        while (i < format.size() && IsDigit(format[i])) {
            item.alignment = item.alignment * 10 + (format[i++] - '0');
            if (item.alignment > MAX_ALIGNMENT) return fmt::format("item at {} is aligned too wide", itemStart);
        }
        if (left) item.alignment = -item.alignment;
        skipSpaces();
    }
    if (i < format.size() && format[i] == ':') {
        const size_t specifierStart = ++i;
        while (i < format.size() && format[i] != '}' && format[i] != '{')
            ++i;
        item.specifier = format.substr(specifierStart, i - specifierStart);
    }
    if (i >= format.size() || format[i] != '}') return fmt::format("item at {} is not closed by '}}'", itemStart);
    ++i;
    if (item.index >= argCount)
        return fmt::format("item at {} asks for argument {} of {}", itemStart, item.index, argCount);
    return {};
}

std::string Aligned(std::string text, int alignment) {
    const size_t width = static_cast<size_t>(std::abs(alignment));
    const size_t length = CodePointCount(text);
    if (length >= width) return text;
    const std::string pad(width - length, ' ');
    return alignment > 0 ? pad + text : text + pad;
}

} // namespace

FormatResult FormatValue(const FormatArg& value, std::string_view specifier) {
    return FormatOne(value, specifier);
}

FormatResult FormatCompositeArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '}') return Failure(fmt::format("unmatched '}}' at {}", i));
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const size_t itemStart = i;
        FormatItem item;
        if (std::string error = ReadItem(format, i, args.size(), item); !error.empty()) return Failure(error);
        FormatResult text = FormatOne(args[item.index], item.specifier);
        if (!text) return Failure(fmt::format("item at {}: {}", itemStart, text.error));
        out += Aligned(std::move(text.text), item.alignment);
    }
    return {std::move(out), {}};
}

} // namespace Engine
