#pragma once
/// One currency wallet: the balance last taken from outside the device (a cloud restore), the changes
/// made here since, and changes handed over for confirmation. Its balance is their sum, never below 0.

#include "engine/records/Record.h"

#include <string>

namespace Tarn {
class GameSave;
}

namespace Game {

class ServerCurrency : public Engine::Record {
public:
    /// The wallet stored under `code`, or a new one holding `initialAmount`.
    static ServerCurrency Load(Tarn::GameSave* save, const std::string& code, int initialAmount);

    int Balance() const;
    void ModifyBalance(int delta) { localBal += delta; }
    /// The wallet becomes exactly this amount with no local changes (a cloud restore).
    void OnInitialSync(int serverBalance);
    void Save(Tarn::GameSave* save);
    void SetInitialAmount(int amount) { serverBal = amount; }
    /// Changes made here that were not handed over yet.
    bool HasUnsynced() const { return localBal != 0; }
    int GetUnsynced() const { return localBal; }
    /// Hands the local changes over for confirmation: they move into the pending part; answers how much moved.
    int OnBalanceSyncRequest();
    /// Adds `source` to `target` and empties `source`.
    static void TransferBalance(int32_t& source, int32_t& target);
    const std::string& Code() const { return m_code; }

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("serverBal", serverBal);
        v.Field("localBal", localBal);
        v.Field("syncBal", syncBal);
    }

    int32_t serverBal = 0;
    int32_t localBal = 0;
    int32_t syncBal = 0;

private:
    std::string m_code;
};

} // namespace Game
