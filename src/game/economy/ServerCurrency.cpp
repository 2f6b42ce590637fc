/*
 * Keeps one wallet's three balance parts as JSON in the game save; changes stay in memory until
 * Save is called.
 */
#include "game/economy/ServerCurrency.h"

#include "engine/records/Json.h"
#include "framework/core/GameSave.h"

#include <algorithm>

namespace Game {

ServerCurrency ServerCurrency::Load(Tarn::GameSave* save, const std::string& code, int initialAmount) {
    ServerCurrency wallet;
    std::string text = save ? save->GetStringValue(code) : std::string();
    if (text.empty() || !Engine::FromJson(text, wallet, Engine::ReadMode::Lenient)) {
        // A failed read may have filled some fields already, so the wallet starts over before it
        // takes the initial amount.
        wallet = ServerCurrency();
        wallet.serverBal = initialAmount;
    }
    // Fields leaves the code out, so it is set on both paths; Save uses it as its key.
    wallet.m_code = code;
    return wallet;
}

int ServerCurrency::Balance() const {
    return std::max(serverBal + localBal + syncBal, 0);
}

void ServerCurrency::OnInitialSync(int serverBalance) {
    serverBal = serverBalance;
    localBal = 0;
    syncBal = 0;
}

int ServerCurrency::OnBalanceSyncRequest() {
    const int moved = localBal;
    TransferBalance(localBal, syncBal);
    return moved;
}

void ServerCurrency::TransferBalance(int32_t& source, int32_t& target) {
    target += source;
    source = 0;
}

void ServerCurrency::Save(Tarn::GameSave* save) {
    if (save) save->SetJsonStringValue(m_code, *this);
}

} // namespace Game
