/*
 * Cuts the query part out of a link, breaks it into entries, and joins the values of a repeated
 * name with commas. Two splitters do the cutting: one keeps empty pieces, so that positions in the
 * link count, and one drops them, so that doubled or trailing separators are skipped.
 */
#include "framework/toolkit/DeepLinkHelper.h"

#include "engine/base/Log.h"

#include <stdexcept>
#include <vector>

namespace Tarn {

namespace {
std::vector<std::string> SplitKeepingEmpty(std::string_view text, char at) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Running up to and including text.size() treats the end as a separator, so "x?" cut at '?'
    // gives "x" and an empty second piece.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    return pieces;
}

std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::string current;
    for (char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            if (!current.empty()) pieces.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) pieces.push_back(current);
    return pieces;
}
} // namespace

std::map<std::string, std::string> DeepLinkHelper::DecodeQueryParameters(std::string_view deeplink, char splitPoint) {
    std::map<std::string, std::string> result;
    if (deeplink.empty()) return result;
    std::vector<std::string> parts = SplitKeepingEmpty(deeplink, splitPoint);
    // Without the split character there is no query part, which is not an error.
    if (parts.size() < 2) return result;
    try {
        std::vector<std::string> order;
        std::map<std::string, std::vector<std::string>> grouped;
        for (const std::string& entry : SplitDroppingEmpty(parts[1], "&;")) {
            std::vector<std::string> pieces = SplitDroppingEmpty(entry, "=");
            // Only an entry made up of '=' alone ends here, as in "a=1&==", and the throw discards
            // the parameters already read too.
            if (pieces.empty()) throw std::invalid_argument("an entry without a name: \"" + entry + "\"");
            std::string value;
            // Puts back the '=' signs lost in the split: "k=a=b" gives "a=b".
            for (size_t i = 1; i < pieces.size(); ++i)
                value += (i > 1 ? "=" : "") + pieces[i];
            if (!grouped.count(pieces[0])) order.push_back(pieces[0]);
            grouped[pieces[0]].push_back(value);
        }
        for (const std::string& key : order) {
            std::string joined;
            for (size_t i = 0; i < grouped[key].size(); ++i)
                joined += (i ? "," : "") + grouped[key][i];
            result[key] = joined;
        }
    } catch (const std::exception& ex) {
        Engine::Log::Error(std::string("Invalid Deeplink ") + ex.what());
        return {};
    }
    return result;
}

} // namespace Tarn
