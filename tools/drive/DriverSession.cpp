/*
 * Turns lines of text into handler calls and the results into lines of JSON. Run feeds each line
 * to Handle, which splits it and passes the words to Execute; Execute finds the handler in the
 * command table. A handler that fails or throws a standard exception becomes an error answer, so
 * the loop goes on.
 */
#include "drive/DriverSession.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

namespace Drive {

void DriverSession::AddCommand(const std::string& name, std::string usage, Handler handler) {
    m_commands[name] = {std::move(usage), std::move(handler)};
}

// `any` marks that a word has begun, even an empty one: `say ""` gives two words, the second
// empty.
Args DriverSession::Split(const std::string& line) {
    Args words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

// The whole text must be a finite number: "1.5s" fails because parsing stops before the end, "inf"
// because of isfinite.
bool DriverSession::ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool DriverSession::Execute(const Args& words, Json& answer, std::string& error) {
    auto it = words.empty() ? m_commands.end() : m_commands.find(words[0]);
    if (it == m_commands.end()) {
        error = "unknown command '" + (words.empty() ? std::string() : words[0]) + "'";
        return false;
    }
    Args args(words.begin() + 1, words.end());
    bool ok = false;
    try {
        ok = it->second.handler(args, answer, error);
    } catch (const std::exception& e) {
        error = std::string("command failed: ") + e.what();
        ok = false;
    }
    // A handler may return false without a message to get its usage shown.
    if (!ok && error.empty()) error = "usage: " + it->second.usage;
    return ok;
}

std::string DriverSession::Handle(const std::string& line) {
    Args words = Split(line);
    if (words.empty() || words[0].starts_with('#')) return {};
    Json answer = Json::object();
    std::string error;
    const bool ok = Execute(words, answer, error);
    Json out = Json::object();
    out["ok"] = ok;
    if (ok) {
        for (auto f = answer.begin(); f != answer.end(); ++f)
            out[f.key()] = f.value();
    } else {
        out["error"] = error;
    }
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void DriverSession::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!m_stopped && std::getline(in, line)) {
        std::string answer = Handle(line);
        if (answer.empty()) continue;
        out << answer << '\n';
        // Without the flush, a program waiting on a pipe might not see its answer.
        out.flush();
    }
}

} // namespace Drive
