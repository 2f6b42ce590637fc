#pragma once
/// The callback kinds of the feature bus.

#include "framework/core/BoundCallback.h"
#include "framework/core/GameFeatureArgs.h"

#include <memory>
#include <string>

namespace Tarn {

/// A bus subscriber: (event name, sender, arguments).
using GameFeatureEventCallback =
    BoundCallback<void(const std::string& eventType, const void* sender, const GameFeatureArgs& args)>;

/// An immediate-notify provider: answers a late subscriber at once. Its target is the sender of what
/// it provides.
using QueryOnListenStartArgs = BoundCallback<std::unique_ptr<GameFeatureArgs>()>;

} // namespace Tarn
