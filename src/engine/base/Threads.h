#pragma once
/// Threads that work beside the frame.

namespace Engine {

/// Marks the calling thread as background work: woken, it waits for a free core rather than taking the one that
/// runs the frame, and otherwise gets its fair share of the processor. Where the system cannot, nothing changes.
void MarkBackgroundThread();

} // namespace Engine
