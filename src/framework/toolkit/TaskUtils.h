#pragma once
/// Waits on a condition with a time-out, as routines. The condition is tested on the main thread, at
/// once and then every `frequency` milliseconds of real time, and the polling stops at the time-out
/// (which fails the wait with a message).
///
///     auto outcome = std::make_shared<TaskUtils::Outcome>();
///     co_await TaskUtils::WaitUntil([this] { return HasToken(); }, 25, 5000, "GetAuthTokenInfo", outcome);
///     if (outcome->Failed()) Logging::LogError(outcome->error);

#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace Tarn {

class TaskUtils {
public:
    struct Outcome {
        bool finished = false;
        std::string error; // set when the wait timed out
        bool Failed() const { return !error.empty(); }
    };

    static constexpr const char* TIMEOUT_MESSAGE = "The operation has timed out. ";

    /// Ends when the condition is false.
    static Engine::Routine WaitWhile(std::function<bool()> condition, int frequency, int timeout,
                                     std::shared_ptr<Outcome> outcome);
    /// Ends when the condition is true; a time-out fails with TIMEOUT_MESSAGE + taskName.
    static Engine::Routine WaitUntil(std::function<bool()> condition, int frequency, int timeout, std::string taskName,
                                     std::shared_ptr<Outcome> outcome);
};

} // namespace Tarn
