/*
 * Checks the wallet in its two forms: the text in the settings store, three amounts joined by
 * colons, and the balance that Purchase holds in memory. A spend changes both at once, while added
 * values go to the store and reach the balance when ForceInit reads it again. Spends also hand out
 * tokens, which CharInfo compares with the current one before it grants a skin or weapon. Tests
 * therefore set the store first, reload, then act.
 */
#include "engine/settings/Settings.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "tests/level/LevelFixture.h"

namespace {

using namespace game;
using level_test::LevelTest;

using WalletTest = LevelTest;

std::string Stored() { return Settings::GetString(Purchase::kKey); }

// Writing the text alone would leave the old balance in memory, so the reload belongs to the
// setup.
void StoreWallet(const std::string& wallet) {
    Settings::SetString(Purchase::kKey, wallet);
    Purchase::ForceInit();
}

TEST_F(WalletTest, AFreshStoreStartsEmpty) {
    EXPECT_EQ(Purchase::GetCache(), 0);
    EXPECT_EQ(Stored(), "0:0:0");
    EXPECT_EQ(Purchase::GetPurData(), Vec3(0));
}

TEST_F(WalletTest, SpendingLowersTheBalanceAndTheStoreAndHandsOutAToken) {
    StoreWallet("100:20:35");
    // A price equal to the whole balance can be paid; one more cannot.
    EXPECT_TRUE(Purchase::CheckRegularPrice(100));
    EXPECT_FALSE(Purchase::CheckRegularPrice(101));
    PurchaseToken token;
    ASSERT_TRUE(Purchase::RegularOperation(100, token));
    EXPECT_EQ(Purchase::GetCache(), 0);
    EXPECT_EQ(Stored(), "0:20:35");
    EXPECT_EQ(token.token.size(), 10u);
    EXPECT_EQ(token.token, Purchase::randomToken.get());

    PurchaseToken premium, points;
    // The second amount pays here, going from 20 to 0, and the third belongs to ExpOperation.
    EXPECT_TRUE(Purchase::PremOperation(20, premium));
    EXPECT_TRUE(Purchase::ExpOperation(0, points));  // a free spend still hands out a token
    EXPECT_EQ(Stored(), "0:0:35");
    EXPECT_FALSE(points.token.empty());
}

TEST_F(WalletTest, NoSpendTakesTheBalanceBelowZero) {
    StoreWallet("50:0:0");
    PurchaseToken tooDear, negative;
    EXPECT_FALSE(Purchase::RegularOperation(51, tooDear));
    EXPECT_FALSE(Purchase::RegularOperation(-10, negative));  // would pay the player
    // A refused spend leaves the caller's token empty, and the balance and the store as they were.
    EXPECT_TRUE(tooDear.token.empty());
    EXPECT_TRUE(negative.token.empty());
    EXPECT_EQ(Purchase::GetCache(), 50);
    EXPECT_EQ(Stored(), "50:0:0");
}

TEST_F(WalletTest, OnlyTheLatestSpendsTokenGrants) {
    StoreWallet("100:100:0");
    PurchaseToken fresh;
    CharInfo::SaveSkinById(1, 0, fresh);  // before any spend the current token is empty too
    EXPECT_FALSE(Settings::HasKey(CharInfo::SkinKey(0)));

    PurchaseToken first, second;
    ASSERT_TRUE(Purchase::RegularOperation(10, first));
    ASSERT_TRUE(Purchase::RegularOperation(10, second));
    // The second spend replaced the current token, so the first no longer passes although its own
    // spend succeeded.
    CharInfo::UnlockWeapon(1, 2, 0, first);
    EXPECT_FALSE(Settings::HasKey(CharInfo::WeaponKey(0, 2)));  // refused: not even the default list
    CharInfo::UnlockWeapon(1, 2, 0, second);
    EXPECT_TRUE(CharInfo::WeaponIsUnlocked(1, 2, 0));

    // A refused attempt draws a new token as well, so the last good one stops passing.
    PurchaseToken refused;
    EXPECT_FALSE(Purchase::PremOperation(1000, refused));
    CharInfo::SaveSkinById(2, 0, second);
    EXPECT_FALSE(CharInfo::CheckSkinById(2, 0));
}

TEST_F(WalletTest, AddedValuesReachTheStoreAtOnceAndTheBalanceAtTheNextScene) {
    StoreWallet("100:0:0");
    Purchase::AddValues(Vec3(10, 0, 0));
    EXPECT_EQ(Stored(), "110:0:0");
    EXPECT_EQ(Purchase::GetCache(), 100);
    Purchase::ForceInit();
    EXPECT_EQ(Purchase::GetCache(), 110);
}

TEST_F(WalletTest, StoredAmountsAreExactDecimalsWithoutExponents) {
    // The balance is the whole part of the first stored amount, held at 2147483647 when the store
    // has more.
    struct Case {
        const char* stored;
        Vec3 change;
        const char* expected;
        int balance;
    };
    // Amounts are rounded to tenths. 0.25 is an exact half and goes to 0.2, but 0.35f lies
    // slightly below 0.35, so it is no tie and goes to 0.3.
    const Case cases[] = {
        {"0:0:0", {0.25f, 0, 0}, "0.2:0:0", 0},            // halves go to the even tenth
        {"0:0:0", {0.1f, 0.2f, 0.35f}, "0.1:0.2:0.3", 0},  // no binary noise in the text
        {"0.1:0:0", {0.2f, 0, 0}, "0.3:0:0", 0},
        {"10.7:0:0", {0, 0, 0}, "10.7:0:0", 10},                // a fraction buys nothing
        {"12345678:0:0", {1, 0, 0}, "12345679:0:0", 12345679},  // past a float's exact range
        {"2147483000:0:0", {1000, 0, 0}, "2147484000:0:0", 2147483647},
        {"1099511627776:0:0", {0.5f, 0, 0}, "1099511627776.5:0:0", 2147483647},
        {"-5:0:0", {1, 0, 0}, "-4:0:0", -4},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored);
        StoreWallet(c.stored);
        Purchase::AddValues(c.change);
        EXPECT_EQ(Stored(), c.expected);
        Purchase::ForceInit();
        EXPECT_EQ(Purchase::GetCache(), c.balance);
    }
}

TEST_F(WalletTest, TheTextFormReadsBack) {
    EXPECT_EQ(Purchase::VectorToString(Vec3(150, 20, 35)), "150:20:35");
    // Whole numbers print without a decimal point, and large ones in full digits.
    EXPECT_EQ(Purchase::VectorToString(Vec3(0.5f, -1, 1e8f)), "0.5:-1:100000000");
    EXPECT_EQ(Purchase::VectorFromString("150:20.5:35"), Vec3(150, 20.5f, 35));
    // Amounts missing from the text read as zero.
    EXPECT_EQ(Purchase::VectorFromString("7"), Vec3(7, 0, 0));
}

}  // namespace
