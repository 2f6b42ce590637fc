/*
 * Asks the current engine runtime to quit from OnStart, or logs an error when there is none.
 */
#include "framework/toolkit/QuitTrigger.h"

#include "engine/runtime/Runtime.h"
#include "framework/core/Logging.h"

namespace Tarn {

void QuitTrigger::OnStart() {
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        runtime->RequestQuit();
    else
        Logging::LogError("QuitTrigger: no running app to end");
}

} // namespace Tarn
