#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/ClassWide.h"
#include "level/common/Game.h"
#include "level/progress/PurchaseToken.h"

#include <string>

namespace game {

/// The wallet: regular currency (parts), premium currency (credits) and
/// upgrade points (EXP), stored under "purchaseData" as "regular:premium:points"
/// and mirrored in memory. Whatever a spend pays for is granted only with the
/// token that spend handed out.
class Purchase {
public:
    Purchase() = delete;

    static constexpr const char* kKey = "purchaseData";
    static constexpr const char* kDefaultWallet = "0:0:0";
    static constexpr int kTokenLength = 10;

    /// Loads the balances from the store (the default wallet when missing).
    static void ForceInit();
    /// ForceInit once a run.
    static void Initialise();
    static void SaveDefaultValues();

    /// The first three cells as (regular, premium, points); malformed cells read 0.
    static Vec3 VectorFromString(const std::string& stringData);
    /// The three amounts as plain decimals joined by ":", never with an exponent.
    static std::string VectorToString(Vec3 vectorData);

    /// Adds a change to the stored wallet, each part rounded to one decimal
    /// place. The in-memory balances follow at the next ForceInit.
    static void AddValues(Vec3 data);

    static int GetCache();
    static int GetPrem();
    static int GetExp();
    static Vec3 GetPurData();

    /// Spends from one balance. Every attempt draws a new current token; a
    /// spend that the balance covers lowers it, stores it and hands the token
    /// to ptoken. A negative price is refused.
    static bool RegularOperation(int price, PurchaseToken& ptoken);
    static bool PremOperation(int price, PurchaseToken& ptoken);
    static bool ExpOperation(int price, PurchaseToken& ptoken);

    static std::string GenerateToken();

    static bool CheckRegularPrice(int price);
    static bool CheckPremPrice(int price);
    static bool CheckExpPrice(int price);

    static inline ClassWide<int> x{0};  // regular currency
    static inline ClassWide<int> y{0};  // premium currency
    static inline ClassWide<int> z{0};  // upgrade points
    /// The current spend token; empty until the first spend attempt of the run.
    static inline ClassWide<std::string> randomToken{};
    static inline ClassWide<bool> initialized{false};

private:
    static bool Spend(int price, int& balance, int component, PurchaseToken& ptoken);
};

}  // namespace game
