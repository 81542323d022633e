// Writes the game's sound clips (short tones of our own) as WAV files into a folder:
//   makesounds resources/Sound
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One row of the table in main. The name becomes the file name without its extension, and the
// other fields drive the sample loop in Write.
struct Clip {
    const char* name;
    float seconds;
    float startHz, endHz;  // a sweep; the same value gives a steady tone
    bool pulsed;           // short beats, for the music loops
};

// Samples per second. With one byte per sample and one channel this is also the byte rate, so the
// header carries it twice.
constexpr int kRate = 11025;

// Writes the lowest byte first, as WAV requires, whatever the byte order of the host: 22050
// (0x5622) goes out as 22 56 00 00.
void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}

// Builds all samples in memory first, because the header needs their count before the data. An
// existing file is overwritten.
bool Write(const std::filesystem::path& file, const Clip& c) {
    // The fraction is dropped: 0.25 s gives 2756.25, so 2756 samples.
    const int count = static_cast<int>(c.seconds * kRate);
    std::vector<std::uint8_t> samples(count);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double hz = c.startHz + (c.endHz - c.startHz) * t;
        // Summing the phase step by step keeps a sweep smooth and on pitch. Using sin(2 * pi * hz
        // * time) instead would make a 600 to 900 Hz sweep reach 1200 Hz at its end.
        phase += 2 * M_PI * hz / kRate;
        // Each fade takes 1/40 of the clip, so 50 ms of a 2 s loop.
        double envelope = std::min(1.0, std::min(t * 40, (1 - t) * 40));  // no clicks at the ends
        // t * c.seconds is the time in seconds, so this beats four times a second between full
        // volume and silence.
        if (c.pulsed) envelope *= 0.5 + 0.5 * std::cos(2 * M_PI * 4 * t * c.seconds);
        // 8-bit WAV samples are unsigned with silence at 128. The swing of 60 keeps values within
        // 68 to 188, so the cast can't wrap.
        samples[i] = static_cast<std::uint8_t>(128 + 60 * envelope * std::sin(phase));
    }
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out.write("RIFF", 4);
    // Size of all that follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    Put32(out, 36 + count);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate);
    Put16(out, 1);
    Put16(out, 8);
    out.write("data", 4);
    Put32(out, count);
    out.write(reinterpret_cast<const char*>(samples.data()), count);
    // A stream stays failed after an error, so this one check covers the writes above.
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds OUTPUT_FOLDER\n");
        return 2;
    }
    const Clip clips[] = {
        {"MenuBGM", 2.0f, 392, 392, true},
        {"DressBGM", 2.0f, 440, 440, true},
        {"studio_BGM", 2.0f, 330, 330, true},
        {"PK", 1.0f, 220, 260, true},
        {"HeadPKFind", 0.4f, 600, 900, false},
        {"Card", 0.3f, 800, 800, false},
        {"Clicked", 0.08f, 1200, 1000, false},
        {"Dialog", 0.25f, 700, 760, false},
        {"JBWinner", 0.8f, 500, 1000, false},
        {"RewardItemFx", 0.5f, 900, 1400, false},
        {"TopUp", 0.5f, 600, 1200, false},
        {"general_ProgressBar", 0.6f, 300, 900, false},
        {"studio_Acne", 0.15f, 500, 300, false},
        {"studio_Lip", 0.3f, 650, 650, false},
        {"studio_MaskShining", 0.6f, 1500, 2000, false},
        {"studio_ScoreAdding", 0.2f, 1000, 1100, false},
        {"studio_ShaveEyebrow", 0.3f, 2000, 1800, false},
        {"studio_UnLockItem", 0.4f, 700, 1400, false},
        {"studio_WashFace", 0.5f, 250, 200, false},
    };
    const std::filesystem::path dir(argv[1]);
    std::filesystem::create_directories(dir);
    // The first failure ends the run, and clips written before it stay in the folder.
    for (const Clip& c : clips) {
        if (!Write(dir / (std::string(c.name) + ".wav"), c)) {
            std::fprintf(stderr, "makesounds: cannot write %s\n", c.name);
            return 1;
        }
    }
    return 0;
}
