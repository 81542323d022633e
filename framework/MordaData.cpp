/*
 * Reads and writes typed values in a key-value store that Store() picks anew at each call. Bools,
 * int lists and big integers are translated to ints or text on the way in and back on the way out.
 * An int list is parsed whole at every read and every append, and one bad piece rejects all of it.
 * Save passes its outcome on to the running app's SaveHealth.
 */
#include "framework/MordaData.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "services/SaveHealth.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Zel {

namespace {

// The comma-joined ints of a stored list, or nothing when any piece is not an int.
std::optional<std::vector<int>> ParseIntList(std::string_view rest) {
    // "3,14" gives 3 and 14. Empty text, "3,,5" and "3," all give nothing, because each leaves an
    // empty piece.
    std::vector<int> list;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        int value = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops quietly at the first character it can't use, so the end check is what
        // rejects "12x". A number too big for int comes back as an error.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
        list.push_back(value);
        if (comma == std::string_view::npos) return list;
        rest.remove_prefix(comma + 1);
    }
}

// One damaged entry must not fail every later start: the list reads as empty, and says so.
std::optional<std::vector<int>> ReadIntList(engine::Preferences& store, const std::string& key) {
    const std::string text = store.GetString(key, "");
    auto list = ParseIntList(text);
    if (!list) engine::Log::Error("int list \"" + key + "\" holds \"" + text + "\", not ints; it reads as empty");
    return list;
}

}  // namespace

void MordaData::UseStore(std::unique_ptr<engine::Preferences> store) { store_ = std::move(store); }

// A handed-over store wins over the app's. The detached one is kept, so values set without an app
// are still there at the next call.
engine::Preferences& MordaData::Store() {
    if (store_) return *store_;
    if (engine::App* app = engine::App::TryCurrent()) return app->Service<engine::Preferences>();
    if (!detached_) detached_ = std::make_unique<engine::Preferences>();
    return *detached_;
}

bool MordaData::Save() {
    engine::Preferences& store = Store();
    const bool saved = store.Save();
    // A store in memory has no file path to name in the report. Otherwise the outcome is reported
    // after a success as well as a failure.
    if (!store.InMemory())
        if (engine::App* app = engine::App::TryCurrent())
            app->Service<services::SaveHealth>().Report(store.FilePath()->filename().string(), store.saveFailure());
    return saved;
}

int MordaData::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }

void MordaData::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

bool MordaData::GetBool(const std::string& key, bool defaultValue) {
    // Only a stored 1 reads as true; a 2 reads as false.
    if (Store().HasKey(key)) return Store().GetInt(key, 0) == 1;
    // Once written, this default sticks: a later call with a different default gets this one.
    SetBool(key, defaultValue);
    return defaultValue;
}

void MordaData::SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool MordaData::HasKey(const std::string& key) { return Store().HasKey(key); }

std::string MordaData::GetString(const std::string& key, const std::string& defaultValue) {
    if (Store().HasKey(key)) return Store().GetString(key, defaultValue);
    Store().SetString(key, defaultValue);
    return defaultValue;
}

void MordaData::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

float MordaData::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

void MordaData::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }

BigInteger MordaData::GetBigInt(const std::string& key, const std::string& defaultValue) {
    // Unlike GetString, a missing key stays missing here.
    return BigInteger::Parse(Store().HasKey(key) ? Store().GetString(key, defaultValue) : defaultValue);
}

void MordaData::SetBigInt(const std::string& key, const BigInteger& value) { Store().SetString(key, value.ToString()); }

std::vector<int> MordaData::GetIntList(const std::string& key) {
    if (!Store().HasKey(key)) return {};
    return ReadIntList(Store(), key).value_or(std::vector<int>{});
}

// With "3,5" stored, adding 8 gives "3,5,8"; with no key, or with "3,x" stored, it gives just "8".
void MordaData::SetIntList(const std::string& key, int value) {
    // Appending to a damaged list would keep it unreadable: the new value starts it afresh.
    if (Store().HasKey(key) && ReadIntList(Store(), key))
        Store().SetString(key, Store().GetString(key, "") + "," + std::to_string(value));
    else
        Store().SetString(key, std::to_string(value));
}

void MordaData::Delete(const std::string& key) { Store().DeleteKey(key); }

}  // namespace Zel
