#pragma once
/// Deep links: received links wait in a queue (oldest first, no duplicates) until the game processes
/// them one at a time through its ordered link processors, each of which runs only when the link carries
/// its required parameters in a readable form. A malformed link is logged and dropped; nothing a link
/// holds can throw out of the feature.

#include "framework/core/GameFeature.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class DynamicLinksFeature : public GameFeature {
public:
    using FeatureSlot = DynamicLinksFeature;

    /// A link's query parameters: decoded, names without regard to case, repeats joined with ",".
    class UrlParameters {
    public:
        explicit UrlParameters(std::string_view query);
        std::optional<std::string> GetParameterAsString(const std::string& name) const;
        /// The value as a decimal 32-bit integer, or nothing.
        std::optional<int32_t> GetParameterAsInt(const std::string& name) const;

    private:
        std::vector<std::pair<std::string, std::string>> m_parameters;
    };

    enum class ParameterType { Int32, String };

    class DynamicLinkProcessor {
    public:
        virtual ~DynamicLinkProcessor() = default;
        /// Whether the next processor gets the link too.
        virtual bool Process(const UrlParameters& parameters) = 0;
        virtual std::string Name() const = 0;
        /// The issues that keep this processor from the parameters; none means it may run.
        std::vector<std::string> Validate(const UrlParameters& parameters) const;

    protected:
        void DefineRequiredParameter(std::string name, ParameterType type) {
            m_requiredParameters.emplace_back(std::move(name), type);
        }

    private:
        std::vector<std::pair<std::string, ParameterType>> m_requiredParameters;
    };

    /// "minVersion": answers (build >= minVersion) to its callback, and stops the rest when false.
    class DefaultGameVersionProcessor final : public DynamicLinkProcessor {
    public:
        DefaultGameVersionProcessor(int32_t build, std::function<void(bool)> callback);
        bool Process(const UrlParameters& parameters) override;
        std::string Name() const override { return "DefaultGameVersionProcessor"; }

    private:
        int32_t m_build;
        std::function<void(bool)> m_callback;
    };

    /// "eventId": hands the id to its callback.
    class DefaultEventProcessor final : public DynamicLinkProcessor {
    public:
        explicit DefaultEventProcessor(std::function<void(const std::string&)> callback);
        bool Process(const UrlParameters& parameters) override;
        std::string Name() const override { return "DefaultEventProcessor"; }

    private:
        std::function<void(const std::string&)> m_callback;
    };

    using GameFeature::GameFeature;
    bool LoadSettings() override { return true; }
    /// The binding subscribes to its link service here.
    void Init() override = 0;

    void AddLinkProcessor(std::unique_ptr<DynamicLinkProcessor> processor) {
        m_processors.push_back(std::move(processor));
    }
    void AddDynamicLink(const std::string& link);
    std::optional<std::string> PeekDynamicLinks() const;
    std::optional<std::string> PopDynamicLink();
    /// Handles the oldest queued link, if any.
    void ProcessDynamicLinks();

private:
    std::vector<std::string> m_receivedDynamicLinks;
    std::vector<std::unique_ptr<DynamicLinkProcessor>> m_processors;
};

} // namespace Tarn
