// Rewarded adverts through the two local providers: the advert kept loaded, the fallback video,
// both unready, failing loads and showings, closing early, the reward table, a reward paid once, and
// rewards whose receiver is gone.
#include "AdsTestKit.h"

namespace {
using adverts::Mode;

// The lines of the providers, in order, from a captured log.
std::vector<std::string> AdvertLines(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    const std::string prefix = "bakeworks: adverts: ";
    // Searching backwards from position 0 can match only at position 0, so this is a starts-with
    // test. Lines the rest of the game writes to standard error are dropped, which lets the tests
    // compare the whole list exactly, order included.
    for (std::string l; std::getline(in, l);)
        if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
    return out;
}

TEST(AdvertSettings, ParsedOrRefusedWithTheReason) {
    struct Case {
        const char* text;
        bool ok;
        Mode first, second;
        const char* why;  // a word of the refusal
    };
    // For a refused row the two modes are only placeholders: the loop reads them when ok is true
    // and otherwise looks for the last column in the reason. Empty text is valid and means both
    // providers are ready, while a trailing comma counts as an empty, malformed entry.
    const Case cases[] = {
        {"", true, Mode::Ready, Mode::Ready, ""},
        {"first=unready", true, Mode::Unready, Mode::Ready, ""},
        {"second=failing,first=ready", true, Mode::Ready, Mode::Failing, ""},
        {"first=failing,second=unready", true, Mode::Failing, Mode::Unready, ""},
        {"first=slow", false, Mode::Ready, Mode::Ready, "slow"},
        {"third=ready", false, Mode::Ready, Mode::Ready, "third"},
        {"first", false, Mode::Ready, Mode::Ready, "first=MODE"},
        {"first=ready,first=failing", false, Mode::Ready, Mode::Ready, "twice"},
        {"first=ready,", false, Mode::Ready, Mode::Ready, "first=MODE"},
        {"FIRST=READY", false, Mode::Ready, Mode::Ready, "FIRST"},
    };
    for (const Case& c : cases) {
        adverts::Settings s;
        // The starting value differs from the default, so it serves both branches. With "" the
        // parse must turn Failing back into Ready, which shows that success also sets a provider
        // the text doesn't name; with "first=slow" it must still be Failing.
        s.first = Mode::Failing;  // a refusal leaves what was there
        std::string why;
        EXPECT_EQ(adverts::ParseSettings(c.text, s, why), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(s.first, c.first) << c.text;
            EXPECT_EQ(s.second, c.second) << c.text;
        } else {
            EXPECT_EQ(s.first, Mode::Failing) << c.text;
            EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
        }
    }
}

TEST_F(AdsTest, TheLoadedAdvertShowsAndPaysWhenClosedAtItsEndThenANewOneLoads) {
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    // The level decides the payment: the dollar bonus is level times 500, so level 3 makes the
    // 1500 expected below.
    TestGame::Grant(3, 50);
    RewardedAdController& c = *RewardedAdController::instance;
    ASSERT_TRUE(c.rewardedAd && c.rewardedAd->IsLoaded());
    AdsGame::Shell().OnClickOpenAdInfoCanvas(1);  // left open: the reward closes it
    const int requests = c.requests;
    // Capturing starts after the first advert has loaded, so the only "Loaded" line in the list
    // below belongs to the advert requested when this one closes.
    LogCapture log;
    c.OnBtnViewAdClicked(7);
    game.Frame();
    ASSERT_TRUE(AdsGame::CardShown());
    EXPECT_FALSE(AdsGame::Shown(AdsGame::Card().closeBtn)) << "no close button before the end";
    EXPECT_EQ(AdsGame::Card().countdownText->text, "5");
    // Only the difference from this figure matters. Sales go on while the card is up, and
    // BesidesSales takes them out so that the payment can be compared exactly.
    const double before = AdsGame::BesidesSales();
    game.Do("tap DollarBonusBtn");  // the card takes every tap
    EXPECT_EQ(AdsGame::BesidesSales(), before);
    game.Run(2);
    EXPECT_EQ(AdsGame::Card().countdownText->text, "3");
    // This runs the advert's full length on top of the 2 seconds already spent. The overshoot is
    // harmless, because a finished card stays up until its close button is tapped.
    game.WatchToTheEnd();
    EXPECT_FALSE(AdsGame::CardShown());
    EXPECT_EQ(AdsGame::BesidesSales(), before + 1500);
    EXPECT_EQ(TestGame::Info(), "Dollar.");
    EXPECT_FALSE(AdsGame::Shown(AdsGame::Shell().adInfoCanvas));
    EXPECT_EQ(c.requests, requests + 1) << "a fresh advert loads once the last is closed";
    // The request is made at the close, but the advert counts as loaded only after the provider's
    // load time has run.
    game.Run(adverts::kLocalLoadSeconds);
    EXPECT_TRUE(c.rewardedAd->IsLoaded());
    // The order is part of the check: the reward is reported before the close, and the next load
    // finishes after both.
    const std::vector<std::string> want = {"View Ad", "HandleRewardedAdOpening event received",
                                           "HandleRewardedAdRewarded event received for 1 reward",
                                           "HandleRewardedAdClosed event received",
                                           "HandleRewardedAdLoaded event received"};
    EXPECT_EQ(AdvertLines(log.Take()), want);
    EXPECT_EQ(TestGame::Info(), "Dollar.") << "no log line ever reaches the screen";
}

TEST_F(AdsTest, ClosingTheCardEarlyWithTheBackKeyEarnsNothing) {
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    RewardedAdController::instance->OnBtnViewAdClicked(1);
    // The countdown starts at 5, so the card is a tenth of a second short of its end and the
    // reward isn't yet earned.
    game.Run(4.9);
    game.engine.input().BackKey();
    game.Frame();
    EXPECT_FALSE(AdsGame::CardShown());
    EXPECT_FALSE(AdsGame::Bonus().doubleSpeed);
    EXPECT_EQ(TestGame::Info(), "");
}

TEST_F(AdsTest, WithNothingLoadedTheVideoStandsInAndAFreshAdvertStartsLoading) {
    AdsGame game(dir.path(), "en", {Mode::Unready, Mode::Ready});
    ASSERT_TRUE(game.StartPlaying());
    TestGame::Grant(2, 0);
    const double before = AdsGame::BesidesSales();
    LogCapture log;
    const int requests = RewardedAdController::instance->requests;
    RewardedAdController::instance->OnBtnViewAdClicked(7);
    // The replacement is requested within the click itself, before another frame runs, and the
    // reward type is handed to the video in the same call.
    EXPECT_EQ(RewardedAdController::instance->requests, requests + 1);
    EXPECT_EQ(VideoAdController::instance->type, 7);
    game.Frame();
    ASSERT_TRUE(AdsGame::CardShown());
    game.WatchToTheEnd();
    EXPECT_EQ(AdsGame::BesidesSales(), before + 1000);
    EXPECT_TRUE(AdsGame::Bonus().isAdDollar);
    // Gacha box 0 through the fallback with no draw open: the video finishes, the gacha takes the
    // reward and, with no box on offer, gives nothing.
    const size_t items = TestGame::Inv().items.size();
    game.Run(0.1);
    RewardedAdController::instance->OnBtnViewAdClicked(3);
    EXPECT_EQ(VideoAdController::instance->type, 3);
    game.WatchToTheEnd();
    EXPECT_EQ(TestGame::Inv().items.size(), items);
    // Skipping the video with the back key: logged, nothing paid.
    TestGame::CloseInfo();
    RewardedAdController::instance->OnBtnViewAdClicked(1);
    game.Run(1);
    game.engine.input().BackKey();
    game.Frame();
    EXPECT_FALSE(AdsGame::Bonus().doubleSpeed);
    // Three clicks give two lines each. An unready first provider adds no failed-load line of its
    // own, unlike one set to fail.
    const std::vector<std::string> want = {
        "NOT Loaded Interstitial", "The ad was successfully shown.",
        "NOT Loaded Interstitial", "The ad was successfully shown.",
        "NOT Loaded Interstitial", "The ad was skipped before reaching the end.",
    };
    EXPECT_EQ(AdvertLines(log.Take()), want);
}

TEST_F(AdsTest, BothUnreadyTellThePlayerAndSpendNothing) {
    AdsGame game(dir.path(), "kr", {Mode::Unready, Mode::Unready});
    ASSERT_TRUE(game.StartPlaying());
    LogCapture log;
    AdsGame::Shell().OnClickOpenAdInfoCanvas(0);
    game.Do("tap AdInfoAdBtn");
    EXPECT_EQ(TestGame::Info(), "광고 연결에 실패했습니다.");
    EXPECT_FALSE(AdsGame::CardShown());
    EXPECT_FALSE(AdsGame::Bonus().doubleCrt);
    // The panel closes only when a bonus is granted, so after a failure the player can still try
    // again or pay with gold.
    EXPECT_TRUE(AdsGame::Shown(AdsGame::Shell().adInfoCanvas));
    const std::vector<std::string> want = {"NOT Loaded Interstitial", "AD FAIL"};
    EXPECT_EQ(AdvertLines(log.Take()), want);
}

TEST_F(AdsTest, FailingLoadsAreLoggedWithTheirMessageAndFailingVideosAsErrors) {
    AdsGame game(dir.path(), "en", {Mode::Failing, Mode::Failing});
    // Capturing has to begin before StartPlaying here, because the first load fails during it and
    // its message is the first line expected.
    LogCapture log;
    ASSERT_TRUE(game.StartPlaying());
    AdsGame::Shell().OnClickOpenAdInfoCanvas(0);
    game.Do("tap AdInfoAdBtn");
    // The tap finds nothing loaded and also asks for a new advert. This wait lets that second load
    // fail too, which gives the fourth line of the list.
    game.Run(adverts::kLocalLoadSeconds + 0.1);
    EXPECT_FALSE(AdsGame::CardShown());
    EXPECT_FALSE(AdsGame::Bonus().doubleCrt);
    EXPECT_EQ(TestGame::Info(), "Ad failed to load") << "the tap is answered";
    EXPECT_TRUE(AdsGame::Shown(AdsGame::Shell().adInfoCanvas));
    const std::string text = log.Take();
    const std::vector<std::string> lines = AdvertLines(text);
    const std::string failedLoad =
        "HandleRewardedAdFailedToLoad event received with message: No fill: local adverts are set to fail "
        "(first=failing).";
    const std::vector<std::string> want = {failedLoad, "NOT Loaded Interstitial",
                                           "error: The ad failed to be shown.", failedLoad};
    EXPECT_EQ(lines, want);
}

TEST_F(AdsTest, ARewardIsPaidOnceWhateverIsTappedAndUnknownTypesPayNothing) {
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    RewardedAdController& c = *RewardedAdController::instance;
    c.OnBtnViewAdClicked(2);
    game.Run(adverts::kLocalAdvertSeconds + 0.05);
    // Read after the advert has run and just before the closing, so saves made while it played
    // don't count towards the one expected.
    int saves = SlotManager::instance->saveCount;
    AdsGame::Card().Close();
    AdsGame::Card().Close();  // the second press finds nothing to close
    game.engine.input().BackKey();
    game.Frame();
    EXPECT_EQ(SlotManager::instance->saveCount, saves + 1) << "repaired and saved once";
    TestGame::CloseInfo();

    // Reward type 9: the advert shows, nothing is granted.
    game.Run(adverts::kLocalLoadSeconds);
    const double dollars = AdsGame::BesidesSales();
    c.OnBtnViewAdClicked(9);
    ASSERT_TRUE(AdsGame::CardShown());
    saves = SlotManager::instance->saveCount;
    game.WatchToTheEnd();
    EXPECT_EQ(TestGame::Info(), "");
    EXPECT_EQ(AdsGame::BesidesSales(), dollars);
    EXPECT_FALSE(AdsGame::Bonus().doubleSpeed || AdsGame::Bonus().doubleCrt || AdsGame::Bonus().isAdDollar);
}

// A provider that reports the reward of one showing more than once is paid for it once.
TEST_F(AdsTest, ARewardReportedTwiceForOneShowingPaysOnce) {
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    RewardedAdController& c = *RewardedAdController::instance;
    c.OnBtnViewAdClicked(2);  // repair of every machine: each payment saves the board
    ASSERT_TRUE(AdsGame::CardShown());
    game.Run(adverts::kLocalAdvertSeconds + 0.05);
    // Repair suits this test because it saves the board even when no machine is damaged, so a
    // second payment would show up as a second save.
    const int saves = SlotManager::instance->saveCount;
    adverts::RewardedAd& ad = *c.rewardedAd;
    // The callback is called directly, as a provider would call it. With the card's own report at
    // the close that makes three reports for one showing, and one payment must come of them.
    for (int i = 0; i < 2; ++i) ad.onUserEarnedReward(ad, adverts::Reward{1, "reward"});
    game.Do("tap AdvertCloseBtn");  // and the card's own report at its close
    EXPECT_EQ(SlotManager::instance->saveCount, saves + 1);
    EXPECT_EQ(TestGame::Told(), std::vector<std::string>{"All machine repairs completed."});
}

TEST_F(AdsTest, ARewardWhoseReceiverIsGoneIsNotPaid) {
    AdsGame game(dir.path());
    ASSERT_TRUE(game.StartPlaying());
    // At level 4 a wrongly paid reward would add 2000 dollars, which the comparison at the end
    // would show.
    TestGame::Grant(4, 10);
    RewardedAdController::instance->OnBtnViewAdClicked(7);
    ASSERT_TRUE(AdsGame::CardShown());
    // The play scene is built again under the card, which lives across scenes.
    game.engine.LoadScene("InGame");
    game.Frame();
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(AdsGame::CardShown());
    // Measured only once the new scene is up, since BesidesSales counts the sales from the
    // building of the current play scene.
    const double dollars = AdsGame::BesidesSales();
    game.WatchToTheEnd();
    EXPECT_FALSE(AdsGame::Bonus().isAdDollar) << "the new scene's bonuses were not asked for";
    EXPECT_EQ(AdsGame::BesidesSales(), dollars);
}

// The triple offline revenue: paid by the advert while the offer is open, once.
TEST_F(AdsTest, TheOfflineOfferTripledByAnAdvertIsPaidOnce) {
    {
        // The inner scope ends the first game before the second is built on the same folder. The
        // managers are reached through static instance pointers, so two live games would share
        // them, and the saved player is what carries over.
        AdsGame first(dir.path());
        ASSERT_TRUE(first.StartPlaying());
        TestGame::Grant(8, 0);
        TestGame::Player().Save();
        first.engine.Quit();
    }
    AdsGame game(dir.path());
    // The clock must move before StartPlaying, because the offer for the time away is already open
    // once the start is over. The cast to a reference throws if the engine's clock isn't the
    // manual one.
    dynamic_cast<ManualClock&>(game.engine.clock()).Advance(1000);
    ASSERT_TRUE(game.StartPlaying());
    GameManager& g = AdsGame::Shell();
    ASSERT_TRUE(g.offerOpen);
    EXPECT_EQ(g.revenueText->text, "1,000");
    EXPECT_EQ(g.adRevenueText->text, "3,000");
    // Taken while the offer is still open and unpaid, so both later comparisons are against the
    // same starting point.
    const double before = AdsGame::BesidesSales();
    game.Do("tap AdRevenueBtn");
    ASSERT_TRUE(AdsGame::CardShown());
    game.WatchToTheEnd();
    EXPECT_EQ(AdsGame::BesidesSales(), before + 3000);
    EXPECT_FALSE(AdsGame::Shown(g.offlineRevenueUi));
    // A late reward of the same type, or the collect button, pays nothing more.
    game.Run(adverts::kLocalLoadSeconds);
    // Type 6 is the tripled offer, closed by now. The advert still plays to its end, but its
    // reward finds nothing left to pay.
    RewardedAdController::instance->OnBtnViewAdClicked(6);
    game.WatchToTheEnd();
    // Called directly because the offer's panel is hidden. The total must stay at 3000 above the
    // start: neither another 3000 from the second advert nor the plain 1000 may be added.
    g.OnClickRevenue();
    EXPECT_EQ(AdsGame::BesidesSales(), before + 3000);
}

}  // namespace
