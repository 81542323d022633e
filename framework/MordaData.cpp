#include "framework/MordaData.h"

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

MordaData::MordaData() : store_(std::make_unique<engine::PlayerPrefs>()) {}

void MordaData::UseStore(std::unique_ptr<engine::PlayerPrefs> store) {
    store_ = store ? std::move(store) : std::make_unique<engine::PlayerPrefs>();
}

int MordaData::GetInt(const std::string& key, int defaultValue) { return store_->GetInt(key, defaultValue); }

void MordaData::SetInt(const std::string& key, int value) { store_->SetInt(key, value); }

bool MordaData::GetBool(const std::string& key, bool defaultValue) {
    if (store_->HasKey(key)) return store_->GetInt(key, 0) == 1;
    SetBool(key, defaultValue);
    return defaultValue;
}

void MordaData::SetBool(const std::string& key, bool value) { store_->SetInt(key, value ? 1 : 0); }

bool MordaData::HasKey(const std::string& key) { return store_->HasKey(key); }

std::string MordaData::GetString(const std::string& key, const std::string& defaultValue) {
    if (store_->HasKey(key)) return store_->GetString(key, defaultValue);
    store_->SetString(key, defaultValue);
    return defaultValue;
}

void MordaData::SetString(const std::string& key, const std::string& value) { store_->SetString(key, value); }

float MordaData::GetFloat(const std::string& key, float defaultValue) { return store_->GetFloat(key, defaultValue); }

void MordaData::SetFloat(const std::string& key, float value) { store_->SetFloat(key, value); }

BigInteger MordaData::GetBigInt(const std::string& key, const std::string& defaultValue) {
    return BigInteger::Parse(store_->HasKey(key) ? store_->GetString(key, defaultValue) : defaultValue);
}

void MordaData::SetBigInt(const std::string& key, const BigInteger& value) { store_->SetString(key, value.ToString()); }

std::vector<int> MordaData::GetIntList(const std::string& key) {
    std::vector<int> list;
    if (!store_->HasKey(key)) return list;
    const std::string text = store_->GetString(key, "");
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
    if (store_->HasKey(key))
        store_->SetString(key, store_->GetString(key, "") + "," + std::to_string(value));
    else
        store_->SetString(key, std::to_string(value));
}

void MordaData::Delete(const std::string& key) { store_->DeleteKey(key); }

}  // namespace Zel
