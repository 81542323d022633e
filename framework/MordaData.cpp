#include "framework/MordaData.h"

#include "engine/core/App.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace Zel {

namespace {

int ParseListPiece(std::string_view piece, const std::string& key) {
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size())
        throw std::invalid_argument("int list \"" + key + "\" holds \"" + std::string(piece) + "\", not an int");
    return value;
}

}  // namespace

void MordaData::UseStore(std::unique_ptr<engine::PlayerPrefs> store) { store_ = std::move(store); }

engine::PlayerPrefs& MordaData::Store() {
    if (store_) return *store_;
    if (engine::App* app = engine::App::TryCurrent()) return app->Service<engine::PlayerPrefs>();
    if (!detached_) detached_ = std::make_unique<engine::PlayerPrefs>();
    return *detached_;
}

int MordaData::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }

void MordaData::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

bool MordaData::GetBool(const std::string& key, bool defaultValue) {
    if (Store().HasKey(key)) return Store().GetInt(key, 0) == 1;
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
    return BigInteger::Parse(Store().HasKey(key) ? Store().GetString(key, defaultValue) : defaultValue);
}

void MordaData::SetBigInt(const std::string& key, const BigInteger& value) { Store().SetString(key, value.ToString()); }

std::vector<int> MordaData::GetIntList(const std::string& key) {
    std::vector<int> list;
    if (!Store().HasKey(key)) return list;
    const std::string text = Store().GetString(key, "");
    std::string_view rest = text;
    while (true) {
        auto comma = rest.find(',');
        list.push_back(ParseListPiece(rest.substr(0, comma), key));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return list;
}

void MordaData::SetIntList(const std::string& key, int value) {
    if (Store().HasKey(key))
        Store().SetString(key, Store().GetString(key, "") + "," + std::to_string(value));
    else
        Store().SetString(key, std::to_string(value));
}

void MordaData::Delete(const std::string& key) { Store().DeleteKey(key); }

}  // namespace Zel
