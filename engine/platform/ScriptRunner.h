#pragma once
#include <memory>
#include <string>

namespace engine {

class App;
class DrawChecks;

// Plays a script against the running app, one step per line:
//   tap PATH                      press and release where a finger would: the centre of the part
//                                 of the object that is drawn (inside its masks and the screen)
//   drag PATH DX DY SECONDS       press there, move by (DX, DY) canvas units (y up), release;
//        [DX DY SECONDS ...]      further legs go on from where the last one ended
//   wait SECONDS                  run frames
//   screenshot FILE               write the screen as PNG; with CheckScreenshots, fail on what the
//                                 draw checks find on it
//   expect PATH active|inactive   the object is (or is not) active in the scene
//   expect-text PATH TEXT         the object's text reads TEXT
//   expect-pixel X Y #RRGGBB TOL  the screen's pixel at (X, Y) canvas units from the top-left
//   expect-changed FILE X Y W H   that rectangle of the screen differs from the one in FILE
//   resize WxH                    give the screen (or the window) a new size
//   kill                          SIGKILL, nothing flushed
// PATH is a slash path of object names from the scene root, "#N" naming the N-th child; a line
// starting with "#" is a comment. A tap on an object covered by an overlay that forwards taps to
// it (ClickForwarder) goes ahead; one outside the screen, clipped away or covered otherwise fails.
// Canvas units are those of the 1080 x 1920 design, so one script plays at every screen size.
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
    // In a window driven from outside (xdotool in the window test): taps, drags and resizes are
    // printed on stdout as "real-input ..." lines in window pixels (y down), and the step waits
    // until that input has come through the window instead of making it.
    void SetRealInput(bool on) { realInput_ = on; }

private:
    std::string Step(const std::string& line);  // empty when the step passed
    void Frames(int n);
    // Saves the screen to `file`; returns what the checks found on it, or empty.
    std::string Screenshot(const std::string& file);

    bool realInput_ = false;
    App& app_;
    float dt_;
    std::unique_ptr<DrawChecks> checks_;
};

}  // namespace engine
