// The advert bonuses as the player meets them: started, running with their icons and countdowns,
// refused while busy, ended with their messages; the dollar bonus and its cooldown; repair of every
// machine; and the 5 gold alternative of the advert-information panel.
#include "AdsTestKit.h"
#include "core/Bonuses.h"
#include "core/Links.h"

namespace {

// Texts above 60 are shown in whole minutes and the rest in whole seconds, both cut down and not
// rounded.
TEST(CountText, OneFixedFormWrittenAndRead) {
    // A manager made on its own is enough, since turning a count into text needs neither a scene
    // nor an engine.
    ADBonusManager m;
    struct Case {
        const char* count;
        const char* want;
    };
    // Exactly 60 still counts as seconds, while 60.5 is already 1M; 299.9 is 4M because 4.998
    // minutes are cut to 4. Text that is no plain finite number, such as a decimal comma, a
    // leading blank or 1e400, gives a bare 0 without a unit.
    const Case cases[] = {
        {"0", "0"},      {"299.9", "4M"}, {"299.98", "4M"}, {"75", "1M"},   {"60", "60S"},   {"60.5", "1M"},
        {"59.5", "59S"}, {"0.4", "0S"},   {"-0.01", "0S"},  {"1e3", "16M"}, {"299,98", "0"}, {"", "0"},
        {"abc", "0"},    {"inf", "0"},    {"nan", "0"},     {" 5", "0"},    {"1e400", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(m.SetCountText(c.count), c.want) << c.count;
    // What the routines write reads back to the same float, whatever the locale.
    for (float t : {299.98f, 75.f, 60.f, 0.02f, 1e-7f, 123456.7f}) {
        // The values are chosen to lose something in a careless format: 1e-7 vanishes with six
        // decimals, and 123456.7 needs more than six significant digits.
        const std::string text = CountText(t);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(std::stof(text), t) << text;
    }
}

// Double speed and double critical as the player meets them: on at once with an icon and a
// message, a countdown over five minutes while the fill grows, refused while busy with the seconds
// left, over once with a message, and to be had again.
TEST_F(AdsTest, ATimedBonusRunsFiveMinutesRefusesWhileBusyAndEndsWithItsMessage) {
    using B = ADBonusManager;
    struct Case {
        const char* what;
        const char* lang;
        void (B::*press)();
        bool B::*on;
        GameObject* B::*icon;
        Label* B::*count;
        Image* B::*fill;
        float B::*left;
        const char* started;
        const char* busy;  // 100.4 s in
        const char* ended;
    } cases[] = {
        {"double speed", "en", &B::DoubleSpeedBtn, &B::doubleSpeed, &B::spdBuffIcon, &B::spdCntText,
         &B::spdImg, &B::spdTime, "All Speed Increase.", "Available after 200 second", "End of Ad Effect."},
        {"double critical", "kr", &B::DoubleCrtBtn, &B::doubleCrt, &B::crtBuffIcon, &B::crtCntText,
         &B::crtImg, &B::crtTime, "크리티컬 효과가 발동됩니다.", "200초 후에 사용이 가능합니다.",
         "광고 버프로 인한 크리티컬 효과가 사라졌습니다.\n 다시 효과를 적용하세요."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        AdsGame game(folder.path(), c.lang);
        ASSERT_TRUE(game.StartPlaying());
        B& b = AdsGame::Bonus();
        Label* count = b.*c.count;
        EXPECT_FALSE(AdsGame::Shown(b.*c.icon));
        EXPECT_FALSE(AdsGame::Shown(count->gameObject));

        (b.*c.press)();
        EXPECT_TRUE(b.*c.on) << "true when the call returns";
        EXPECT_EQ(TestGame::Info(), c.started);
        EXPECT_TRUE(AdsGame::Shown(b.*c.icon));
        EXPECT_TRUE(AdsGame::Shown(count->gameObject));
        TestGame::CloseInfo();
        game.Frame();
        EXPECT_EQ(count->text, "4M") << "from the first frame";
        game.Run(100.4);
        (b.*c.press)();
        EXPECT_EQ(TestGame::Info(), c.busy) << b.*c.left;
        TestGame::CloseInfo();

        // The countdown as it runs down, and the fill that grows as the time runs out.
        game.Run(299.98 - 0.02 - 100.4 - 75);  // 75 s left
        EXPECT_NEAR(b.*c.left, 75, 0.01);
        EXPECT_EQ(count->text, "1M");
        EXPECT_NEAR((b.*c.fill)->fillAmount, 0.75f, 1e-3);
        game.Run(15);
        EXPECT_EQ(count->text, "60S");
        game.Run(59.5);
        EXPECT_EQ(count->text, "0S");
        EXPECT_TRUE(b.*c.on);
        EXPECT_EQ(TestGame::Info(), "");

        // 300 s of frames since the bonus began: over, once.
        game.Run(0.5);
        EXPECT_FALSE(b.*c.on);
        EXPECT_EQ(b.*c.left, 300);
        EXPECT_FALSE(AdsGame::Shown(b.*c.icon));
        EXPECT_FALSE(AdsGame::Shown(count->gameObject));
        EXPECT_EQ(TestGame::Info(), c.ended);
        TestGame::CloseInfo();
        game.Run(5);
        EXPECT_EQ(TestGame::Info(), "") << "the end is told once";
        // And it can be had again.
        (b.*c.press)();
        EXPECT_TRUE(b.*c.on);
    }
}

// Level 12 pays 12 x 500 = 6000. The flag isAdDollar then marks a cooldown of 300 s and not a
// running effect, so its end has nothing to announce.
TEST_F(AdsTest, TheDollarBonusPaysLevelTimesFiveHundredThenCoolsDownSilently) {
    AdsGame game(dir.path(), "kr");
    ASSERT_TRUE(game.StartPlaying());
    TestGame::Grant(12, 100);
    ADBonusManager& b = AdsGame::Bonus();
    // Kept to show afterwards that the bonus went straight to the balance and was not counted as
    // earnings.
    const float earned = TestGame::Player().tempDollar;
    b.DollarBtn();
    // No frame has run since the grant, so no sale can have been added and the balance can be
    // compared exactly: 100 + 6000.
    EXPECT_EQ(TestGame::Player().dollar, 6100);
    EXPECT_EQ(TestGame::Ui().dollarText->text, "6,100");
    EXPECT_EQ(TestGame::Info(), "6000달러가 지급되었습니다.");
    EXPECT_TRUE(b.isAdDollar);
    EXPECT_TRUE(AdsGame::Shown(b.dollarIcon));
    // Saved at once, not through the sale path: no pulse, no earnings counted.
    EXPECT_EQ(ReadPlayerData(game.File("Player.xml")).records.at(0).dollar, 6100);
    EXPECT_EQ(TestGame::Player().tempDollar, earned);
    TestGame::CloseInfo();

    game.Run(120);
    // Frames have run by now and the line has been selling, so from here on the sales are left out
    // of the comparison.
    const double before = AdsGame::BesidesSales();
    b.DollarBtn();
    EXPECT_EQ(AdsGame::BesidesSales(), before);
    EXPECT_EQ(TestGame::Info(), "180초 후에 사용이 가능합니다.");
    TestGame::CloseInfo();
    // With the 120 s above this completes the 300 s cooldown, after which the same button pays
    // again.
    game.Run(180);
    EXPECT_FALSE(b.isAdDollar);
    EXPECT_FALSE(AdsGame::Shown(b.dollarIcon));
    EXPECT_EQ(TestGame::Info(), "") << "the cooldown ends without a message";
    b.DollarBtn();
    EXPECT_EQ(AdsGame::BesidesSales(), before + 6000);
}

TEST_F(AdsTest, ARestartKeepsTheDollarBonusCoolingDownByTheWallClock) {
    const struct {
        int64_t away;  // wall-clock seconds between the payment and the restart
        bool cooling;
        float left;
    } cases[] = {
        {0, true, 300},     {100, true, 200},  {280, true, 20}, {300, false, 300},
        {4000, false, 300}, {-600, true, 300},  // the clock was put back: still one cooldown at most
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("away " + std::to_string(c.away));
        TestFolder folder;
        int64_t paidAt = 0;
        {
            AdsGame game(folder.path());
            ASSERT_TRUE(game.StartPlaying());
            TestGame::Grant(4, 0);
            AdsGame::Bonus().DollarBtn();
            paidAt = game.clock->Now();
        }
        AdsGame game(folder.path());
        game.clock->Set(paidAt + c.away);
        ASSERT_TRUE(game.StartPlaying());
        ADBonusManager& b = AdsGame::Bonus();
        EXPECT_EQ(b.isAdDollar, c.cooling);
        EXPECT_EQ(AdsGame::Shown(b.dollarIcon), c.cooling);
        // The start (a few seconds of game time) counts off the saved wait.
        if (c.cooling) {
            EXPECT_LT(b.dollarTime, c.left);
            EXPECT_GT(b.dollarTime, c.left - 6);
        }
        const double before = AdsGame::Player().dollar;
        b.DollarBtn();
        EXPECT_EQ(AdsGame::Player().dollar, c.cooling ? before : before + 2000) << "paid again at once";
    }
}

TEST(DollarCooldownText, WhatASavedEndMeans) {
    const struct {
        const char* ends;
        int64_t now;
        float left;
    } cases[] = {{"1000", 900, 100}, {"1000", 1000, 0}, {"1000", 2000, 0}, {"1000", 0, 300},
                 {"", 0, 0},         {"12x", 0, 0},     {"-5", -100, 95},  {"99999999999999999999", 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SavedDollarCooldown(c.ends, c.now), c.left) << "\"" << c.ends << "\" at " << c.now;
}

// Three placed machines are worn first, then everything is repaired twice. In the second round
// nothing is worn, yet the save and the message must come all the same.
TEST_F(AdsTest, RepairAllRepairsEveryPlacedMachineAndSavesEachTime) {
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    SlotManager& board = *SlotManager::instance;
    for (int n : {0, 3, 4}) TestGame::Rec(TestGame::S(n)->machine)->DecreaseDurability(500);
    for (int round = 0; round < 2; ++round) {
        const int saves = board.saveCount;
        AdsGame::Bonus().AllRepairBtn();
        EXPECT_EQ(board.saveCount, saves + 1) << round;
        EXPECT_EQ(TestGame::Info(), "All machine repairs completed.") << round;
        TestGame::CloseInfo();
        for (Slot* s : board.slots)
            if (s->machine) {
                MachineStatus* m = TestGame::Rec(s->machine);
                EXPECT_EQ(m->currentDurability, m->maxDurability) << s->machine->name;
                // A repaired machine must also stop smoking. Machines without a smoke effect pass
                // this check.
                EXPECT_FALSE(m->smokeParticle && m->smokeParticle->isPlaying()) << s->machine->name;
            }
    }
    const auto saved = ReadSlotData(game.File("Slot.xml")).records;
    // Stops the test before the next line would index past the end of a short file.
    ASSERT_GE(saved.size(), 5u);
    // Slot 3 was one of the worn machines, so a full 500 in the file shows that the save came
    // after the repair and not before it.
    EXPECT_EQ(saved[3].currentDurability, 500);
}

// The 5 gold alternative: the bonus is checked before any gold is taken.
TEST_F(AdsTest, GoldPaysForAnIdleBonusOnlyAndIsKeptWhenTheBonusIsBusy) {
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    PlayerManager& p = TestGame::Player();
    GameManager& g = AdsGame::Shell();
    ADBonusManager& b = AdsGame::Bonus();

    // One short of the price of 5, so the purchase must be refused without touching the bonus or
    // closing the panel.
    p.gold = 4;
    g.OnClickOpenAdInfoCanvas(0);
    EXPECT_EQ(g.infoText->text, "Watch ads or earn a 5 minute critical buff with gold.");
    g.OnClickGoldReward();
    EXPECT_EQ(TestGame::Info(), "You don't have enough gold bars.");
    EXPECT_TRUE(AdsGame::Shown(g.adInfoCanvas)) << "the panel stays";
    EXPECT_FALSE(b.doubleCrt);
    TestGame::CloseInfo();

    p.gold = 5;
    g.OnClickGoldReward();
    EXPECT_EQ(p.gold, 0);
    // Read back from the file: the payment is saved at once, not left for a later save.
    EXPECT_EQ(ReadPlayerData(game.File("Player.xml")).records.at(0).gold, 0);
    EXPECT_TRUE(b.doubleCrt);
    EXPECT_FALSE(AdsGame::Shown(g.adInfoCanvas));
    TestGame::CloseInfo();

    // More than the price, so that only the running bonus can be the reason for the refusal below.
    p.gold = 12;
    game.Run(30);
    g.OnClickOpenAdInfoCanvas(0);
    g.OnClickGoldReward();
    EXPECT_EQ(p.gold, 12) << "no gold for a bonus that runs";
    EXPECT_EQ(TestGame::Info(), "Available after 270 second");
    // Unlike the lack of gold above, a busy bonus closes the panel, although nothing was bought.
    EXPECT_FALSE(AdsGame::Shown(g.adInfoCanvas));
    TestGame::CloseInfo();

    // Speed and repair the same way; any other type does nothing.
    g.OnClickOpenAdInfoCanvas(1);
    EXPECT_EQ(g.infoText->text, "Watch ads or earn a 5 minute speedx2 buff with 5 gold.");
    g.OnClickGoldReward();
    EXPECT_TRUE(b.doubleSpeed);
    EXPECT_EQ(p.gold, 7);
    TestGame::CloseInfo();
    g.OnClickOpenAdInfoCanvas(2);
    g.OnClickGoldReward();
    // 12 - 5 for speed left 7, and 7 - 5 for the repair leaves 2.
    EXPECT_EQ(p.gold, 2);
    EXPECT_EQ(TestGame::Info(), "All machine repairs completed.");
    TestGame::CloseInfo();
    g.OnClickOpenAdInfoCanvas(7);
    EXPECT_EQ(g.infoText->text, "Watch ads or earn a 5 minute repair buff with 5 gold.") << "unchanged";
    // Plenty of gold, so a shortage cannot be what stops the purchase: type 7 has no gold
    // alternative at all.
    p.gold = 100;
    g.OnClickGoldReward();
    EXPECT_EQ(p.gold, 100);
    EXPECT_FALSE(b.isAdDollar);
}

TEST_F(AdsTest, TheHudButtonsOpenThePanelOrTellThatTheBonusRuns) {
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    GameManager& g = AdsGame::Shell();
    game.Do("tap SpeedBonusBtn");
    EXPECT_TRUE(AdsGame::Shown(g.adInfoCanvas));
    EXPECT_EQ(RewardedAdController::instance->adType, 1);
    EXPECT_EQ(g.adInfoTitle->text, "Double Speed");
    game.Do("tap CloseBtn");
    EXPECT_FALSE(AdsGame::Shown(g.adInfoCanvas));
    // Started directly and not through the panel, so that the next tap on the same button meets a
    // running bonus.
    AdsGame::Bonus().DoubleSpeedBtn();
    TestGame::CloseInfo();
    game.Do("tap SpeedBonusBtn");
    EXPECT_FALSE(AdsGame::Shown(g.adInfoCanvas)) << "nothing to offer while it runs";
    // Only the start of the message is compared, because the seconds in it depend on how many
    // frames the taps took.
    EXPECT_EQ(TestGame::Info().rfind("Available after ", 0), 0u);

    // Every button of the bonuses is a comfortable target.
    for (const char* name :
         {"SpeedBonusBtn", "CriticalBonusBtn", "RepairBonusBtn", "DollarBonusBtn", "AdInfoAdBtn",
          "AdInfoGoldBtn", "RevenueBtn", "AdRevenueBtn", "AdvertCloseBtn"}) {
        // The search goes through all the engine's objects, shown or not, because several of these
        // buttons sit on panels that are closed at this point.
        GameObject* o = nullptr;
        for (auto& obj : game.engine.Objects())
            if (obj->name == name) o = obj.get();
        ASSERT_NE(o, nullptr) << name;
        Button* button = o->GetComponent<Button>();
        ASSERT_NE(button, nullptr) << name;
        // Both sides must be at least 88, so a wide but flat button fails as well.
        EXPECT_GE(button->size.x, 88) << name;
        EXPECT_GE(button->size.y, 88) << name;
    }
}

// Every row of the bonus table reaches every place that reads it: a receiver in the play scene, its
// button with its picture on the HUD (pressed by its key), the advert-information panel's title
// and picture for a bonus it offers, and an advert's reward that sets its flag.
TEST(BonusTable, EveryRowIsWiredWhereverItIsRead) {
    TestFolder folder;
    AdsGame game(folder.path(), "en");
    ASSERT_TRUE(game.StartPlaying());
    ADBonusManager& b = AdsGame::Bonus();
    for (const bonuses::Row& row : bonuses::Table()) {
        SCOPED_TRACE("bonus " + std::to_string(row.number));
        const uint64_t receiver = links::AdvertReceiver(row.number);
        EXPECT_NE(receiver, 0u);
        if (!row.button.empty()) {
            GameObject* button = Engine::Get().Find(row.button);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetComponent<Image>()->sprite, row.sprite);
        }
        if (row.goldPrice > 0) {
            game.Do("tap " + row.button);
            GameManager& shell = AdsGame::Shell();
            EXPECT_TRUE(AdsGame::Shown(shell.adInfoCanvas));
            EXPECT_EQ(shell.adInfoTitle->text, row.titleEn);
            EXPECT_EQ(shell.adInfoImg->sprite, row.sprite);
            shell.OnClickCloseAdInfoCanvas();
        }
        if (row.flag.empty()) continue;
        EXPECT_FALSE(b.TellIfBusy(row.number));
        GrantAdvertReward(row.number, receiver);
        EXPECT_TRUE(b.TellIfBusy(row.number)) << "the reward did not set " << row.flag;
        EXPECT_EQ(ADBonusManager::Seconds(row.number), row.seconds);
        TestGame::CloseInfo();
    }
    // A number of no row pays nothing, and says nothing of a receiver.
    EXPECT_EQ(bonuses::Find(99), nullptr);
    EXPECT_EQ(links::AdvertReceiver(99), 0u);
}

}  // namespace
