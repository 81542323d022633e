// The face-spa screen on the whole game: opened from the studio with a customer, its pages of
// tools from the tool table, the customer's steps played by dragging the tools over her face
// through the input layer, the score bar and its emoji, the pages' Next, Back, and the hand-over
// to the dress-up screen's make-up. Screenshots: build/screenshots/facespa-screen-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "facespa/FaceSpaDrag.h"
#include "facespa/FaceSpaMask.h"
#include "facespa/FaceSpaPanel.h"
#include "facespa/FaceSpaPlayer.h"
#include "facespa/FaceSpaStepType.h"
#include "facespa/StudioDataManager.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableManager.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/AdsController.h"
#include "game/GameManager.h"
#include "game/IAds.h"
#include "game/PlayerPrefsData.h"
#include "support/GameRun.h"
#include "support/ScreenParts.h"

namespace fs = std::filesystem;
using engine::Vec2;

namespace {

constexpr const char* kSpa = "CanvasRoot/Canvas/FaceSpaPanel(Clone)";

// Rewarded videos that wait for the player to watch them.
struct Videos : Zel::IAds {
    static inline std::function<void()> pending;
    void InitAds() override {}
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string&) override {
        pending = std::move(onRewarded);
        return true;
    }
    void PlayInsertAds(std::function<void()> done, bool, const std::string&) override {
        if (done) done();
    }
    void ShowBanner(int) override {}
    void HideBanner() override {}
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}
};

struct Row {
    SPAType type;
    bool ad;
    int score;
};

class FaceSpaScreen : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir = fs::temp_directory_path() / ("facespa-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        engine::RegisterUiComponents();
        Zel::RegisterWidgetComponents();
        RegisterGameTypes();
    }
    void TearDown() override {
        app.reset();
        Forget();
        fs::remove_all(dir);
    }
    static void Forget() {
        testsupport::ForgetGameRun();
        Zel::LocalDataManager::Reset();
        Zel::Tools::Reset();
        Videos::pending = nullptr;
    }
    // The game at its home screen; `tutorialDone`: the studio tutorial was played before.
    void Launch(bool tutorialDone = true) {
        Forget();
        Zel::MordaData::Instance().UseStore(std::make_unique<engine::Preferences>(dir / "prefs.json"));
        PlayerPrefsData::IsGuideComplete(true);
        if (tutorialDone) PlayerPrefsData::Guide_Studio_Completed(true);
        PlayerPrefsData::TrophyCount(150);
        PlayerPrefsData::GetRewardID(31);
        engine::Log::Clear();
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        app = std::make_unique<engine::App>(config);
        Zel::AdsController::Instance().Init(std::make_unique<Videos>());
        Zel::LocalDataManager::Instance().Library().SetStorageFolder(dir);
        Zel::GameLanuch::Register({});
        app::BuildStartScene(*app);
        Wait(5);
        ASSERT_TRUE(IsOpen("HomePanel"));
    }
    // The tool table replaced by `rows` (ids from 1), as the screen reads it when it opens.
    static void Tools(const std::vector<Row>& rows) {
        auto& table = Zel::CommonData::Instance().dic_FaceSpaData;
        table = {};
        int id = 0;
        for (const Row& r : rows) {
            FaceSpaData row;
            row.ID = ++id;
            row.Tool = std::string(SpaTypeName(r.type)) + std::to_string(id);
            row.SPAType = r.type;
            row.AdUnlock = r.ad;
            row.Score1 = r.score;
            table.Add(id, row);
        }
    }
    // The studio's OK on customer `customer`, as the studio leaves it.
    void OpenSpa(int customer = 1) {
        StudioDataManager& studio = *StudioDataManager::GetInstance();
        studio._StudioData = &Zel::CommonData::Instance().dic_StudioData.at(customer);
        studio.playerIndex = customer;
        Zel::PanelController::Instance().Close("HomePanel");
        Zel::PanelController::Instance().Open("FaceSpaPanel");
        Wait(0.2f);
        ASSERT_TRUE(IsOpen("FaceSpaPanel"));
    }
    void Wait(float seconds, float dt = 0.05f) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) app->Step(dt);
    }
    void Tap(const std::string& path) {
        auto result = engine::ScriptRunner(*app, 0.05f).Run("tap " + path);
        ASSERT_TRUE(result.ok) << result.message;
        Wait(0.5f);
    }
    bool IsOpen(const std::string& name) {
        Zel::PanelBase* p = Zel::PanelController::Instance().GetPanel(name);
        return p && !p->isCaching && p->panelTransform.get();
    }
    bool Shown(const std::string& path) {
        engine::SceneObject* o = app->scene().Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        engine::SceneObject* o = app->scene().Find(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    static std::string Language(int id) { return Zel::CommonData::Instance().LanguageData.at(id).text; }
    FaceSpaPanel& Panel() {
        return *static_cast<FaceSpaPanel*>(Zel::PanelController::Instance().GetPanel("FaceSpaPanel"));
    }
    FaceSpaPlayer& Customer() { return *Panel().panelTransform->GetComponent<FaceSpaPlayer>(); }
    FaceSpaDrag& Tool(const std::string& page, int k) {
        engine::SceneObject* o =
            app->scene().Find(std::string(kSpa) + "/Tray/viewPort/" + page + "/" + page + std::to_string(k));
        if (!o) throw std::runtime_error("no tool " + page + std::to_string(k));
        return *o->GetComponent<FaceSpaDrag>();
    }
    std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (const EmjioProgress& m : Panel()._Component->_EmjioProgresses) lit.push_back(!m.mask);
        return lit;
    }
    float Fill() { return Panel()._Component->slider_Img->fillAmount; }
    void Screenshot(const std::string& name) {
        const fs::path out = fs::path(VESTRO_BINARY_DIR) / "screenshots";
        fs::create_directories(out);
        app->Service<engine::Display>().Capture()->SavePNG((out / ("facespa-screen-" + name + ".png")).string());
    }

    // --- the player's hand ---
    engine::EventSystem& pointer() { return app->Service<engine::EventSystem>(); }
    // Presses the tool, moves through `path` one point a frame, holds a moment and lets go.
    void Drag(FaceSpaDrag& tool, const std::vector<Vec2>& path, int hold = 40) {
        pointer().PointerDown(tool.m_Rect->rect().position().xy());
        app->Step(1 / 60.f);
        for (Vec2 p : path) {
            pointer().PointerMove(p);
            app->Step(1 / 60.f);
        }
        for (int i = 0; i < hold; ++i) app->Step(1 / 60.f);
        pointer().PointerUp(path.empty() ? tool.m_Rect->rect().position().xy() : path.back());
        app->Step(1 / 60.f);
    }
    // Where the finger must be for the tool's tip (its brush for `kind`) to be at `tip`.
    static Vec2 FingerFor(FaceSpaDrag& tool, const FaceSpaMask* kind, Vec2 tip) {
        Vec2 lift = tool.m_offset.xy();
        if (kind) lift = lift + kind->offsetPos.xy();
        return tip - engine::ScreenSpace::UnitsToPixels(*tool.m_Rect, lift);
    }
    // Rows 20 px apart over the rectangles, 16 px a frame, for the tool's brush.
    static std::vector<Vec2> Sweep(FaceSpaDrag& tool, const FaceSpaMask& kind, const std::vector<engine::Rect>& over) {
        std::vector<Vec2> path;
        bool right = true;
        for (const engine::Rect& r : over)
            for (float y = r.y + 2; y < r.y + r.height + 10; y += 20, right = !right)
                for (float x = 0; x <= r.width; x += 16) {
                    const float at = right ? r.x + x : r.x + r.width - x;
                    path.push_back(FingerFor(tool, &kind, {at, std::min(y, r.y + r.height - 2)}));
                }
        return path;
    }
    static engine::Rect Area(const FaceSpaMask& m) { return m.M_Img->rect().worldRect(); }

    // Each step played to its end with the first tool of its page.
    void Cleanse(int k = 1) {
        FaceSpaDrag& tool = Tool("facial", k);
        std::vector<Vec2> path;
        for (auto& b : Customer().paomoList) {
            const Vec2 c = b->rect().worldRect().center();
            // Through the bubble and out again: it comes up as the cleanser leaves it.
            for (float dx : {-120.f, 0.f, 120.f, 240.f})
                path.push_back(FingerFor(tool, nullptr, c + Vec2{dx, 0}) + Vec2{40, -60});
        }
        Drag(tool, path, 2);
    }
    void Acne(int k = 1) {
        FaceSpaDrag& tool = Tool("acne_removing", k);
        std::vector<engine::Rect> spots;
        for (auto& s : Customer().list_AcneFaceSpaMask) spots.push_back(Area(*s));
        Drag(tool, Sweep(tool, *Customer().list_AcneFaceSpaMask.front(), spots));
    }
    void Brows(int k = 1) {
        FaceSpaDrag& tool = Tool("eyebrow_trimmer", k);
        Drag(tool, Sweep(tool, *Customer()._EyeBrowFaceSpaMask, {Area(*Customer()._EyeBrowFaceSpaMask)}));
    }
    void FaceMask(int k = 1) {
        FaceSpaDrag& tool = Tool("mask", k);
        Drag(tool, Sweep(tool, *Customer()._MaskFaceSpaMask, {Area(*Customer()._MaskFaceSpaMask)}));
    }
    void Lips(int k = 1, int hold = 40) {
        FaceSpaDrag& tool = Tool("labial_membrane", k);
        Lip_FaceSpaMask& lip = *Customer().list_LipFaceSpaMask.at(static_cast<std::size_t>(k - 1));
        Drag(tool, Sweep(tool, lip, {Area(lip)}), hold);
    }
    void Next() {
        ASSERT_TRUE(Shown(std::string(kSpa) + "/NextButton"));
        Tap(std::string(kSpa) + "/NextButton");
        Wait(0.6f);
    }

    fs::path dir;
    std::unique_ptr<engine::App> app;
};

// The screen asks for the top banner: the back button and the score bar with its markers stand
// below it (50 dp high, on the 440-dpi phone the canvas stands for), inside the screen.
TEST_F(FaceSpaScreen, TheTopBarStandsBelowTheBanner) {
    Launch();
    OpenSpa();
    engine::UiLayout::Run(app->scene());
    engine::SceneObject* canvas = Zel::GameLanuch::MainCanvas.get();
    ASSERT_NE(canvas, nullptr);
    const auto screen = canvas->rect().worldCorners();
    const float bannerBottom = testsupport::TopBannerBottom(*canvas);
    for (const char* part : {"Top/BackButton", "Top/Bar", "Top/Bar/Emoji1", "Top/Bar/Emoji2", "Top/Bar/Emoji3"}) {
        const engine::Rect r =
            app->scene().Find(std::string("CanvasRoot/Canvas/FaceSpaPanel(Clone)/") + part)->rect().worldRect();
        EXPECT_LT(r.max().y, bannerBottom) << part;
        EXPECT_GE(r.x, screen[0].x) << part;
        EXPECT_LE(r.max().x, screen[2].x) << part;
    }
}

TEST_F(FaceSpaScreen, PagesFollowTheTableAndTheBarCountsOnlyAdTools) {
    Launch();
    Tools({{SPAType::mask, false, 10},
           {SPAType::facial, true, 20},
           {SPAType::mask, true, 30},
           {SPAType::labial_membrane, false, 5},
           {SPAType::mask, false, 7}});
    OpenSpa();
    FaceSpaPanel& panel = Panel();
    ASSERT_EQ(panel.dic_spadata.size(), 3u);
    EXPECT_EQ(panel.dic_spadata[0].first, SPAType::mask);
    EXPECT_EQ(panel.dic_spadata[1].first, SPAType::facial);
    EXPECT_EQ(panel.dic_spadata[2].first, SPAType::labial_membrane);
    std::vector<int> maskIds;
    for (const FaceSpaData* r : panel.dic_spadata[0].second) maskIds.push_back(r->ID);
    EXPECT_EQ(maskIds, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(panel.totalScore, 50);
    EXPECT_EQ(panel.pendingPages.size(), 2u);

    // The pages side by side, one screen apart; the mask page's three tools spread over it.
    for (std::size_t i = 0; i < panel.dic_spaPage.size(); ++i)
        EXPECT_FLOAT_EQ(panel.dic_spaPage[i].second.SpawnTr->rect().anchoredPosition().x, panel.UIWidth * i);
    engine::SceneObject* page = panel.Page(SPAType::mask);
    ASSERT_EQ(page->children().size(), 3u);
    const float w = page->rect().size().x;
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(page->children()[k]->rect().anchoredPosition().x, w / 4 * (k + 1));
    EXPECT_TRUE(Tool("mask", 2).isNeedUnlock);
    EXPECT_FALSE(Tool("mask", 3).isNeedUnlock);

    // On a page 600 wide, three tools stand at 150, 300 and 450.
    engine::SceneObject& narrow = app->scene().Create("narrow");
    narrow.rect().SetSize({600, 280});
    for (const char* name : {"a", "b", "c"}) app->scene().Create(name, &narrow);
    FaceSpaPanel::SpreadTools(narrow);
    std::vector<float> xs;
    for (engine::SceneObject* c : narrow.children()) xs.push_back(c->rect().anchoredPosition().x);
    EXPECT_EQ(xs, (std::vector<float>{150, 300, 450}));
}

TEST_F(FaceSpaScreen, TheBarLightsOnlyTheHighestMarkerReachedAndAZeroTotalShowsAFullBar) {
    Launch();
    // Ad tools worth 100 in all: the thirds are 33 and 66.
    Tools({{SPAType::facial, false, 70}, {SPAType::facial, true, 60}, {SPAType::mask, true, 40}});
    OpenSpa();
    EXPECT_EQ(Panel().totalScore, 100);
    EXPECT_FLOAT_EQ(Fill(), 0);
    const FaceSpaData& first = Zel::CommonData::Instance().dic_FaceSpaData.at(1);
    FaceSpaDataComplete step(first);
    Zel::EventCenter::Broadcast<FaceSpaStepType::AddScore>(&step);
    EXPECT_TRUE(step.isScored);
    Wait(0.15f);
    EXPECT_GT(Fill(), 0.1f);
    EXPECT_LT(Fill(), 0.6f) << "the bar moves in 0.3 s";
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Fill(), 0.7f);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false})) << "a jump past the first third lights only the second";
    // Above the total: a full bar, the third lit, the first still not.
    Zel::EventCenter::Broadcast<FaceSpaStepType::BuFen>(40);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, true}));
    for (const EmjioProgress& m : Panel()._Component->_EmjioProgresses) {
        EXPECT_EQ(m.fx->activeSelf(), !m.mask);
        EXPECT_EQ(m.img->material() == nullptr, !m.mask) << "a lit marker loses its grey";
    }
    app.reset();

    // No ad tool at all: a full bar that no score changes, and no marker.
    Launch();
    Tools({{SPAType::facial, false, 10}, {SPAType::mask, false, 10}});
    OpenSpa();
    EXPECT_EQ(Panel().totalScore, 0);
    EXPECT_FLOAT_EQ(Fill(), 1);
    FaceSpaDataComplete free(Zel::CommonData::Instance().dic_FaceSpaData.at(1));
    Zel::EventCenter::Broadcast<FaceSpaStepType::AddScore>(&free);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Panel().currentScore, 10);
}

TEST_F(FaceSpaScreen, TheBestToolOfAStepCountsAndABetterOneLaterAddsTheDifference) {
    struct Case {
        const char* what;
        std::vector<int> before;  // scores of the tools used before the step is scored
        std::vector<int> after;   // and after
        int kept;
        std::vector<int> bufen;
    };
    const Case cases[] = {
        {"the first tool counts, whatever its score", {10}, {}, 10, {}},
        {"a better tool before scoring replaces it silently", {10, 20}, {}, 20, {}},
        {"a lower or equal one changes nothing", {20, 10, 20}, {10, 20}, 20, {}},
        {"a better one after scoring adds the difference", {10}, {20, 20, 35}, 35, {10, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FaceSpaData> rows(c.before.size() + c.after.size());
        std::vector<int> heard;
        auto listen = Zel::EventCenter::AddListener(FaceSpaStepType::BuFen, [&](int d) { heard.push_back(d); });
        std::size_t i = 0;
        std::unique_ptr<FaceSpaDataComplete> record;
        auto use = [&](int score) {
            rows[i].Score1 = score;
            if (!record)
                record = std::make_unique<FaceSpaDataComplete>(rows[i]);
            else
                record->OnRefresh(rows[i]);
            ++i;
        };
        for (int s : c.before) use(s);
        record->SetStateComplete();
        for (int s : c.after) use(s);
        EXPECT_EQ(record->faceSpaData->Score1, c.kept);
        EXPECT_EQ(heard, c.bufen);
    }

    // On the screen: the cleansing step scores its cleanser; freeing the better ad cleanser
    // afterwards adds the difference at once, without a drag.
    Launch();
    OpenSpa();
    Screenshot("start");
    Cleanse();
    Wait(1);
    EXPECT_EQ(Panel().currentScore, 10);
    FaceSpaDrag& better = Tool("facial", 2);
    ASSERT_TRUE(better.isNeedUnlock);
    Tap(std::string(kSpa) + "/Tray/viewPort/facial/facial2");
    ASSERT_TRUE(Videos::pending);
    Videos::pending();
    Wait(0.5f);
    EXPECT_FALSE(better.isNeedUnlock);
    EXPECT_EQ(Panel().currentScore, 15);
}

TEST_F(FaceSpaScreen, TheBubblesComeUpAsTheCleanserLeavesThemAndTheStepEndsOnTheLast) {
    Launch(false);
    OpenSpa();
    FaceSpaPlayer& customer = Customer();
    const int total = customer.paomoTOtalCount;
    ASSERT_GE(total, 5);
    EXPECT_TRUE(Shown(std::string(kSpa) + "/Finger")) << "the tutorial points at the cleanser";
    FaceSpa_PaoMo& first = *customer.paomoList[0];
    EXPECT_FLOAT_EQ(first.rect().localScale().x, first.targetScale.x * 0.7f);

    // Dragged onto the first bubble and held there: nothing yet; off it, it comes up.
    FaceSpaDrag& cleanser = Tool("facial", 1);
    const Vec2 on = FingerFor(cleanser, nullptr, first.rect().worldRect().center()) + Vec2{40, -60};
    pointer().PointerDown(cleanser.m_Rect->rect().position().xy());
    Wait(0.05f, 1 / 60.f);
    pointer().PointerMove(on);
    Wait(0.1f, 1 / 60.f);
    EXPECT_FALSE(Shown(std::string(kSpa) + "/Finger")) << "the cleanser's drag hides the finger";
    EXPECT_EQ(customer.currentPaomo, 0);
    EXPECT_EQ(first.targetScale.x * 0.7f, first.rect().localScale().x);
    pointer().PointerMove(on + Vec2{-150, 0});
    Wait(0.2f, 1 / 60.f);
    EXPECT_EQ(customer.currentPaomo, 1);
    EXPECT_FLOAT_EQ(first.rect().localScale().x, first.targetScale.x);
    // Back over it: a bubble counts once.
    pointer().PointerMove(on);
    Wait(0.1f, 1 / 60.f);
    pointer().PointerMove(on + Vec2{-150, 0});
    Wait(0.1f, 1 / 60.f);
    EXPECT_EQ(customer.currentPaomo, 1);
    pointer().PointerUp(on + Vec2{-150, 0});
    Wait(0.5f);

    // The others, all but the last, change nothing but the count.
    for (int i = 1; i < total - 1; ++i) customer.paomoList[static_cast<std::size_t>(i)]->Trigger();
    EXPECT_EQ(customer.currentPaomo, total - 1);
    EXPECT_TRUE(Shown(std::string(kSpa) + "/customer/face/cleanHint"));
    EXPECT_FALSE(PlayerPrefsData::Guide_Studio_Completed());

    // The last: the hint goes and the tutorial ends at once; 0.3 s later the foam and the dirt
    // fade and the points come; 0.5 s later Next shows.
    customer.paomoList.back()->Trigger();
    EXPECT_FALSE(Shown(std::string(kSpa) + "/customer/face/cleanHint"));
    EXPECT_TRUE(PlayerPrefsData::Guide_Studio_Completed());
    Wait(0.25f);
    EXPECT_EQ(Panel().currentScore, 0);
    EXPECT_FALSE(Shown(std::string(kSpa) + "/StarFx"));
    Wait(0.1f);
    EXPECT_EQ(Panel().currentScore, 10);
    EXPECT_TRUE(Shown(std::string(kSpa) + "/StarFx"));
    EXPECT_FALSE(Shown(std::string(kSpa) + "/NextButton"));
    Wait(0.15f);
    EXPECT_TRUE(Shown(std::string(kSpa) + "/NextButton"));
    Wait(0.5f);
    EXPECT_FLOAT_EQ(customer.Dirty_face->color.a, 0);
    EXPECT_FLOAT_EQ(first.img->color.a, 0);
    Screenshot("cleansed");
    Wait(3);
    EXPECT_FALSE(Shown(std::string(kSpa) + "/StarFx")) << "the star shows for 3 s";
}

TEST_F(FaceSpaScreen, EveryStepPlayedScoresOnceAndTheLastPageHandsOverToTheMakeUp) {
    Launch();
    OpenSpa(2);
    const std::string next = std::string(kSpa) + "/NextButton";
    EXPECT_FALSE(Shown(next)) << "Next waits for the step";
    EXPECT_EQ(TextAt(next + "/Text"), Language(10091));
    EXPECT_TRUE(app->scene().Find(next + "/Arrow")->activeSelf());

    Cleanse();
    Wait(1);
    EXPECT_EQ(Panel().currentScore, 10);
    Next();
    EXPECT_EQ(Panel().index, 1);
    EXPECT_FLOAT_EQ(Panel()._Component->viewPort->rect().anchoredPosition().x, -Panel().UIWidth);
    EXPECT_FALSE(Shown(next)) << "every slide hides Next";

    Acne();
    Wait(1);
    EXPECT_TRUE(Customer().list_AcneFaceSpaMask.empty()) << "the list ends on the last spot";
    EXPECT_EQ(Panel().currentScore, 20);
    Next();

    Brows();
    Wait(1);
    EXPECT_EQ(Panel().currentScore, 30);
    Brows();  // once more over nothing left
    Wait(1);
    EXPECT_EQ(Panel().currentScore, 30);
    Next();

    FaceMask();
    Wait(1);
    EXPECT_EQ(Panel().currentScore, 40);
    Screenshot("masked");
    Next();
    EXPECT_TRUE(app->scene().Find(next + "/ToMakeUp")->activeSelf());
    EXPECT_FALSE(app->scene().Find(next + "/Arrow")->activeSelf());
    EXPECT_EQ(TextAt(next + "/Text"), Language(10090));

    Lips();
    Wait(1);
    EXPECT_EQ(Panel().currentScore, 50);
    Lips();  // a second lip completion adds nothing
    Wait(1);
    EXPECT_EQ(Panel().currentScore, 50);
    Screenshot("treated");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);

    Tap(next);
    Wait(1);
    EXPECT_FALSE(IsOpen("FaceSpaPanel"));
    ASSERT_TRUE(IsOpen("DressPanel"));
    GameManager& game = *GameManager::Instance();
    EXPECT_EQ(game.dressSceneType, DressSceneType::FromFaceSpa);
    EXPECT_EQ(game.themeID, Zel::CommonData::Instance().dic_StudioData.at(2).themeId);
    EXPECT_EQ(StudioDataManager::GetInstance()->facespaScore, 50);
    Screenshot("makeup");
}

TEST_F(FaceSpaScreen, SwitchingLipToolsClearsTheOtherAndOnlyTheFirstLipCompletionScores) {
    Launch();
    Tools({{SPAType::labial_membrane, false, 10}, {SPAType::labial_membrane, false, 20}});
    OpenSpa();
    auto& lips = Customer().list_LipFaceSpaMask;
    // A few strokes of the first lip tool, not enough to finish.
    FaceSpaDrag& one = Tool("labial_membrane", 1);
    const engine::Rect area = Area(*lips[0]);
    Drag(one,
         {FingerFor(one, lips[0].get(), area.center()), FingerFor(one, lips[0].get(), area.center() + Vec2{30, 0})}, 2);
    const int painted = lips[0]->canvas.colorA;
    EXPECT_GT(painted, 0);
    // The second lip tool: the first one's colour is wiped.
    Lips(2);
    Wait(1);
    EXPECT_EQ(lips[0]->canvas.colorA, 0);
    EXPECT_TRUE(lips[1]->isEndEraser);
    EXPECT_EQ(Panel().currentScore, 20);
    // Back to the first: the second's colour goes, and finishing it scores nothing more.
    Lips(1);
    Wait(1);
    EXPECT_EQ(lips[1]->canvas.colorA, 0);
    EXPECT_TRUE(lips[0]->isEndEraser);
    EXPECT_EQ(Panel().currentScore, 20);
    // A one-step table: the first press of Next already hands over.
    EXPECT_TRUE(Panel().pendingPages.empty());
    EXPECT_EQ(TextAt(std::string(kSpa) + "/NextButton/Text"), Language(10091));
    EXPECT_TRUE(Shown(std::string(kSpa) + "/NextButton/Arrow"));
    EXPECT_TRUE(Shown(std::string(kSpa) + "/NextButton"));
    Tap(std::string(kSpa) + "/NextButton");
    Wait(0.5f);
    EXPECT_TRUE(IsOpen("DressPanel"));
    EXPECT_EQ(StudioDataManager::GetInstance()->facespaScore, 20);
}

TEST_F(FaceSpaScreen, BackWaitsForTheStudioTutorialAndNoDelayOutlivesTheScreen) {
    Launch(false);
    // Without a cleanser the tutorial's finger has nothing to point at: the screen goes on.
    Tools({{SPAType::acne_removing, false, 10}, {SPAType::mask, true, 10}});
    OpenSpa();
    EXPECT_FALSE(Shown(std::string(kSpa) + "/Finger"));
    Tap(std::string(kSpa) + "/Top/BackButton");
    EXPECT_TRUE(IsOpen("FaceSpaPanel")) << "Back does nothing during the studio tutorial";
    app.reset();

    Launch();
    OpenSpa();
    EXPECT_FALSE(Shown(std::string(kSpa) + "/Finger"));
    Tap(std::string(kSpa) + "/Top/BackButton");
    EXPECT_FALSE(IsOpen("FaceSpaPanel"));
    EXPECT_TRUE(IsOpen("StudioPlayerPanel"));
    app.reset();

    // The cleansing ends and the screen closes before its delays have run.
    Launch();
    OpenSpa();
    for (auto& b : Customer().paomoList) b->Trigger();
    int heard = 0;
    auto c1 = Zel::EventCenter::AddListener(FaceSpaStepType::facialComplete, [&] { ++heard; });
    auto c2 = Zel::EventCenter::AddListener(FaceSpaStepType::NextButton, [&] { ++heard; });
    Zel::PanelController::Instance().Close("FaceSpaPanel");
    Wait(4);
    EXPECT_EQ(heard, 0) << "the 0.3 s and 0.5 s delays went with the screen";
    EXPECT_FALSE(IsOpen("FaceSpaPanel"));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

}  // namespace
