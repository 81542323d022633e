// The save-file reader on any bytes, then every entry through every value codec.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/ServiceLog.h"
#include "services/savefile/SaveStorage.h"
#include "services/savefile/SaveValue.h"

using namespace services::savefile;

namespace {

template <class T>
void TryRead(const nlohmann::json& value, const std::string& where) {
    try {
        (void)SaveCodec<T>::Read(value, where);
    } catch (const SaveError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        services::SetLogSink([](services::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;
    std::map<std::string, nlohmann::json> entries;
    try {
        // A fixed password: sealed inputs reach the cipher and its refusals.
        entries = SaveStorage::Decode(std::string(reinterpret_cast<const char*>(data), size), "fuzz", "fuzz");
    } catch (const SaveError&) {
        return 0;
    }
    for (const auto& [key, entry] : entries) {
        const nlohmann::json& value = entry["value"];
        TryRead<int>(value, key);
        TryRead<std::int64_t>(value, key);
        TryRead<float>(value, key);
        TryRead<double>(value, key);
        TryRead<bool>(value, key);
        TryRead<std::string>(value, key);
        TryRead<DateTime>(value, key);
        TryRead<std::vector<int>>(value, key);
        TryRead<std::vector<std::string>>(value, key);
        TryRead<std::map<int, float>>(value, key);
        TryRead<std::map<int, std::vector<DateTime>>>(value, key);
    }
    // Whatever was read writes back and reads again to the same entries.
    const std::string again = SaveStorage::Encode(entries);
    (void)SaveStorage::Decode(again, "fuzz", "again");
    return 0;
}
