/*
 * Schedules growing waits between attempts: a base of 10 gives 10, 40, then 90 seconds, up to the
 * ceiling.
 */
#include "framework/toolkit/ExponentialRetry.h"

#include <cmath>

namespace Tarn {

void ExponentialRetry::DoAttempt() {
    ++m_attempts;
    float delay = static_cast<float>(m_baseRetrySecs * std::pow(static_cast<double>(m_attempts), EXPONENT));
    if (delay > m_maxRetrySeconds) delay = m_maxRetrySeconds;
    m_nextAttempt = Now() + delay;
}

} // namespace Tarn
