// The preferences reader on any bytes, through the file it reads at start-up.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once per process; the process id in the name keeps fuzzers running side by side out of
    // each other's files.
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vestro-fuzz-prefs-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    // Each input starts from an empty directory, so nothing an earlier run left there can be read.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "prefs.json";
    {
        // The enclosing block closes the stream, which flushes the bytes before Preferences opens
        // the file.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Preferences prefs(file, [](const std::string&) {});
    for (const char* key : {"a", "Music", "Sound", ""}) {
        (void)prefs.GetInt(key);
        (void)prefs.GetFloat(key);
        (void)prefs.GetString(key);
    }
    return 0;
}
