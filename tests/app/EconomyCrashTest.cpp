// The coin balance and the purchases survive the game being killed at any moment. The real
// program plays the arm-wrestling scene headless from a script that buys every fighter sold for
// coins it can afford and then wins a duel; it is killed with SIGKILL at random moments, some of
// them just after a purchase showed, and restarted on the same store. After every kill the store
// must pass SQLite's integrity check and agree with what the game had shown of its balance.
//
// What the trace tells: the balance label changes after an earning is stored and, for a purchase,
// inside its transaction before the commit. So a kill may find the last purchase shown but not
// stored (the coins back and the fighter still locked), or an earning stored but not yet shown;
// anything else (coins lost, coins taken for a fighter still locked, a fighter unlocked for free)
// is a fault.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "menu/EpicSelect.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "rewards/LockItem.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/SceneTestSupport.h"

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* balanceKey = "shopcurrency";
// Enough for several fighters but not all: some purchases are refused, as a player's would be.
constexpr int seededBalance = 30000;

// What the store holds, read as anyone could after the game died: the file alone, read-only.
struct StoreState {
    std::string integrity;  // "ok" when the file passes
    long long balance = 0;
    std::set<std::string> unlocked;  // lock item keys holding 1
};

StoreState ReadStore(const std::filesystem::path& file) {
    StoreState state;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return state;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        if (!state.integrity.empty()) state.integrity += "; ";
        state.integrity += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    if (state.integrity.empty()) state.integrity = std::string("no verdict: ") + sqlite3_errmsg(db);
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const long long value = sqlite3_column_int64(statement, 1);
        if (key == balanceKey) state.balance = value;
        if (key.starts_with("lockitem_") && value == 1) state.unlocked.insert(key);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return state;
}

// The balance label's changes in one run: earnings and charges in the order shown.
struct ShownCoins {
    long long last = 0;
    long long earned = 0;
    std::vector<long long> charges;
    bool endsWithCharge = false;
};

ShownCoins ReadShownCoins(long long startBalance, const std::vector<std::string>& lines,
                          const std::string& balanceLabel) {
    const std::string prefix = "[ui] " + balanceLabel + ": ";
    ShownCoins shown;
    shown.last = startBalance;
    for (const std::string& line : lines) {
        if (!line.starts_with(prefix)) continue;
        const long long value = std::stoll(line.substr(prefix.size()));
        if (value == shown.last) continue;
        if (value > shown.last) {
            shown.earned += value - shown.last;
            shown.endsWithCharge = false;
        } else {
            shown.charges.push_back(shown.last - value);
            shown.endsWithCharge = true;
        }
        shown.last = value;
    }
    return shown;
}

// Empty when the store after a run is one the game could have left; otherwise what is wrong.
std::string Judge(const StoreState& before, const ShownCoins& shown, const StoreState& after,
                  const std::map<std::string, int>& prices, bool endedByItself) {
    if (after.integrity != "ok") return "integrity check: " + after.integrity;
    for (const std::string& key : before.unlocked) {
        if (!after.unlocked.contains(key)) return key + " was unlocked and is locked again";
    }
    long long paid = 0;
    for (const std::string& key : after.unlocked) {
        if (before.unlocked.contains(key)) continue;
        if (const auto price = prices.find(key); price != prices.end()) paid += price->second;
    }
    const long long charged = std::accumulate(shown.charges.begin(), shown.charges.end(), 0LL);
    std::ostringstream facts;
    facts << "balance " << before.balance << " -> " << after.balance << ", shown last " << shown.last
          << ", shown charges " << charged << ", prices of the fighters unlocked " << paid;
    if (after.balance < shown.last) return "coins lost below the balance shown: " + facts.str();
    const bool allStored = after.balance == shown.last && paid == charged;
    if (endedByItself) return allStored ? "" : "a run that ended by itself stored otherwise: " + facts.str();
    const long long lastCharge = shown.endsWithCharge ? shown.charges.back() : 0;
    const bool lastPurchaseLost =
        shown.endsWithCharge && after.balance == shown.last + lastCharge && paid == charged - lastCharge;
    // An earning stored in the instant before its label changed; an amount equal to the last
    // charge with that fighter unlocked is a purchase that kept its coins instead.
    const bool earningUnshown = after.balance > shown.last && paid == charged &&
                                !(shown.endsWithCharge && after.balance == shown.last + lastCharge);
    if (allStored || lastPurchaseLost || earningUnshown) return "";
    return "half a purchase or a lost write: " + facts.str();
}

TEST(EconomyCrashJudgeTest, OnlyStatesTheGameCouldHaveStoredPass) {
    const std::map<std::string, int> prices{{"lockitem_5", 3000}, {"lockitem_6", 4750}};
    const std::set<std::string> open{"lockitem_2"}, bought{"lockitem_2", "lockitem_5"};
    const StoreState start{"ok", 30000, open};
    const std::vector<std::string> buy{"[ui] Coins: 27000"};
    const std::vector<std::string> buyAndEarn{"[ui] Coins: 27000", "[ui] Coins: 27130"};
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        StoreState after;
        bool endedByItself;
        bool passes;
    };
    const Case cases[] = {
        {"purchase stored", buy, {"ok", 27000, bought}, false, true},
        {"purchase shown, killed before its commit", buy, {"ok", 30000, open}, false, true},
        {"earning stored, killed before it showed", buy, {"ok", 27130, bought}, false, true},
        {"earning shown and stored", buyAndEarn, {"ok", 27130, bought}, false, true},
        {"coins taken, fighter still locked", buy, {"ok", 27000, open}, false, false},
        {"fighter unlocked, coins kept", buy, {"ok", 30000, bought}, false, false},
        {"earning shown but lost", buyAndEarn, {"ok", 27000, bought}, false, false},
        {"an unlock lost", {}, {"ok", 30000, {}}, false, false},
        {"a damaged file", {}, {"*** in database main ***", 30000, open}, false, false},
        {"a clean exit before its last commit", buy, {"ok", 30000, open}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownCoins shown = ReadShownCoins(start.balance, c.lines, "Coins");
        EXPECT_EQ(Judge(start, shown, c.after, prices, c.endedByItself).empty(), c.passes);
    }
}

// Taps 0.25 s apart, from the first fighter (the menu opens on the fighter page): at each of the
// fighters the shop overlay, the dialog's BUY and its close (skipped where no shop lock shows), round
// to the first fighter again, PLAY, the duel tapped ten times a second, and PLAY AGAIN.
std::string BuyAndDuelScript(int fighters, int cycles) {
    std::ostringstream script;
    double t = 1.0;
    auto tap = [&](const char* control, double gap = 0.25) {
        script << t << " tap " << control << "\n";
        t += gap;
    };
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (int fighter = 0; fighter < fighters; ++fighter) {
            tap("ShopLockOverlay");
            tap("ShopLockDialogYes");
            tap("ShopLockDialogClose");  // still open after a refused purchase
            tap("NextCharacter");
        }
        tap("StartButton", 4.0);
        for (int push = 0; push < 200; ++push) tap("PushFirstPlayer", 0.1);
        tap("PlayAgainButton", 4.0);
    }
    return script.str();
}

class EconomyCrashTest : public scene_test::SceneTest {
protected:
    // The scene as the child builds it: what each fighter sold for coins costs, under its key.
    void SetUp() override {
        ASSERT_TRUE(world->LoadScene(ArmWrestlingSceneName));
        world->Step(scene_test::frameTime);
        for (const auto& object : world->Objects()) {
            const LockItem* lock = object->GetComponent<LockItem>();
            if (lock && lock->typeLock == TypeOfLock::Shop) prices[lock->Key()] = lock->Price();
        }
        const EpicSelect* menu = EpicSelect::Instance.Get();
        ASSERT_TRUE(menu && menu->menuItems.size() == 2);
        const int fighters = static_cast<int>(menu->menuItems[1].childrenItems.size());
        const RewardedVideoController* rewards = RewardedVideoController::Instance.Get();
        ASSERT_NE(rewards, nullptr);
        ASSERT_NE(rewards->currencyLabel.Get(), nullptr);
        balanceLabel = rewards->currencyLabel->gameObject().name;
        ASSERT_FALSE(prices.empty());
        std::ofstream(folder / "buy.script") << BuyAndDuelScript(fighters, 2);
    }

    GameProcess Start() const {
        return GameProcess(PD_GAME_BINARY, {"--headless", "--scene", ArmWrestlingSceneName, "--script",
                                            (folder / "buy.script").string(), "--trace-ui", "--seconds", "70",
                                            "--seed", "3", "--prefs", store().string()});
    }

    std::filesystem::path store() const { return folder / "prefs.db"; }

    void FreshStore() const {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store().string() + suffix);
        SqlitePreferencesStore::Open(store())->SetInt(balanceKey, seededBalance);
    }

    // Whether a fighter is left that the balance buys.
    bool SomethingToBuy(const StoreState& state) const {
        return std::any_of(prices.begin(), prices.end(), [&](const auto& price) {
            return !state.unlocked.contains(price.first) && price.second <= state.balance;
        });
    }

    TempFolder folder;
    std::map<std::string, int> prices;
    std::string balanceLabel;
};

TEST_F(EconomyCrashTest, KilledAtRandomMomentsTheStoreKeepsEveryShownCoinAndWholePurchases) {
    // A whole run first: it must buy and earn, or the kills below would test nothing, and its
    // length sets the window the kills fall in.
    FreshStore();
    const StoreState seeded = ReadStore(store());
    const auto runStart = Clock::now();
    GameProcess whole = Start();
    ASSERT_TRUE(whole.Running()) << whole.Error();
    whole.Finish(120s);
    const auto runLength = Clock::now() - runStart;
    ASSERT_TRUE(whole.Status() && WIFEXITED(*whole.Status()) && WEXITSTATUS(*whole.Status()) == 0)
        << "the scripted run did not end by itself with status 0";
    const ShownCoins wholeRun = ReadShownCoins(seeded.balance, whole.Lines(), balanceLabel);
    ASSERT_FALSE(wholeRun.charges.empty()) << "the script bought nothing";
    ASSERT_GT(wholeRun.earned, 0) << "the script earned nothing";
    ASSERT_EQ(Judge(seeded, wholeRun, ReadStore(store()), prices, true), "");

    std::mt19937 random(20240611);
    constexpr int maxKills = 200;
    const auto budget = Clock::now() + 25s;
    int kills = 0, killsAfterACharge = 0, killsBeforeACommit = 0;
    FreshStore();
    StoreState before = ReadStore(store());
    while (kills < maxKills && Clock::now() < budget) {
        GameProcess game = Start();
        ASSERT_TRUE(game.Running()) << game.Error();
        if (random() % 2 == 0) {
            // Anywhere in the run, from the store's opening to the last duel.
            const auto delay = std::uniform_int_distribution<Clock::rep>(0, runLength.count())(random);
            game.ReadUntil(Clock::now() + Clock::duration(delay), [](const std::string&) { return false; });
        } else {
            // Around a commit: just after the balance label changed for the n-th time.
            const int nth = std::uniform_int_distribution<int>(1, 8)(random);
            int seen = 0;
            const std::string prefix = "[ui] " + balanceLabel + ": ";
            game.ReadUntil(Clock::now() + 2 * runLength, [&](const std::string& line) {
                return line.starts_with(prefix) && ++seen == nth;
            });
            const auto spinUntil =
                Clock::now() + std::chrono::microseconds(random() % 3 == 0 ? 0 : random() % 200);
            while (Clock::now() < spinUntil) {
            }
        }
        game.Kill();
        const int status = game.Status().value_or(-1);
        const bool endedByItself = WIFEXITED(status);
        ASSERT_TRUE(endedByItself ? WEXITSTATUS(status) == 0
                                  : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game failed by itself, status " << status
            << "; its last line: " << (game.Lines().empty() ? "" : game.Lines().back());
        ++kills;
        const ShownCoins shown = ReadShownCoins(before.balance, game.Lines(), balanceLabel);
        const StoreState after = ReadStore(store());
        ASSERT_EQ(Judge(before, shown, after, prices, endedByItself), "") << "after kill " << kills;
        if (shown.endsWithCharge) ++killsAfterACharge;
        if (shown.endsWithCharge && after.balance > shown.last) ++killsBeforeACommit;
        before = after;
        if (!SomethingToBuy(before)) {
            FreshStore();
            before = ReadStore(store());
        }
    }
    EXPECT_GT(killsAfterACharge, 0) << "no kill came after a purchase showed";
    RecordProperty("kills", kills);
    RecordProperty("kills_between_a_purchase_shown_and_its_commit", killsBeforeACommit);
}

}  // namespace
