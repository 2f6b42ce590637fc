/*
 * Queues links and runs the oldest through the processors in the order they were added.
 * ProcessDynamicLinks takes one link off the queue, parses what follows its "?" and lets each
 * processor validate the parameters before it acts on them. A processor that fails validation is
 * passed over, while one that returns false from Process ends the run for that link.
 */
#include "features/deeplinks/DynamicLinksFeature.h"

#include "engine/base/UrlQuery.h"
#include "framework/core/Logging.h"

#include <algorithm>
#include <charconv>
#include <exception>

namespace Tarn {

DynamicLinksFeature::UrlParameters::UrlParameters(std::string_view query)
    : m_parameters(Engine::UrlQuery::Parse(query).Entries()) {}

// The first match wins. The size test comes first because std::equal reads as many characters from
// name as the key has. The casts are needed because std::tolower is undefined for negative char
// values.
std::optional<std::string> DynamicLinksFeature::UrlParameters::GetParameterAsString(const std::string& name) const {
    for (const auto& [key, value] : m_parameters)
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return value;
    return std::nullopt;
}

std::optional<int32_t> DynamicLinksFeature::UrlParameters::GetParameterAsInt(const std::string& name) const {
    std::optional<std::string> text = GetParameterAsString(name);
    if (!text || text->empty()) return std::nullopt;
    // std::from_chars doesn't accept a leading plus, so it is stepped over: "+5" reads as 5.
    const char* begin = text->data() + (text->front() == '+' ? 1 : 0);
    int32_t value = 0;
    auto [end, error] = std::from_chars(begin, text->data() + text->size(), value);
    // The whole text must be used up: "12a" stops early and "3000000000" overflows, and both give
    // nothing.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// Gathers the issues of all the required parameters, so one log entry shows them together. An
// empty value counts as present for String but fails for Int32.
std::vector<std::string> DynamicLinksFeature::DynamicLinkProcessor::Validate(const UrlParameters& parameters) const {
    std::vector<std::string> issues;
    for (const auto& [name, type] : m_requiredParameters) {
        std::optional<std::string> value = parameters.GetParameterAsString(name);
        if (!value)
            issues.push_back("Missing required " + name + " param");
        else if (type == ParameterType::Int32 && !parameters.GetParameterAsInt(name))
            issues.push_back("Value " + *value + " provided for " + name + " is invalid for the type Int32");
    }
    return issues;
}

DynamicLinksFeature::DefaultGameVersionProcessor::DefaultGameVersionProcessor(int32_t build,
                                                                              std::function<void(bool)> callback)
    : m_build(build), m_callback(std::move(callback)) {
    DefineRequiredParameter("minVersion", ParameterType::Int32);
}

bool DynamicLinksFeature::DefaultGameVersionProcessor::Process(const UrlParameters& parameters) {
    // Build 120 with minVersion=130 gives false: the callback hears it and later processors don't
    // see the link. After Validate the parameter is readable, so the 0 isn't used.
    bool recentEnough = m_build >= parameters.GetParameterAsInt("minVersion").value_or(0);
    if (m_callback) m_callback(recentEnough);
    return recentEnough;
}

DynamicLinksFeature::DefaultEventProcessor::DefaultEventProcessor(std::function<void(const std::string&)> callback)
    : m_callback(std::move(callback)) {
    DefineRequiredParameter("eventId", ParameterType::String);
}

bool DynamicLinksFeature::DefaultEventProcessor::Process(const UrlParameters& parameters) {
    if (m_callback) m_callback(parameters.GetParameterAsString("eventId").value_or(""));
    return true;
}

void DynamicLinksFeature::AddDynamicLink(const std::string& link) {
    // Compares with waiting links alone; once a link has been popped, the same one can be queued
    // again.
    if (std::find(m_receivedDynamicLinks.begin(), m_receivedDynamicLinks.end(), link) == m_receivedDynamicLinks.end())
        m_receivedDynamicLinks.push_back(link);
}

std::optional<std::string> DynamicLinksFeature::PeekDynamicLinks() const {
    if (m_receivedDynamicLinks.empty()) return std::nullopt;
    return m_receivedDynamicLinks.front();
}

std::optional<std::string> DynamicLinksFeature::PopDynamicLink() {
    std::optional<std::string> oldest = PeekDynamicLinks();
    if (oldest) m_receivedDynamicLinks.erase(m_receivedDynamicLinks.begin());
    return oldest;
}

void DynamicLinksFeature::ProcessDynamicLinks() {
    // The link leaves the queue before any work, so one that is malformed or throws isn't tried
    // again on the next call.
    std::optional<std::string> link = PopDynamicLink();
    if (!link) return;
    try {
        // One more than the number of question marks: "a?b" gives 2 and passes, "a" gives 1 and
        // "a?b?c" gives 3.
        size_t pieces = 1 + static_cast<size_t>(std::count(link->begin(), link->end(), '?'));
        if (pieces == 1) {
            Logging::LogError("DynamicLinksFeature: No parameters found in link: " + *link);
            return;
        }
        if (pieces > 2) {
            Logging::LogError("DynamicLinksFeature: Malformed parameter query in link: " + *link);
            return;
        }
        UrlParameters parameters(std::string_view(*link).substr(link->find('?') + 1));
        for (const auto& processor : m_processors) {
            std::vector<std::string> issues = processor->Validate(parameters);
            if (!issues.empty()) {
                std::string message = "DynamicLinksFeature: Failed to validate link parameters for proccessor " +
                                      processor->Name() + "\n";
                for (const std::string& issue : issues)
                    message += "\t" + issue + "\n";
                Logging::LogError(message);
                // The other processors may need different parameters, so they still get their
                // turn.
                continue;
            }
            if (!processor->Process(parameters)) break;
        }
    } catch (const std::exception& e) {
        Logging::LogError(
            std::string("DynamicLinksFeature: ERROR - Something catastrophic has happened, hopefully game is ok. "
                        "Error = ") +
            e.what());
    }
}

} // namespace Tarn
