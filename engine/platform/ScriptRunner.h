#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"

namespace engine {

class App;

// Plays a script against the running app, one step per line:
//   tap PATH                      press and release where a finger would: the centre of the part
//                                 of the object that is drawn (inside its masks and the screen)
//   drag PATH DX DY SECONDS       press there, move by (DX, DY) canvas units (y up), release;
//        [DX DY SECONDS ...]      further legs go on from where the last one ended
//   wait SECONDS                  run frames
//   resize WxH                    give the screen (or the window) a new size
//   screenshot FILE               write the screen as PNG
//   expect PATH active|inactive   the object is (or is not) active in the scene
//   expect-text PATH TEXT         the object's text reads TEXT
//   expect-pixel X Y #RRGGBB TOL  the screen's pixel at (X, Y) canvas units from the top-left
//   expect-changed FILE X Y W H   that rectangle of the screen differs from the one in FILE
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

    explicit ScriptRunner(App& app, float frameSeconds = 1.0f / 60.0f) : app_(app), dt_(frameSeconds) {}
    Result RunFile(const std::string& path);
    Result Run(const std::string& script);

    // In a window driven from outside (xdotool in the window test): taps, drags and resizes are
    // printed on stdout as "real-input ..." lines in window pixels (y down), and the step waits
    // until that input has come through the window instead of making it.
    void SetRealInput(bool on) { realInput_ = on; }

private:
    std::string Step(const std::string& line);  // empty when the step passed
    void Frames(int n);
    // A finger's way: pressed at the first point, moved to each next one a frame apart, released
    // at the last (screen pixels, y up).
    std::string Touch(const std::string& path, const std::vector<Vec2>& way);
    std::string TouchFromOutside(const std::string& path, const std::vector<Vec2>& way);
    std::string Resize(int width, int height);
    // Runs frames in real time until `done` holds; false after `seconds` without.
    bool RealFramesUntil(const std::function<bool()>& done, double seconds);
    float Scale();  // screen pixels per canvas unit of the screen's canvas
    // A rectangle in canvas units from the top-left as screen pixels (y down), cut to the screen;
    // a point covers the pixel it falls in.
    PixelRect ScreenPixels(Rect canvas);
    std::string ScreenSize() const;  // "540x960 screen"
    std::string ExpectPixel(std::istream& words);
    std::string ExpectChanged(std::istream& words);

    App& app_;
    float dt_;
    bool realInput_ = false;
};

}  // namespace engine
