#pragma once
// The vestro command line. Adding a flag: a field here and one entry in the table in Options.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;              // --headless: no window
    bool realInput = false;             // --real-input: the script's input comes from outside the window
    int frames = -1;                    // --frames N: stop after N frames (-1: run until quit)
    std::string dataDir;                // --data-dir DIR: saves and preferences
    std::string resourcesDir;           // --resources DIR: resources root
    std::string settingsFile;           // --settings FILE: settings file instead of the data folder's
    std::optional<std::uint32_t> seed;  // --seed N: random seed
    std::optional<int> width, height;   // --size WxH: screen pixels
    std::optional<float> dpi;           // --dpi N: screen density
    std::string screenshot;             // --screenshot FILE.png: picture of the last frame
    std::string script;                 // --script FILE: scripted taps and checks
    std::string checkDrawing;           // --check-drawing ALLOWLIST: the script's screenshots are checked
    double monkey = 0;                  // --monkey SECONDS: random play for that long (0: none)
    bool help = false;                  // --help
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseOptions(const std::vector<std::string>& args);  // args without the program name
std::string Usage();

// One line saying why the options make the run pointless (a data folder that is a file,
// resources without the game's tables, a script that is a folder, settings in a missing folder,
// a screenshot in a format we do not write), or empty when they do not.
std::string RefusalOf(const Options& options, const std::string& resourcesRoot);

}  // namespace app
