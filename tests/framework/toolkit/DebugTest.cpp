/*
 * Checks the text of the debug history, the clock offset built up by the debug options and the
 * wording of logged warnings.
 */
#include "framework/toolkit/DebugHistory.h"
#include "framework/toolkit/DebugLog.h"
#include "framework/toolkit/DebugOptionsTarn.h"

#include "framework/LogCapture.h"

#include <gtest/gtest.h>

using namespace Tarn;

TEST(DebugHistories, ARingKeepsTheNewestInSlotOrder) {
    DebugHistory history(3);
    Engine::DateTime at = *Engine::DateTime::FromParts(2027, 3, 1, 9, 5, 7, 0, Engine::DateTimeKind::Local);
    for (const char* line : {"a", "b", "c", "d"})
        history.AddHistoryLog(line, at);
    // With three slots, the fourth line wraps round and overwrites "a" in slot 0. The text follows
    // slots, not age, hence d, b, c.
    EXPECT_EQ(history.GetHistory()[0].log, "d");
    EXPECT_EQ(history.GetFormattedHistory("Log"), "Log:\n\t09:05:07\t\td\n\t09:05:07\t\tb\n\t09:05:07\t\tc\n");
    DebugHistory sparse(4);
    sparse.AddHistoryLog("only", at + Engine::TimeSpan::FromMilliseconds(250));
    // Unused slots print nothing, and a fraction of a second shows only when it is not zero.
    EXPECT_EQ(sparse.GetFormattedHistory("T"), "T:\n\t09:05:07.2500000\t\tonly\n");
}

TEST(DebugOptions, TimeShiftsAndMissingEntities) {
    DebugOptionsTarn options;
    options.m_time.AddOneDay();
    options.m_time.AddOneDay();
    options.m_time.AddOneHour();
    // Two days and one hour: 2 * 86400 + 3600 = 176400.
    EXPECT_EQ(options.m_time.GetClockTimeOffsetSeconds(), 176400.f);
    EXPECT_FALSE(options.m_core.PreventSave());
    LogCapture log;
    DebugLog::LogMissingEntity("crate");
    DebugLog::LogMissingReference("Level", "grass");
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"crate does not exist", "Null reference in Level for grass"}));
}
