#pragma once
/// SIGINT and SIGTERM ask the game to quit as closing its window does, so that it saves first.

namespace App {

/// Installs the handlers (without restarting interrupted reads, so a blocked read returns).
void InstallQuitSignals();
bool QuitSignalled();

} // namespace App
