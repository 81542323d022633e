// Compares a window dump of the X server (xwd's format) with the headless run's PNG of the same
// script, and writes the dump as PNG beside it so the two can be looked at side by side.
//   xwd_compare WINDOW.xwd HEADLESS.png OUT.png [MAX_MEAN_DIFFERENCE]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Brings both pictures into one packed RGB layout, so comparing them is a single pass over two
// byte arrays. Pixel (x, y) starts at byte (y * width + x) * 3, with no padding between rows. The
// readers and the writer report failure by throwing; main turns that into exit code 1, which also
// stands for differing sizes or a mean over the limit, while too few arguments give 2.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom
};

// Header words are read most significant byte first, whatever order the pixels use: 00 00 00 07
// gives 7.
std::uint32_t Big32(const std::vector<std::uint8_t>& b, std::size_t at) {
    if (at + 4 > b.size()) throw std::runtime_error("the dump ends inside its header");
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// How far a masked channel must move down to start at bit 0: 0xFF0000 gives 16. The test for zero
// ends the loop on an empty mask, which gives 0.
int Shift(std::uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
}

// Only what Xvfb writes for a true-colour window: a Z pixmap of 24 or 32 bits a pixel.
Picture ReadXwd(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 100) throw std::runtime_error(path + ": too short for a window dump");
    auto field = [&](int i) { return Big32(b, std::size_t(i) * 4); };
    const std::uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5);
    const std::uint32_t byteOrder = field(7), bpp = field(11), stride = field(12);
    const std::uint32_t masks[3] = {field(14), field(15), field(16)};
    const std::uint32_t ncolors = field(19);
    if (field(1) != 7 || format != 2) throw std::runtime_error(path + ": not a version 7 Z pixmap dump");
    if (bpp != 24 && bpp != 32) throw std::runtime_error(path + ": " + std::to_string(bpp) + " bits a pixel");
    // Rows may be padded, so the stride may exceed the pixel bytes but not fall below them.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || stride < width * (bpp / 8))
        throw std::runtime_error(path + ": implausible size");
    // The pixels follow the header, whose size the dump states itself, and a colour map of 12
    // bytes an entry: 107 + 256 * 12 = 3179.
    const std::size_t pixels = std::size_t(headerSize) + std::size_t(ncolors) * 12;
    // Every row counts at its full stride, which keeps the unchecked indexing below inside `b`.
    if (pixels + std::size_t(stride) * height > b.size()) throw std::runtime_error(path + ": the pixels are cut short");

    Picture p{int(width), int(height), std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
    const int bytes = int(bpp / 8);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* q = &b[pixels + std::size_t(y) * stride + std::size_t(x) * bytes];
            std::uint32_t v = 0;
            // With order 0 the lowest byte comes first: 30 20 10 00 becomes 0x00102030, and a red
            // mask of 0xFF0000 then yields 0x10.
            for (int i = 0; i < bytes; ++i) v |= std::uint32_t(q[i]) << (byteOrder == 0 ? 8 * i : 8 * (bytes - 1 - i));
            for (int c = 0; c < 3; ++c)
                p.rgb[(std::size_t(y) * width + x) * 3 + c] = std::uint8_t((v & masks[c]) >> Shift(masks[c]));
        }
    return p;
}

Picture ReadPng(const std::string& path) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(path + ": " + IMG_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    if (!s) throw std::runtime_error(path + ": " + SDL_GetError());
    Picture p{s->w, s->h, std::vector<std::uint8_t>(std::size_t(s->w) * s->h * 3)};
    // Copied row by row because SDL may pad them: the pitch can be larger than width * 3.
    for (int y = 0; y < s->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * s->pitch, std::size_t(s->w) * 3,
                    p.rgb.begin() + std::ptrdiff_t(y) * s->w * 3);
    return p;
}

void WritePng(const Picture& p, const std::string& path) {
    // The surface borrows the bytes of `p` without copying or freeing them, so `p` must outlive
    // it. The cast only satisfies SDL's signature; saving just reads.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgb.data()), p.width, p.height, 24, p.width * 3,
                                           SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!s || IMG_SavePNG(s.get(), path.c_str()) != 0) throw std::runtime_error(path + ": cannot write");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: xwd_compare WINDOW.xwd HEADLESS.png OUT.png [MAX_MEAN_DIFFERENCE]\n");
        return 2;
    }
    const double limit = argc > 4 ? std::atof(argv[4]) : 2.0;
    try {
        const Picture window = ReadXwd(argv[1]);
        // Written before the headless picture is read, so the PNG is there to look at even when
        // the comparison fails.
        WritePng(window, argv[3]);
        const Picture headless = ReadPng(argv[2]);
        // Equal sizes also mean equal array lengths, which the shared index below relies on.
        if (window.width != headless.width || window.height != headless.height) {
            std::fprintf(stderr, "the window is %dx%d, the headless screen %dx%d\n", window.width, window.height,
                         headless.width, headless.height);
            return 1;
        }
        double sum = 0;
        // The mean is over channel bytes, not pixels: if 1% of them differ by 100, it is 1.0.
        for (std::size_t i = 0; i < window.rgb.size(); ++i) sum += std::abs(int(window.rgb[i]) - int(headless.rgb[i]));
        const double mean = sum / double(window.rgb.size());
        std::printf("mean difference %.3f of 255 (at most %.3f)\n", mean, limit);
        return mean <= limit ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "xwd_compare: %s\n", e.what());
        return 1;
    }
}
