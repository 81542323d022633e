#include "tests/reliability/PlayingGame.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/GameTypes.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AppBackends.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiComponents.h"
#include "framework/PanelController.h"
#include "framework/TableText.h"
#include "framework/WidgetComponents.h"
#include "game/PendingRewards.h"
#include "services/ads/MediationService.h"
#include "services/savefile/SaveLibrary.h"

#ifndef VESTRO_RESOURCES_DIR
#define VESTRO_RESOURCES_DIR "resources"
#endif

namespace fs = std::filesystem;

namespace killtest {

namespace {

constexpr float kFrame = 0.05f;

// Plays main-line contests for ever: start, look, submit, the reward with its video, home, and
// whatever windows come between.
class Bot {
public:
    explicit Bot(engine::App& app) : app_(app) {}

    // One move, then a little play; false after a minute of play on screens it does not know.
    bool Turn() {
        if (Move())
            lost_ = 0;
        else
            lost_ += 0.3f;
        Play(0.3f);
        return lost_ < 60;
    }
    std::string OpenPanels() {
        std::string open;
        for (const char* name : {"HomePanel", "MatchPanel", "VSPanel", "DressPanel", "GameOverPanel", "RewardPanel",
                                 "RewardCityPanel", "RatePanel", "RewardCurrencyWindow", "GameLoadingPanel"})
            if (Open(name)) open += std::string(" ") + name;
        return open.empty() ? " none" : open;
    }

private:
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) app_.Step(kFrame);
    }
    bool Move() {
        // Ads play out by themselves (headless, they are watched to the end).
        if (app_.Service<services::ads::MediationService>().IsShowing()) return true;
        const std::string windows = "CanvasRoot/CanvasWindows/";
        if (Open("RewardCurrencyWindow")) {
            for (const char* ok : {"/Content/B/OKBtn", "/Content/C/OKBtn"})
                if (Tap(windows + "RewardCurrencyWindow(Clone)" + ok)) break;
            return true;
        }
        for (const char* name : {"RewardPanel", "RewardCityPanel"})
            if (Open(name)) return Tap(windows + name + "(Clone)/Content/OKButton") || true;
        if (Open("RatePanel")) return Tap(windows + "RatePanel(Clone)/BG/CloseButton") || true;
        if (Open("GameOverPanel") || Open("VSPanel") || Open("GameLoadingPanel")) return true;
        if (!Open("DressPanel")) submitted_ = false;
        if (Open("DressPanel")) {
            const std::string ui = "CanvasRoot/Canvas/DressPanel(Clone)/UI/";
            if (!submitted_ && Tap(ui + "SubmitLookButton")) {
                submitted_ = true;
                return true;
            }
            if (!submitted_ && Tap(ui + "PreViewButton")) {
                Play(2);  // the preview takes its time to bring up the submit button
                return true;
            }
            // After the result the home group pops up; until then the judging plays.
            if (Usable(ui + "HomeContent") && app_.scene().Find(ui + "HomeContent")->rect().localScale().x > 0.9f)
                Tap(ui + "HomeContent/HomeButton");
            return true;
        }
        if (Open("MatchPanel")) return Tap("CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton") || true;
        if (Open("HomePanel")) return Tap("CanvasRoot/Canvas/HomePanel(Clone)/StartButton");
        return false;
    }
    bool Open(const char* name) {
        Zel::PanelBase* p = Zel::PanelController::Instance().GetPanel(name);
        return p && !p->isCaching && p->panelTransform.get();
    }
    bool Shows(const std::string& path) {
        engine::SceneObject* o = app_.scene().Find(path);
        return o && o->activeInHierarchy();
    }
    // Shown and catching taps (a canvas group that is faded out or blocks nothing is not).
    bool Usable(const std::string& path) {
        engine::SceneObject* o = app_.scene().Find(path);
        if (!o || !o->activeInHierarchy()) return false;
        auto* group = o->GetComponent<engine::CanvasGroup>();
        return !group || (group->alpha > 0.99f && group->blocksRaycasts && group->interactable);
    }
    bool Tap(const std::string& path) {
        return Shows(path) && engine::ScriptRunner(app_, kFrame).Run("tap " + path).ok;
    }

    engine::App& app_;
    float lost_ = 0;
    bool submitted_ = false;  // the look of this visit to the dress-up screen is in
};

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a table between its first and last bracket lines, as JSON.
std::vector<nlohmann::json> TableRows(const std::string& name) {
    std::vector<nlohmann::json> rows;
    std::istringstream lines(Text(fs::path(VESTRO_RESOURCES_DIR) / "Table" / (name + ".json")));
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == ',' || line.back() == '\r')) line.pop_back();
        if (!line.empty() && line.front() == '{') rows.push_back(nlohmann::json::parse(line));
    }
    return rows;
}

// The diamonds the trophy road has paid once its saved index stands at `index`: each diamond row
// judged (from row 1 up to the one before the index) pays the reward "gain_unlock".
int RoadDiamonds(int index) {
    static const std::vector<nlohmann::json> road = TableRows("trophyRoadUnlock");
    static const int perRow = [] {
        for (const auto& row : TableRows("reward"))
            if (row.at("stringID") == "gain_unlock") return row.at("Diamond").get<int>();
        return 0;
    }();
    int sum = 0;
    for (int i = 1; i < index && i < static_cast<int>(road.size()); ++i)
        if (road[static_cast<std::size_t>(i)].at("unlockPartType").get<int>() == 7) sum += perRow;
    return sum;
}

// Every line of a record file parses, but for a last line the kill may have torn (the next start
// drops it).
std::string TornInside(const fs::path& file) {
    std::istringstream lines(Text(file));
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (!nlohmann::json::accept(all[i]))
            return file.filename().string() + " line " + std::to_string(i + 1) + " is torn: " + all[i];
    return {};
}

}  // namespace

void PrepareFolder(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Preferences prefs(dir / "prefs.json");
    prefs.SetInt("IsGuideComplete", 1);
    prefs.Save();
}

void PlayUntilKilled(const fs::path& dir, std::uint32_t seed) {
    engine::Log::SetEcho(false);
    engine::Log::AddSink([](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error) std::fprintf(stderr, "game: %s\n", entry.text.c_str());
    });
    app::Options options;
    options.headless = true;
    options.dataDir = dir.string();
    engine::AppConfig config;
    config.resourcesRoot = VESTRO_RESOURCES_DIR;
    config.width = 540;
    config.height = 960;
    config.seed = seed;
    engine::RegisterUiComponents();
    Zel::RegisterWidgetComponents();
    RegisterGameTypes();
    engine::App app(config);
    Zel::SetTableRoot(config.resourcesRoot);
    app::StartServices(app, options);
    app.RegisterScene("Start", app::BuildStartScene);
    app.LoadSceneNow("Start");
    app::ConnectLauncher(app);
    app.SetBackend(std::make_unique<engine::HeadlessBackend>());
    Bot bot(app);
    while (bot.Turn()) {
    }
    std::fprintf(stderr, "kill test: the bot found nothing to do for a minute; open:%s\n", bot.OpenPanels().c_str());
    _exit(5);
}

Saved ReadFolder(const fs::path& dir, const Saved& before, std::string& problem) {
    Saved now;
    std::string reported;
    engine::Preferences prefs(dir / "prefs.json", [&reported](const std::string& m) { reported += m + "; "; });
    if (!reported.empty()) problem = "the preferences did not read back: " + reported;
    now.playCount = prefs.GetInt("PlayCount", 1);
    now.rewardId = prefs.GetInt("RewardID", 1);

    services::savefile::SaveLibrary saves(dir);
    auto file = saves.Open(services::savefile::SaveSettings::Stored("GlobleData/GlobleData.vsav"));
    using services::savefile::LoadStatus;
    if (file.Status() == LoadStatus::Unreadable || file.Status() == LoadStatus::FromBackup)
        problem = "the global save file did not read back: " + file.Problem();
    now.gold = file.Get("GameData_GoldData", 0);
    now.diamonds = file.Get("GameData_DiamondData", 0);
    int kept = 0;
    for (const PendingRewards::Kept& k : file.Get(PendingRewards::SaveKey, std::vector<PendingRewards::Kept>{}))
        kept += k.playCount <= now.playCount;  // one whose count missed the disk is played again
    now.paidContests = now.playCount - 1 - kept;
    now.waiting = kept;
    // A start pays what the last run left before the bot can finish another contest: more than
    // one kept reward is one that was never offered.
    if (kept > 1) problem = std::to_string(kept) + " rewards wait to be paid: one was never offered again";

    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos) problem = name + " was set aside as damaged";
        if (name.find(".jsonl") != std::string::npos)
            if (std::string torn = TornInside(entry.path()); !torn.empty()) problem = torn;
    }
    if (!problem.empty()) return now;

    // The bot plays the main line alone and takes each reward twice over with the video: a win
    // pays 200 gold and 10 diamonds, a loss 100 and 4; the road's diamond rows pay the rest. So the
    // currencies tell how many wins and losses were paid, which must be the contests paid.
    const int hundreds = now.gold / 100, contestDiamonds = now.diamonds - RoadDiamonds(now.rewardId);
    const int wins2 = contestDiamonds - 4 * hundreds;  // twice the wins
    const int wins = wins2 / 2, losses = hundreds - 2 * wins;
    const std::string sums = "gold " + std::to_string(now.gold) + ", diamonds " + std::to_string(now.diamonds) +
                             ", play count " + std::to_string(now.playCount) + ", road index " +
                             std::to_string(now.rewardId) + ", contests paid " + std::to_string(now.paidContests);
    if (now.gold % 100 != 0 || wins2 < 0 || wins2 % 2 != 0 || losses < 0 || wins + losses != now.paidContests)
        problem = "the currencies do not add up to the contests paid (" + sums + ")";
    if (now.playCount < before.playCount || now.rewardId < before.rewardId || now.gold < before.gold ||
        now.diamonds < before.diamonds)
        problem = "saved progress went back (" + sums + "; before: gold " + std::to_string(before.gold) +
                  ", diamonds " + std::to_string(before.diamonds) + ", play count " + std::to_string(before.playCount) +
                  ")";
    return now;
}

}  // namespace killtest
