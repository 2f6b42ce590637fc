#include "engine/base/Threads.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace Engine {

void MarkBackgroundThread() {
#if defined(__linux__)
    // A batch thread never preempts the thread that woke it: the frame that hands it work keeps running.
    sched_param param{};
    param.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
}

} // namespace Engine
