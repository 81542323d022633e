#pragma once
#include <memory>
#include <string>

namespace engine {

class App;
class DrawChecks;

// Plays a script against the running app, one step per line:
//   tap PATH                      press and release on the object's centre
//   drag PATH DX DY SECONDS       press on the centre, move by (DX, DY) screen pixels (y up), release;
//        [DX DY SECONDS ...]      further legs go on from where the last one ended
//   wait SECONDS                  run frames
//   screenshot FILE               write the screen as PNG; with CheckScreenshots, fail on what the
//                                 draw checks find on it
//   expect PATH active|inactive   the object is (or is not) active in the scene
//   expect-text PATH TEXT         the object's text reads TEXT
//   kill                          SIGKILL, nothing flushed
// PATH is a slash path of object names from the scene root, "#N" naming the N-th child; a line
// starting with "#" is a comment. A tap on an object covered by an overlay that forwards taps to
// it (ClickForwarder) goes ahead.
class ScriptRunner {
public:
    struct Result {
        bool ok = true;
        int line = 0;         // the failing line, 1-based
        std::string message;  // what failed
    };

    // The step list, for --help.
    static const char* Help();

    explicit ScriptRunner(App& app, float frameSeconds = 1.0f / 60.0f);
    ~ScriptRunner();
    // From now on every screenshot is drawn through these checks (their allow-list set).
    void CheckScreenshots(std::unique_ptr<DrawChecks> checks);
    Result RunFile(const std::string& path);
    Result Run(const std::string& script);

private:
    std::string Step(const std::string& line);  // empty when the step passed
    void Frames(int n);
    // Saves the screen to `file`; returns what the checks found on it, or empty.
    std::string Screenshot(const std::string& file);

    App& app_;
    float dt_;
    std::unique_ptr<DrawChecks> checks_;
};

}  // namespace engine
