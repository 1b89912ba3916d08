/*
 * Keeps a wallet of three amounts twice: as text in the settings, where fractions survive, and as
 * the whole balances x, y and z. Initialise loads the balances before they are first read or
 * spent. A spend lowers the balance and the stored amount together and hands out a token, which
 * the unlock calls of CharInfo compare with randomToken before they grant anything.
 */
#include "level/progress/Purchase.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/settings/Settings.h"
#include "level/common/Table.h"
#include "level/progress/StoredList.h"

#include <array>
#include <climits>
#include <cmath>

namespace game {

namespace {

constexpr std::string_view kTokenSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kRegular = 0, kPremium = 1, kPoints = 2;

// The stored amounts, computed in doubles so that large sums stay exact.
using Amounts = std::array<double, 3>;

Amounts ReadAmounts(std::string_view stored) {
    Amounts amounts{};
    for (int i = 0; i < 3; ++i) amounts[i] = table::ToAmount(text::ListCell(stored, i), Purchase::kKey);
    return amounts;
}

std::string WriteAmounts(const Amounts& amounts) {
    return text::Join({text::FormatDouble(amounts[0]), text::FormatDouble(amounts[1]), text::FormatDouble(amounts[2])},
                      ':');
}

// Halves go to the even digit, as the rounding mode of the machine does.
double RoundToTenth(double value) {
    // For example 0.25 gives 2.5 tenths and becomes 0.2, while 0.35 gives 3.5 and becomes 0.4. A
    // value whose tenths overflow comes back unchanged.
    double tenths = value * 10.0;
    return std::isfinite(tenths) ? std::nearbyint(tenths) / 10.0 : value;
}

// A stored amount may carry a fraction; the balance is what it can pay for.
int Balance(double amount) {
    // 12.7 pays for 12. The limits are tested before the cast, because converting a double outside
    // the range of int is undefined behaviour.
    double whole = std::floor(amount);
    if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

void AddToStore(const Amounts& change) {
    Amounts amounts = ReadAmounts(Settings::GetString(Purchase::kKey, Purchase::kDefaultWallet));
    // The change is rounded to a tenth, and so is the sum, which drops the
    // binary noise that adding tenths leaves behind.
    for (int i = 0; i < 3; ++i) amounts[i] = RoundToTenth(amounts[i] + RoundToTenth(change[i]));
    Settings::SetString(Purchase::kKey, WriteAmounts(amounts));
}

}  // namespace

// Reads the store again even when the balances are already loaded, which Initialise does not.
void Purchase::ForceInit() {
    if (!stored::HasText(kKey)) {
        SaveDefaultValues();
    } else {
        Amounts amounts = ReadAmounts(Settings::GetString(kKey));
        x = Balance(amounts[kRegular]);
        y = Balance(amounts[kPremium]);
        z = Balance(amounts[kPoints]);
    }
    initialized = true;
}

void Purchase::Initialise() {
    if (!initialized) ForceInit();
}

// Balances and store are reset together, since ForceInit does not read back the wallet written
// here.
void Purchase::SaveDefaultValues() {
    x = 0;
    y = 0;
    z = 0;
    Settings::SetString(kKey, kDefaultWallet);
}

Vec3 Purchase::VectorFromString(const std::string& stringData) {
    Amounts amounts = ReadAmounts(stringData);
    return Vec3(amounts[0], amounts[1], amounts[2]);
}

std::string Purchase::VectorToString(Vec3 vectorData) {
    return text::Join(
        {text::FormatFloat(vectorData.x), text::FormatFloat(vectorData.y), text::FormatFloat(vectorData.z)}, ':');
}

// Changes only the store; x, y and z take the sum in at the next ForceInit.
void Purchase::AddValues(Vec3 data) {
    Initialise();
    AddToStore({data.x, data.y, data.z});
}

int Purchase::GetCache() {
    Initialise();
    return x;
}

int Purchase::GetPrem() {
    Initialise();
    return y;
}

int Purchase::GetExp() {
    Initialise();
    return z;
}

Vec3 Purchase::GetPurData() {
    Initialise();
    return Vec3(x.get(), y.get(), z.get());
}

// The balance comes in by reference because Initialise may fill it only after the call has begun;
// a copy would hold the value from before loading.
bool Purchase::Spend(int price, int& balance, int component, PurchaseToken& ptoken) {
    Initialise();
    // Drawn before the price is checked, so a refused spend also ends the validity of the previous
    // token and leaves ptoken as it was.
    randomToken = GenerateToken();
    // A negative price would pay the player for buying.
    if (price < 0 || price > balance) return false;
    // The price is whole, so both copies stay in step: a stored 10.5 reads as 10, and after a
    // price of 3 they are 7.5 and 7.
    balance -= price;
    ptoken.token = randomToken;
    Amounts change{};
    change[component] = -static_cast<double>(price);
    AddToStore(change);
    return true;
}

// The balance and the component index must name the same currency, or the store and the member
// drift apart.
bool Purchase::RegularOperation(int price, PurchaseToken& ptoken) { return Spend(price, x, kRegular, ptoken); }
bool Purchase::PremOperation(int price, PurchaseToken& ptoken) { return Spend(price, y, kPremium, ptoken); }
bool Purchase::ExpOperation(int price, PurchaseToken& ptoken) { return Spend(price, z, kPoints, ptoken); }

// The symbol count is passed as the upper end of the range, so Range has to leave that end out.
std::string Purchase::GenerateToken() {
    std::string token;
    for (int i = 0; i < kTokenLength; ++i)
        token += kTokenSymbols[Random::Range(0, static_cast<int>(kTokenSymbols.size()))];
    return token;
}

// A price equal to the balance passes, as in Spend, but asking draws no new token.
bool Purchase::CheckRegularPrice(int price) { return price <= GetCache(); }
bool Purchase::CheckPremPrice(int price) { return price <= GetPrem(); }
bool Purchase::CheckExpPrice(int price) { return price <= GetExp(); }

}  // namespace game
