// The settings reader on any bytes, through the file the game reads at start: whatever it
// accepts writes back and reads again to the same settings, and the values it hands on parse.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "services/ServiceLog.h"
#include "services/ads/MediationService.h"
#include "services/analytics/LogAnalytics.h"
#include "services/settings/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = [] {
        services::SetLogSink([](services::LogLevel, const std::string&) {});
        auto dir = std::filesystem::temp_directory_path() / ("vestro-fuzz-settings-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir / services::GameSettings::kFileName;
    }();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const services::GameSettings settings = services::GameSettings::LoadOrCreate(file);
    const nlohmann::ordered_json written = settings.ToJson();
    if (services::GameSettings::FromJson(nlohmann::json::parse(written.dump())).ToJson() != written) std::abort();
    (void)services::ads::ParseAdOutcome(settings.ads.outcome);
    (void)services::analytics::ParseDependencyStatus(settings.analytics.dependencyStatus);
    return 0;
}
