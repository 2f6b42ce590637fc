/*
 * WaitWhile is WaitUntil with the condition turned round, so both share one polling loop, which
 * reports through the outcome when one is given.
 */
#include "framework/toolkit/TaskUtils.h"

namespace Tarn {

Engine::Routine TaskUtils::WaitUntil(std::function<bool()> condition, int frequency, int timeout, std::string taskName,
                                     std::shared_ptr<Outcome> outcome) {
    int waited = 0;
    while (!condition()) {
        if (waited >= timeout) {
            if (outcome) outcome->error = TIMEOUT_MESSAGE + taskName;
            co_return;
        }
        co_await Engine::WaitRealSeconds(frequency / 1000.0);
        // Counts the requested waits, not measured time: 25 and 5000 allow 200 waits. The step of
        // 1 lets a frequency of 0 still reach the time-out.
        waited += frequency > 0 ? frequency : 1;
    }
    if (outcome) outcome->finished = true;
}

Engine::Routine TaskUtils::WaitWhile(std::function<bool()> condition, int frequency, int timeout,
                                     std::shared_ptr<Outcome> outcome) {
    co_await WaitUntil([condition = std::move(condition)] { return !condition(); }, frequency, timeout, "", outcome);
}

} // namespace Tarn
