// A payment out of the key-value store that a kill interrupted is settled at the next start: the
// "payment pending" record against what the player file shows.
#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "core/StorePayment.h"
#include "platform/KeyValueStore.h"

namespace {

std::string Record(const std::string& beforeDollar, const std::string& afterDollar,
                   const std::string& afterLevel, const std::string& afterExp) {
    return nlohmann::json{
        {"before", {{"level", "7"}, {"currentExp", "40"}, {"dollar", beforeDollar}}},
        {"after", {{"level", afterLevel}, {"currentExp", afterExp}, {"dollar", afterDollar}}}}
        .dump();
}

TEST(PendingPayment, IsAppliedOnceWhenThePlayerFileMissesItAndDroppedOtherwise) {
    struct Case {
        const char* what;
        double fileDollar, fileExp;  // what Player.xml holds (at level 7)
        std::string record;
        double dollar;  // after the start
        float level;
        double exp;
    } cases[] = {
        {"killed before the player file was written", 12300, 40, Record("12300", "12390", "7", "130"), 12390,
         7, 130},
        {"a payment that levelled up", 12300, 40, Record("12300", "12390", "8", "0"), 12390, 8, 0},
        {"killed after the player file, before the record went", 12390, 130,
         Record("12300", "12390", "7", "130"), 12390, 7, 130},
        {"the player file has moved on since", 20000, 40, Record("12300", "12390", "7", "130"), 20000, 7, 40},
        {"a record that does not read", 12300, 40, "{\"before\": 3", 12300, 7, 40},
        {"a record with a balance that is no number", 12300, 40, Record("12300", "lots", "7", "130"), 12300,
         7, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        ASSERT_TRUE(WritePlayerData({PlayerData(7, c.fileExp, c.fileDollar, 4, 25)}, dir / "Player.xml").ok);
        {
            KeyValueStore kv;
            ASSERT_TRUE(kv.Open(dir.path()).ok);
            kv.SetString(kPendingPaymentKey, c.record);
        }
        {
            TestGame game(dir.path());
            ASSERT_TRUE(game.Start());
            PlayerManager& p = TestGame::Player();
            EXPECT_EQ(p.dollar, c.dollar);
            EXPECT_EQ(p.level, c.level);
            EXPECT_EQ(p.currentExp, c.exp);
            EXPECT_EQ(p.gold, 4);
            EXPECT_EQ(p.nextExp, ExperienceFor(c.level));
        }
        // Written back, and settled once: a second start finds no record and the same balances.
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(dir.path()).ok);
        EXPECT_FALSE(kv.HasKey(kPendingPaymentKey));
        auto saved = ReadPlayerData(dir / "Player.xml");
        ASSERT_TRUE(saved.ok());
        EXPECT_EQ(saved.records.at(0).dollar, c.dollar);
        EXPECT_EQ(saved.records.at(0).level, c.level);
    }
}

}  // namespace
