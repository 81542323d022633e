#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/GameManagers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/TableText.h"
#include "game/GameWiring.h"
#include "game/RedPointManager.h"
#include "game/ThemeAndPractiseData.h"
#include "services/IsoTime.h"
#include "services/savefile/SaveFile.h"

namespace contestdata {

using namespace std::chrono_literals;
using TimePoint = std::chrono::system_clock::time_point;

// A quarter second past a whole second, so the lost fraction of saved ends shows.
inline const TimePoint kNow = *services::ParseIso8601("2026-03-01T09:00:00.250Z");

// A copy of the sample tables to change.
class TableCopy {
public:
    TableCopy()
        : root_(std::filesystem::temp_directory_path() /
                ("contest-tables-" + std::to_string(::getpid()) + "-" + std::to_string(n_++))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        std::filesystem::copy(std::filesystem::path(VESTRO_RESOURCES_DIR) / "Table", root_ / "Table");
    }
    ~TableCopy() { std::filesystem::remove_all(root_); }
    TableCopy(const TableCopy&) = delete;
    TableCopy& operator=(const TableCopy&) = delete;

    std::filesystem::path File(const std::string& table) const { return root_ / "Table" / (table + ".json"); }
    std::vector<std::string> Lines(const std::string& table) const {
        std::ifstream in(File(table), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    void Save(const std::string& table, const std::vector<std::string>& lines) const {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) text += lines[i] + (i + 1 < lines.size() ? "\n" : "");
        std::ofstream(File(table), std::ios::binary) << text;
    }
    // Replaces `from` by `to` in the first line that holds `from`.
    void Replace(const std::string& table, const std::string& from, const std::string& to) const {
        std::vector<std::string> lines = Lines(table);
        for (std::string& line : lines)
            if (auto at = line.find(from); at != std::string::npos) {
                line.replace(at, from.size(), to);
                Save(table, lines);
                return;
            }
        ADD_FAILURE() << "no line of " << table << " holds " << from;
    }
    // The body rows, replaced as a whole.
    void Rows(const std::string& table, const std::vector<std::string>& rows) const {
        std::vector<std::string> lines{"["};
        for (std::size_t i = 0; i < rows.size(); ++i) lines.push_back(rows[i] + (i + 1 < rows.size() ? "," : ""));
        lines.push_back("]");
        Save(table, lines);
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    static inline int n_ = 0;
    std::filesystem::path root_;
};

// The holder on the hub's tables, with its clock, random source and save store in the test's
// hand. Every draw is recorded with its range; scripted draws are used before the seeded ones.
class ContestData : public ::testing::Test {
protected:
    void SetUp() override {
        Forget();
        previousRoot_ = Zel::TableRoot();
        UseTables(VESTRO_RESOURCES_DIR);
    }
    void TearDown() override {
        Forget();
        Zel::SetTableRoot(previousRoot_);
    }
    static void Forget() {
        ForgetGameManagers();
        engine::Log::Clear();
    }
    void UseTables(const std::filesystem::path& root) {
        Zel::SetTableRoot(root.string());
        Zel::CommonData::Reset();
        game::RegisterLoadChecks();  // the game's start-up gives the hub the contest checks
        Zel::CommonData::Instance().LoadTables();
    }

    ThemeAndPractiseData& Start() {
        ThemeAndPractiseData::Sources sources;
        sources.now = [this] { return now; };
        sources.random = [this](int lo, int hi) {
            draws.emplace_back(lo, hi);
            if (!script.empty()) {
                int value = script.front();
                script.pop_front();
                return value;
            }
            return random.Range(lo, hi);
        };
        sources.store = &store;
        return ThemeAndPractiseData::Create(std::move(sources));
    }
    // A new process on the same save: the badges start at 0 again.
    ThemeAndPractiseData& Restart() {
        ThemeAndPractiseData::Reset();
        RedPointManager::Reset();
        draws.clear();
        return Start();
    }
    static void Tick(int seconds) {
        for (int i = 0; i < seconds; ++i) Zel::EventCenter::Broadcast<Zel::EventType::UpdateEverySecond>();
    }
    static int Badge(const std::string& (RedPointManager::*path)() const) {
        RedPointManager& red = RedPointManager::Instance();
        return red.GetRedpointCount((red.*path)());
    }
    std::string SavedText(const std::string& key) const { return store.Get<std::string>(key); }

    TimePoint now = kNow;
    engine::Random random{7};
    std::deque<int> script;
    std::vector<std::pair<int, int>> draws;
    services::savefile::SaveFile store;

private:
    std::string previousRoot_;
};

}  // namespace contestdata
