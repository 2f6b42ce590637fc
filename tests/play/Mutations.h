/*
 * Makes damaged copies of records and damaged links from a seeded generator, so a failing case can
 * be repeated. A record's text is parsed first: if that works, usually one node of the document is
 * picked and rewritten in place and the result is written out again; otherwise the bytes
 * themselves are damaged. Links need no input, as they are filled in from fixed forms. All choices
 * draw on one shared generator, so the damage depends on the seed and on the order of calls since,
 * and an added or removed draw changes what follows it.
 */
#pragma once
/// Damage of the kinds that stored records, remote values and links meet in the wild: a record cut short, a
/// byte changed, a field of the wrong type, numbers at the ends of their range, ids that no catalogue knows,
/// members gone missing or lists grown long. Each mutation says in words what it did, so that a failing case
/// can be told.

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace PlayTest {

class Mutator {
public:
    explicit Mutator(uint32_t seed) : m_random(seed) {}

    /// A mutated copy of a record's text. Most keep it JSON and change one value somewhere in it; some damage
    /// the text itself.
    std::string Mutate(const std::string& text, std::string& how) {
        // With exceptions switched off, a text that is no JSON comes back as a discarded value
        // instead of throwing.
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        // Unparsable text has no nodes to change, so it goes straight to the byte damage without a
        // draw; parsed text goes there one time in five.
        if (doc.is_discarded() || Pick(5) == 0) return MutateText(text, how);
        MutateJson(doc, how);
        return doc.dump();
    }

    /// Changes one value of `doc`, anywhere in it.
    void MutateJson(nlohmann::json& doc, std::string& how) {
        std::vector<nlohmann::json::json_pointer> nodes;
        Collect(doc, nlohmann::json::json_pointer(), nodes);
        // The list is never empty, because Collect puts the root in first. For {"a":[1,2]} it
        // holds four places: the root, /a, /a/0 and /a/1, each equally likely.
        const nlohmann::json::json_pointer at = nodes[Pick(static_cast<int>(nodes.size()))];
        nlohmann::json& node = doc[at];
        // The root's pointer prints as an empty string, which would leave a hole in the message.
        const std::string where = at.to_string().empty() ? "the whole record" : at.to_string();
        switch (Pick(5)) {
        case 0: {
            node = WrongType(node);
            how = fmt::format("{} became {}", where, Short(node));
            break;
        }
        case 1: {
            node = ExtremeNumber();
            how = fmt::format("{} became {}", where, Short(node));
            break;
        }
        case 2: {
            node = StrangeText();
            how = fmt::format("{} became {}", where, Short(node));
            break;
        }
        case 3: {
            // The root has no parent to be erased from, so an empty object takes its place. The
            // braces in the message are plain text, as no formatting is done here.
            if (at.to_string().empty()) {
                doc = nlohmann::json::object();
                how = "the record became {}";
                break;
            }
            // Erasing ends the life of what `node` refers to, so the message below uses only
            // `where`, which was made beforehand. In a list the last part of the pointer is the
            // index as text, hence the stoi.
            nlohmann::json& parent = doc[at.parent_pointer()];
            if (parent.is_object())
                parent.erase(at.back());
            else
                parent.erase(parent.begin() + std::stoi(at.back()));
            how = fmt::format("{} went missing", where);
            break;
        }
        default: {
            if (node.is_array() && !node.empty()) {
                // This has to be a copy: push_back may move the list's storage, and a reference to
                // its first element would then dangle.
                const nlohmann::json first = node.front();
                for (int i = 0; i < 2000; ++i)
                    node.push_back(first);
                how = fmt::format("{} grew by 2000 copies of its first element", where);
            } else if (node.is_object()) {
                node["noSuchField"] = ExtremeNumber();
                how = fmt::format("{} gained an unknown member", where);
            } else {
                // Scalars and empty lists end up here: 5 becomes [5,5] and [] becomes [[],[]].
                node = nlohmann::json::array({node, node});
                how = fmt::format("{} became a list of itself", where);
            }
        }
        }
    }

    /// A mutated copy of a text that need not be JSON.
    std::string MutateText(const std::string& text, std::string& how) {
        // An empty text has no byte to cut or change, so it is handled before any position is
        // drawn.
        if (text.empty()) {
            how = "an empty text became garbage";
            return "\xff\xfe{[\"";
        }
        switch (Pick(3)) {
        case 0: {
            // Between 0 and size - 1 bytes stay, so at least one is always lost: ten bytes leave
            // nine at most, and possibly none.
            const size_t keep = static_cast<size_t>(Pick(static_cast<int>(text.size())));
            how = fmt::format("cut short after {} of {} bytes", keep, text.size());
            return text.substr(0, keep);
        }
        case 1: {
            std::string out = text;
            const size_t at = static_cast<size_t>(Pick(static_cast<int>(text.size())));
            // The new byte may be any of the 256 values, so it can be a zero or break the text's
            // UTF-8.
            out[at] = static_cast<char>(Pick(256));
            how = fmt::format("byte {} changed", at);
            return out;
        }
        default:
            how = "emptied";
            return {};
        }
    }

    /// A link of the game's form with damaged parameters.
    std::string MutateLink(std::string& how) {
        static const char* const FORMS[] = {
            "https://greenstripe.example/?eventId={}",
            "https://greenstripe.example/?eventId=summer&{}",
            "https://greenstripe.example/?{}",
            "greenstripe://open?eventId={}&eventId={}",
        };
        const std::string value = LinkText();
        // The form is chosen at run time, so fmt cannot check it while compiling and needs
        // runtime(). The value is passed twice for the last form, which names the parameter twice;
        // the others leave the second one unused.
        std::string link = fmt::format(fmt::runtime(FORMS[Pick(4)]), value, value);
        how = "link " + Short(link);
        return link;
    }

    // A number from 0 to n - 1. For n of 1 or less it is 0 and nothing is drawn, which also keeps
    // an upside-down range away from the distribution.
    int Pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_random); }

private:
    // Lists a node before its children, going down through objects and lists, so the root is
    // always the first entry.
    static void Collect(const nlohmann::json& node, const nlohmann::json::json_pointer& at,
                        std::vector<nlohmann::json::json_pointer>& out) {
        out.push_back(at);
        if (node.is_object())
            for (const auto& [key, value] : node.items())
                Collect(value, at / key, out);
        else if (node.is_array())
            for (size_t i = 0; i < node.size(); ++i)
                Collect(node[i], at / i, out);
    }

    // Draws until the type differs, which must happen because the choices cover several types. The
    // library tells signed, unsigned and floating numbers apart: a parsed 12 is unsigned, so 7 or
    // -3.5 counts as another type and a number may turn into a different number.
    nlohmann::json WrongType(const nlohmann::json& node) {
        const nlohmann::json CHOICES[] = {nullptr,
                                          true,
                                          "text",
                                          7,
                                          -3.5,
                                          nlohmann::json::array(),
                                          nlohmann::json::object(),
                                          nlohmann::json::array({1, "2", nullptr})};
        for (;;) {
            const nlohmann::json& pick = CHOICES[Pick(static_cast<int>(std::size(CHOICES)))];
            if (pick.type() != node.type()) return pick;
        }
    }

    // The two large doubles are close to the end of the range but still finite, since JSON cannot
    // write infinity and the library would dump it as null.
    nlohmann::json ExtremeNumber() {
        switch (Pick(9)) {
        case 0:
            return std::numeric_limits<int32_t>::max();
        case 1:
            return std::numeric_limits<int32_t>::min();
        case 2:
            return std::numeric_limits<int64_t>::max();
        case 3:
            return std::numeric_limits<int64_t>::min();
        case 4:
            return std::numeric_limits<uint64_t>::max();
        case 5:
            return 1e308;
        case 6:
            return -1e308;
        case 7:
            return -1;
        default:
            return 0;
        }
    }

    nlohmann::json StrangeText() {
        switch (Pick(6)) {
        case 0:
            return "no.such.item";
        case 1:
            return "";
        case 2:
            return std::string(20000, 'x');
        case 3:
            return "../../etc/passwd";
        case 4:
            return "hat.cap\n'; DROP TABLE settings; --";
        default:
            return "\u00e9\u6f22\u5b57\U0001F600";
        }
    }

    // Runs from an empty value through broken percent escapes, an encoded zero byte and a very
    // long value to one with separators of its own, which splits into further parameters and a
    // fragment.
    std::string LinkText() {
        switch (Pick(7)) {
        case 0:
            return "";
        case 1:
            return "%";
        case 2:
            return "%zz%00%ff";
        case 3:
            return std::string(5000, 'a');
        case 4:
            return "no-such-event";
        case 5:
            return "summer#%23&=&&==";
        default:
            return "%E6%BC%A2%F0%9F%98%80";
        }
    }

    // Invalid UTF-8 is replaced, as dump would otherwise throw while a failure is being described.
    // Beyond 60 bytes the text keeps 57 and gets three dots, so a 20000-letter string does not
    // flood the message.
    static std::string Short(const nlohmann::json& value) {
        std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return text.size() > 60 ? text.substr(0, 57) + "..." : text;
    }

    std::mt19937 m_random;
};

} // namespace PlayTest
