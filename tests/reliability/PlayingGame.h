#pragma once
// The kill test's playing session: the headless game on one data folder, played by a bot that
// plays main-line contests and takes every reward with its video, killed at random moments; after
// each kill, what the files hold must add up (see PlayingGame.cpp).
#include <cstdint>
#include <filesystem>
#include <string>

namespace killtest {

// What a fresh start would read from the data folder.
struct Saved {
    int gold = 0, diamonds = 0;
    int playCount = 1, rewardId = 1;
    int paidContests = 0;  // contests whose reward is in the currencies
    int waiting = 0;       // rewards kept for the next start to pay
};

// The folder a returning player starts on: the tutorial done, nothing else.
void PrepareFolder(const std::filesystem::path& dir);

// Plays the game on the folder until it is killed; exits with 5 when the bot meets a screen it
// cannot go on from for a minute of play.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& dir, std::uint32_t seed);

// Reads the folder as the next start would; `problem` says what does not add up (a damaged or
// rolled-back file, a torn record line inside a file, a reward paid twice or lost), against
// `before`, what the previous kill left.
Saved ReadFolder(const std::filesystem::path& dir, const Saved& before, std::string& problem);

}  // namespace killtest
