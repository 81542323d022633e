// Draws the game's pictures from the SVG sources under art/ and packs them the way the game's
// loader reads them. Run by the build; see docs/art.md for the recipe lines.
//
//   vestro_art --src art --out build/art [--jobs N]
//
// Writes <out>/StreamingAssets/item/<name>.bytes (one picture), <out>/StreamingAssets/thumb/<group>.bytes
// (a group of pictures), loose pictures <out>/<path>.png with their pixels decoded beside them in
// <out>/<path>.rgba, and <out>/pictures.txt listing every picture it made. A picture whose inputs did not change since
// the last run is not drawn again.
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Changing how pictures are drawn must redraw them all.
constexpr const char* kToolVersion = "vestro_art 1";

// Raised for faults in recipes, sources and output files, with the recipe line or the file's path
// in the message. It is caught as std::exception, so what std::stoi and std::stod throw on a bad
// number ends the run in the same way.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Frame {
    int w = 0, h = 0;
};

// Where a picture drawn on frame `from` sits on frame `to`: its centre at (x, y) from the
// centre of `to` (y up), at `scale`.
struct Placement {
    // The shift is in output pixels, since Draw moves before it scales. With scale 0.5, x 10 and y
    // 20 on a 400x300 frame, the source's centre lands on pixel (210, 130): 200 + 10 across and
    // 150 - 20 down.
    double scale = 1, x = 0, y = 0;
};

// A rectangle in the source's own units: the top left corner, y down, and the size.
struct Crop {
    double x = 0, y = 0, w = 0, h = 0;
};

// One picture to draw.
struct Picture {
    std::string where;               // recipe file:line, for messages
    std::string svg;                 // the source after substitution; empty: a transparent picture
    std::string srcFrame;            // frame the source is drawn on ("" when it has none)
    int w = 0, h = 0;                // output size
    std::optional<Placement> place;  // source frame placed on the output frame
    std::optional<Crop> crop;        // part of the source scaled to fit the output
    std::vector<std::uint8_t> png;   // the result
    // ReadRecipe sets this after Make has returned, so it has no part in hash. OutputHash covers
    // the decoded form separately.
    bool raw = false;                // also kept decoded beside the PNG (RawFile)
    std::vector<std::uint8_t> rgba;  // then: the header and the PNG's pixels, as a decoder gives them
    // Made from the tool version, the output size, the placement, the crop and the substituted
    // source. The recipe line is left out, so moving a line within its file redraws nothing.
    std::uint64_t hash = 0;
};

// Where pictures go: a bundle (several pictures in one zip) or a loose file.
struct Output {
    // Also the key in Recipes::outputs. A lookup there creates an entry with this still empty, so
    // a filled name tells AddItem and the "loose" branch that an earlier line already made the
    // file.
    std::string file;  // relative to the output folder
    bool bundle = false;
    // Indexes and not pointers, because Recipes::pictures grows while the recipes are read and may
    // move its elements. The map's order also fixes the order of the zip entries and of the sums
    // in OutputHash.
    std::map<std::string, std::size_t> members;  // asset name -> picture index (bundles)
    std::size_t loose = 0;                       // picture index (loose files)
};

// An FNV-1a loop that continues from h, so calls can be chained to hash several texts in turn. The
// results are kept in .art-hashes between runs; changing the sums makes the next run draw
// everything again.
std::uint64_t Fnv(std::uint64_t h, const std::string& text) {
    // Read as unsigned, since a negative char would be sign-extended and flip the upper bits of h.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw ArtError("cannot read " + p.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Commas count as spaces, so "0,0,80,100" gives four values. Reading stops at a word that is no
// number, and the count then gives it away: "1 x" with two expected yields one value and throws.
std::vector<double> Numbers(const std::string& text, std::size_t count, const std::string& where) {
    std::vector<double> out;
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', ' ');
    std::istringstream in(t);
    for (double v; in >> v;) out.push_back(v);
    if (out.size() != count)
        throw ArtError(where + ": expected " + std::to_string(count) + " numbers in \"" + text + "\"");
    return out;
}

// Safe relative names only: a recipe never writes outside the output folder.
void CheckName(const std::string& name, const std::string& where) {
    // Slashes inside a name pass, so sources and loose pictures can lie in subfolders. The test
    // for ".." looks at the whole text and refuses "a..b" as well.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos)
        throw ArtError(where + ": bad name \"" + name + "\"");
}

// Turns the recipes into a list of pictures and a map of output files that refer to them by index.
// References into pictures may be kept only after ReadAll has ended, since Make appends to the
// list.
class Recipes {
public:
    Recipes(fs::path src) : src_(std::move(src)) {}

    void ReadAll() {
        std::vector<fs::path> files;
        for (auto& e : fs::recursive_directory_iterator(src_))
            if (e.is_regular_file() && e.path().extension() == ".art") files.push_back(e.path());
        // Directory order differs between machines, and order matters: frames_ and places_ are
        // shared by the files, and a "frame" line must be read before the pictures that use it. A
        // file of frames has to sort ahead of its users or be included by them.
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            if (f.filename() == "palette.art") continue;  // read through "include"
            // Fresh for each file, so a "set" does not leak into the next recipe. An included file
            // writes into the map of the file that includes it.
            std::map<std::string, std::string> vars;
            ReadRecipe(f, vars);
        }
    }

    std::vector<Picture> pictures;
    std::map<std::string, Output> outputs;  // by file

private:
    // Pictures are made as their line is met, so a "set", "frame" or "place" has to stand above
    // the lines that need it. A known word with the wrong number of parts falls through to the
    // last branch and is reported as unreadable.
    void ReadRecipe(const fs::path& file, std::map<std::string, std::string>& vars) {
        std::ifstream in(file);
        if (!in) throw ArtError("cannot read " + file.string());
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            const std::string where = fs::relative(file, src_).string() + ":" + std::to_string(n);
            auto words = Split(line);
            if (words.empty() || words[0][0] == '#')
                continue;  // colours are "#rrggbb", so only whole lines are comments
            const std::string& op = words[0];
            if (op == "include" && words.size() == 2) {
                // Relative to the including file's folder, unlike the "@file" values in
                // Substitute, which start at the source root.
                ReadRecipe(file.parent_path() / words[1], vars);
            } else if (op == "set" && words.size() >= 2) {
                std::string value;
                // The words are joined again with single spaces, so "set font A   B" stores "A B".
                // With nothing after the name the value is empty.
                for (std::size_t i = 2; i < words.size(); ++i) value += (i > 2 ? " " : "") + words[i];
                vars[words[1]] = value;
            } else if (op == "frame" && words.size() == 4) {
                frames_[words[1]] = {static_cast<int>(Numbers(words[2], 1, where)[0]),
                                     static_cast<int>(Numbers(words[3], 1, where)[0])};
            } else if (op == "place" && words.size() == 6) {
                places_[{words[1], words[2]}] = {Numbers(words[3], 1, where)[0], Numbers(words[4], 1, where)[0],
                                                 Numbers(words[5], 1, where)[0]};
            } else if (op == "item" && words.size() >= 3) {
                auto params = Params(words, 3, vars, where);
                std::size_t pic = Make(where, words[2], params);
                AddItem(where, words[1], pic);
            } else if (op == "thumb" && words.size() >= 4) {
                auto params = Params(words, 4, vars, where);
                AddThumb(where, words[1], words[2], Make(where, words[3], params));
            } else if (op == "loose" && words.size() >= 3) {
                auto params = Params(words, 3, vars, where);
                CheckName(words[1], where);
                Output& o = outputs[words[1] + ".png"];
                if (!o.file.empty()) throw ArtError(where + ": " + words[1] + " is made twice");
                o.file = words[1] + ".png";
                o.loose = Make(where, words[2], params);
                pictures[o.loose].raw = true;
            } else if (op == "wear" && words.size() >= 4) {
                // A wardrobe item: its picture on the doll and its cell icon, from one source.
                auto params = Params(words, 4, vars, where);
                // The doll picture keeps the line's own frame or size. The icon below starts from
                // the same values, but drops the frame, takes its size from the file's "iconsize"
                // and crops to the source's data-icon box, so a "wear" source must have that
                // attribute.
                AddItem(where, words[2], Make(where, words[3], params));
                auto icon = params;
                icon.erase("frame");
                icon["size"] = vars.count("iconsize") ? vars["iconsize"] : "160x160";
                icon["crop"] = "icon";
                AddThumb(where, words[1], words[2], Make(where, words[3], icon));
            } else {
                throw ArtError(where + ": cannot read \"" + line + "\"");
            }
        }
    }

    // The file's values with the line's key=value words over them.
    static std::map<std::string, std::string> Params(const std::vector<std::string>& words, std::size_t from,
                                                     const std::map<std::string, std::string>& vars,
                                                     const std::string& where) {
        std::map<std::string, std::string> params = vars;
        for (std::size_t i = from; i < words.size(); ++i) {
            // Split at the first "=", so the value may contain more of them: "style=a=b" gives
            // "a=b".
            auto eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0)
                throw ArtError(where + ": expected key=value, not \"" + words[i] + "\"");
            params[words[i].substr(0, eq)] = words[i].substr(eq + 1);
        }
        return params;
    }

    void AddItem(const std::string& where, const std::string& name, std::size_t pic) {
        CheckName(name, where);
        // The file name is in lower case while the member keeps its case, so "Hat" and "hat" want
        // the same file and the second is refused.
        const std::string file = "StreamingAssets/item/" + Lower(name) + ".bytes";
        Output& o = outputs[file];
        if (!o.file.empty()) throw ArtError(where + ": item " + name + " is made twice");
        o.file = file;
        o.bundle = true;
        o.members[name] = pic;
    }

    void AddThumb(const std::string& where, const std::string& group, const std::string& name, std::size_t pic) {
        CheckName(group, where);
        CheckName(name, where);
        const std::string file = "StreamingAssets/thumb/" + Lower(group) + ".bytes";
        Output& o = outputs[file];
        o.file = file;
        o.bundle = true;
        // Groups that differ in case alone share one bundle, but picture names are compared with
        // their case. On a clash emplace leaves the first picture in place.
        if (!o.members.emplace(name, pic).second) throw ArtError(where + ": " + group + "/" + name + " is made twice");
    }

    // {{name}} takes a parameter's value; a value "@file" is that file's text. Values may name others.
    std::string Substitute(std::string text, const std::map<std::string, std::string>& params,
                           const std::string& where) {
        // A pass fills the placeholders it finds; those brought in by the values wait for the next
        // one. With a = "{{b}}" and b = "1", "{{a}}" becomes "{{b}}", then "1", and the third pass
        // changes nothing and returns. Seven levels resolve this way, while a name that leads back
        // to itself still changes in the eighth pass and ends in the error below.
        for (int pass = 0; pass < 8; ++pass) {
            std::string out;
            bool changed = false;
            std::size_t pos = 0;
            for (;;) {
                auto open = text.find("{{", pos);
                if (open == std::string::npos) break;
                auto close = text.find("}}", open);
                if (close == std::string::npos) throw ArtError(where + ": unclosed {{");
                const std::string key = text.substr(open + 2, close - open - 2);
                auto it = params.find(key);
                if (it == params.end()) throw ArtError(where + ": no value for {{" + key + "}}");
                std::string value = it->second;
                if (!value.empty() && value[0] == '@') {
                    CheckName(value.substr(1), where);
                    value = ReadFile(src_ / value.substr(1));
                }
                out += text.substr(pos, open - pos) + value;
                pos = close + 2;
                changed = true;
            }
            out += text.substr(pos);
            text = std::move(out);
            if (!changed) return text;
        }
        throw ArtError(where + ": values name each other without end");
    }

    // A plain text search in the root <svg> tag. It needs a space before the name and double
    // quotes around the value; a missing attribute, or one that first appears after the tag's ">",
    // gives an empty string.
    static std::string Attribute(const std::string& svg, const std::string& name) {
        auto root = svg.find("<svg");
        if (root == std::string::npos) return {};
        auto end = svg.find('>', root);
        auto at = svg.find(" " + name + "=\"", root);
        if (at == std::string::npos || at > end) return {};
        // Skips the space, the name, the equals sign and the quote: 5 + 3 = 8 characters for
        // "width".
        at += name.size() + 3;
        return svg.substr(at, svg.find('"', at) - at);
    }

    // Settles the source text, the output size and how one goes onto the other, then returns the
    // index of the new picture. "size" wins over the frame, and the frame over the svg's own width
    // and height. A placement is looked up in the frame case only, so a picture with "size" is
    // scaled or cropped instead.
    std::size_t Make(const std::string& where, const std::string& source,
                     const std::map<std::string, std::string>& params) {
        Picture p;
        p.where = where;
        if (source != "-") {
            CheckName(source, where);
            // The attributes are read from the substituted text, so data-frame, data-icon, width
            // and height may themselves be filled from parameters.
            p.svg = Substitute(ReadFile(src_ / source), params, where + " (" + source + ")");
            p.srcFrame = Attribute(p.svg, "data-frame");
        }
        std::string target = p.srcFrame;
        if (auto f = params.find("frame"); f != params.end()) target = f->second;
        if (auto s = params.find("size"); s != params.end()) {
            auto x = s->second.find('x');
            if (x == std::string::npos) throw ArtError(where + ": size is WxH");
            p.w = std::stoi(s->second.substr(0, x));
            p.h = std::stoi(s->second.substr(x + 1));
        } else if (!target.empty()) {
            auto f = frames_.find(target);
            if (f == frames_.end()) throw ArtError(where + ": no frame \"" + target + "\"");
            p.w = f->second.w;
            p.h = f->second.h;
            // The pair is ordered: a place of one frame on another says nothing about the reverse.
            // When both names are equal no placement is needed.
            if (!p.srcFrame.empty() && p.srcFrame != target) {
                auto pl = places_.find({p.srcFrame, target});
                if (pl == places_.end()) throw ArtError(where + ": no place of frame " + p.srcFrame + " on " + target);
                p.place = pl->second;
            }
        } else if (!p.svg.empty()) {
            // stod reads the leading number, so "120.5px" gives 120.5, which lround makes 121.
            p.w = static_cast<int>(std::lround(std::stod(Attribute(p.svg, "width"))));
            p.h = static_cast<int>(std::lround(std::stod(Attribute(p.svg, "height"))));
        }
        // Also catches a "-" picture with neither size nor frame, whose sides are still 0.
        if (p.w <= 0 || p.h <= 0 || p.w > 4096 || p.h > 4096) throw ArtError(where + ": no usable size");
        if (auto c = params.find("crop"); c != params.end()) {
            std::string box = c->second == "icon" ? Attribute(p.svg, "data-icon") : c->second;
            if (box.empty()) throw ArtError(where + ": " + source + " has no data-icon");
            auto v = Numbers(box, 4, where);
            p.crop = Crop{v[0], v[1], v[2], v[3]};
        }
        std::ostringstream key;
        key << kToolVersion << '|' << p.w << 'x' << p.h;
        if (p.place) key << "|p" << p.place->scale << ',' << p.place->x << ',' << p.place->y << ',' << SourceSize(p).w;
        if (p.crop) key << "|c" << p.crop->x << ',' << p.crop->y << ',' << p.crop->w << ',' << p.crop->h;
        p.hash = Fnv(Fnv(1469598103934665603ull, key.str()), p.svg);
        pictures.push_back(std::move(p));
        return pictures.size() - 1;
    }

public:
    // Without a known frame the output size stands in, and Draw may replace it with the svg's own
    // size. It only reads frames_, so the workers can call it at the same time.
    Frame SourceSize(const Picture& p) const {
        auto f = frames_.find(p.srcFrame);
        return f == frames_.end() ? Frame{p.w, p.h} : f->second;
    }

private:
    fs::path src_;
    std::map<std::string, Frame> frames_;
    std::map<std::pair<std::string, std::string>, Placement> places_;
};

// cairo may hand over the PNG in several pieces, so the bytes are appended. closure is the vector
// to grow.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// The decoded form of a loose picture beside its PNG ("<path>.rgba"), so the game's first screen
// reads its pictures with no PNG decoding: "VRGBA1" and two zero bytes, width and height as 32-bit
// little-endian numbers, then the rows of straight RGBA bytes. The colours are un-premultiplied
// with the same sums as cairo's PNG writer, so they are the bytes a PNG decoder gives.
std::vector<std::uint8_t> RawPixels(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> out{'V', 'R', 'G', 'B', 'A', '1', 0, 0};
    // Written byte by byte, so the order does not depend on the machine: a width of 300 (0x12C)
    // becomes 2C 01 00 00.
    for (std::uint32_t v : {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)})
        for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
    out.reserve(out.size() + static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the stride, which may be larger than w * 4. A pixel is a native
        // 32-bit word with alpha on top, so it is read as a number and shifted.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t px = row[x];
            const unsigned a = px >> 24;
            // Adding a / 2 rounds to the nearest value: with alpha 128, a stored 64 gives (64 *
            // 255 + 64) / 128 = 128. A premultiplied colour is at most a, so the result fits a
            // byte. Alpha 0 gives 0 instead of a division by zero.
            auto un = [a](unsigned c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            out.push_back(un((px >> 16) & 0xff));
            out.push_back(un((px >> 8) & 0xff));
            out.push_back(un(px & 0xff));
            out.push_back(static_cast<std::uint8_t>(a));
        }
    }
    return out;
}

// Cuts four characters, so the name must end in ".png", as ReadRecipe names the loose outputs.
std::string RawFile(const std::string& png) { return png.substr(0, png.size() - 4) + ".rgba"; }

// Failures are gathered in a string and thrown at the end, after the cairo and rsvg objects are
// released; throwing earlier would leak them. It changes no picture but p, so several threads can
// draw different pictures at once.
void Draw(Picture& p, Frame source) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
    cairo_t* cr = cairo_create(surface);
    std::string failure;
    if (!p.svg.empty()) {
        GError* error = nullptr;
        RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(p.svg.data()), p.svg.size(), &error);
        if (!handle) {
            failure = error ? error->message : "unreadable SVG";
        } else {
            // The source is drawn at its own size; then placed or cropped onto the output.
            double sw = source.w, sh = source.h;
            // Without a frame the svg's own pixel size is used. If it has none that can be worked
            // out, the output size passed in as source stays, and the drawing fills the output.
            if (p.srcFrame.empty()) {
                gdouble w = 0, h = 0;
                if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) sw = w, sh = h;
            }
            if (p.crop) {
                // The smaller factor fits the whole box. On a 160x160 output an 80x100 box gets
                // min(2, 1.6) = 1.6, becomes 128x160 and is moved right by (160 - 128) / 2 = 16.
                // Nothing clips to the box, so what the source draws beside it shows in the
                // margins.
                const double k = std::min(p.w / p.crop->w, p.h / p.crop->h);
                cairo_translate(cr, (p.w - p.crop->w * k) / 2, (p.h - p.crop->h * k) / 2);
                cairo_scale(cr, k, k);
                // For a point of the source the calls work backwards: this shift brings the box's
                // corner to 0, then comes the scale, then the centring. In another order the
                // shifts would be scaled wrongly.
                cairo_translate(cr, -p.crop->x, -p.crop->y);
            } else if (p.place) {
                // Centre of the source at (x, y) from the output's centre, y up.
                cairo_translate(cr, p.w / 2.0 + p.place->x, p.h / 2.0 - p.place->y);
                cairo_scale(cr, p.place->scale, p.place->scale);
                cairo_translate(cr, -sw / 2, -sh / 2);
            } else if (sw != p.w || sh != p.h) {
                // The axes have separate factors, so an output of another shape stretches the
                // picture.
                cairo_scale(cr, p.w / sw, p.h / sh);
            }
            RsvgRectangle viewport{0, 0, sw, sh};
            if (!rsvg_handle_render_document(handle, cr, &viewport, &error))
                failure = error ? error->message : "cannot draw";
            g_object_unref(handle);
        }
        if (error) g_error_free(error);
    }
    cairo_destroy(cr);
    // Pending drawing has to reach the pixel memory before RawPixels reads it directly.
    cairo_surface_flush(surface);
    if (failure.empty() && cairo_surface_write_to_png_stream(surface, AppendPng, &p.png) != CAIRO_STATUS_SUCCESS)
        failure = "cannot encode PNG";
    if (failure.empty() && p.raw) p.rgba = RawPixels(surface);
    cairo_surface_destroy(surface);
    if (!failure.empty()) throw ArtError(p.where + ": " + failure);
}

// Writes beside the target and renames, so a reader does not meet a half-written file. The
// temporary lies in the same folder because a rename cannot cross file systems.
void WriteAtomically(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    const fs::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw ArtError("cannot write " + tmp.string());
    }
    fs::rename(tmp, file);
}

void WriteBundle(const fs::path& file, const Output& o, const std::vector<Picture>& pictures) {
    fs::create_directories(file.parent_path());
    const fs::path tmp = file.string() + ".tmp";
    int err = 0;
    zip_t* zip = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!zip) throw ArtError("cannot write " + tmp.string());
    for (auto& [name, index] : o.members) {
        const auto& png = pictures[index].png;
        // libzip reads the buffer when the archive is closed, not here, and the 0 leaves the
        // memory with the picture. The png vectors must stay untouched until zip_close.
        zip_source_t* source = zip_source_buffer(zip, png.data(), png.size(), 0);
        const std::string entry = name + ".png";
        zip_int64_t at = source ? zip_file_add(zip, entry.c_str(), source, ZIP_FL_OVERWRITE) : -1;
        if (at < 0) {
            // A source that was added belongs to the archive; one that was refused has to be freed
            // here.
            if (source) zip_source_free(source);
            zip_discard(zip);
            throw ArtError("cannot add " + entry + " to " + file.string());
        }
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);  // PNG is packed already
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(at), 0, 0);                   // same inputs, same bytes
    }
    // The entries are written out in this call, so a full disk shows here. After a failed close
    // the archive is still open, hence the discard.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw ArtError("cannot write " + file.string());
    }
    fs::rename(tmp, file);
}

// The names are hashed too, so adding, removing or renaming a member rewrites the bundle. Changing
// "rgba1" rewrites the loose pictures and leaves the bundles alone.
std::uint64_t OutputHash(const Output& o, const std::vector<Picture>& pictures) {
    std::uint64_t h = Fnv(1469598103934665603ull, o.file);
    if (!o.bundle) return Fnv(Fnv(h, "rgba1"), std::to_string(pictures[o.loose].hash));
    for (auto& [name, index] : o.members) h = Fnv(Fnv(h, name), std::to_string(pictures[index].hash));
    return h;
}

// Picks the outputs that are out of date, draws their pictures on several threads and writes the
// files from this thread. A failed drawing throws before the first output is written. The hashes
// are stored after the files, so a run that breaks off does not record its work as done.
int Run(const fs::path& src, const fs::path& out, unsigned jobs) {
    Recipes recipes(src);
    recipes.ReadAll();
    fs::create_directories(out);

    // What the last run made, so unchanged files are left alone.
    std::map<std::string, std::uint64_t> previous;
    {
        // On a first run the stream fails to open and previous stays empty, so everything is
        // drawn. The names can be read back with >> because recipe words hold no spaces.
        std::ifstream in(out / ".art-hashes");
        std::string file;
        std::uint64_t hash = 0;
        while (in >> file >> hash) previous[file] = hash;
    }
    // Pointers into recipes.outputs stay valid, since the map is not changed after ReadAll.
    std::vector<const Output*> todo;
    std::map<std::string, std::uint64_t> hashes;
    std::vector<char> needed(recipes.pictures.size(), 0);
    for (auto& [file, o] : recipes.outputs) {
        hashes[file] = OutputHash(o, recipes.pictures);
        auto it = previous.find(file);
        // A matching hash is not enough: a file that was deleted is made again, and so is a loose
        // picture whose decoded file is gone.
        if (it != previous.end() && it->second == hashes[file] && fs::exists(out / file) &&
            (o.bundle || fs::exists(out / RawFile(file))))
            continue;
        todo.push_back(&o);
        // A bundle is rewritten whole, so one changed member marks the others for drawing as well;
        // the bytes of unchanged pictures are not kept from the last run.
        if (o.bundle)
            for (auto& [name, index] : o.members) needed[index] = 1;
        else
            needed[o.loose] = 1;
    }

    std::vector<std::size_t> queue;
    for (std::size_t i = 0; i < needed.size(); ++i)
        if (needed[i]) queue.push_back(i);
    std::atomic<std::size_t> next{0};
    std::mutex failMutex;
    std::string failure;
    auto worker = [&] {
        for (;;) {
            // Hands out positions in the queue, so no two workers get the same picture and the
            // pictures need no lock.
            std::size_t k = next.fetch_add(1);
            if (k >= queue.size()) return;
            Picture& p = recipes.pictures[queue[k]];
            try {
                Draw(p, recipes.SourceSize(p));
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failMutex);
                // Keeps the first message. This worker stops, while the others carry on with the
                // queue; the run fails after the joins.
                if (failure.empty()) failure = e.what();
                return;
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::max(1u, jobs); ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    if (!failure.empty()) throw ArtError(failure);

    for (const Output* o : todo) {
        if (o->bundle)
            WriteBundle(out / o->file, *o, recipes.pictures);
        else {
            WriteAtomically(out / o->file, recipes.pictures[o->loose].png);
            WriteAtomically(out / RawFile(o->file), recipes.pictures[o->loose].rgba);
        }
    }

    // Files of pictures no recipe makes any more would hide a missing picture.
    for (const char* folder : {"StreamingAssets", "Vestro"}) {
        if (!fs::exists(out / folder)) continue;
        // Collected first and removed afterwards, so that the folder does not change under the
        // iterator.
        std::vector<fs::path> stale;
        for (auto& e : fs::recursive_directory_iterator(out / folder))
            if (e.is_regular_file()) {
                std::string file = fs::relative(e.path(), out).generic_string();
                // outputs holds the PNG names alone, so "Vestro/a.rgba" is looked up as
                // "Vestro/a.png". Other leftovers, such as an old .tmp file, are not found there
                // and go.
                if (file.size() > 5 && file.ends_with(".rgba")) file = file.substr(0, file.size() - 5) + ".png";
                if (!recipes.outputs.count(file)) stale.push_back(e.path());
            }
        for (auto& f : stale) fs::remove(f);
    }

    {
        std::ofstream h(out / ".art-hashes.tmp", std::ios::trunc);
        for (auto& [file, hash] : hashes) h << file << ' ' << hash << '\n';
    }
    fs::rename(out / ".art-hashes.tmp", out / ".art-hashes");

    // The list of pictures for the data checker: "item <name>", "thumb <group> <name>" (the group
    // as its bundle file is named, in lower case), "loose <path>".
    std::ostringstream list;
    for (auto& [file, o] : recipes.outputs) {
        if (!o.bundle) {
            list << "loose " << file.substr(0, file.size() - 4) << '\n';
            continue;
        }
        const bool item = file.rfind("StreamingAssets/item/", 0) == 0;
        const std::string group = fs::path(file).stem().string();
        for (auto& [name, index] : o.members) list << (item ? "item " : "thumb " + group + " ") << name << '\n';
    }
    const std::string text = list.str();
    // Left untouched when the text is the same, which keeps its time stamp.
    if (!fs::exists(out / "pictures.txt") || ReadFile(out / "pictures.txt") != text)
        WriteAtomically(out / "pictures.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
    std::printf("vestro_art: %zu pictures, %zu drawn, %zu files written\n", recipes.pictures.size(), queue.size(),
                todo.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path src = "art", out = "build/art";
    // hardware_concurrency may return 0 when the number is unknown, which the outer max turns into
    // 1. A machine with 16 threads gets 8, while --jobs may ask for more.
    unsigned jobs = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option at the end with no value after it matches no branch and leads to the usage
        // text.
        if (arg == "--src" && i + 1 < argc)
            src = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--jobs" && i + 1 < argc)
            jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else {
            std::fprintf(stderr, "usage: vestro_art [--src DIR] [--out DIR] [--jobs N]\n");
            return 2;
        }
    }
    try {
        return Run(src, out, jobs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vestro_art: %s\n", e.what());
        return 1;
    }
}
