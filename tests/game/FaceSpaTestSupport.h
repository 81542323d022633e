#pragma once
// The face-spa tools and masks on a headless game, as the face-spa screen will hold them: the
// shipped tool templates, pictures from the built art or drawn here, rewarded videos on demand,
// and a recorder of the face-spa events.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DollTestSupport.h"
#include "app/GameTypes.h"
#include "engine/core/Scene.h"
#include "facespa/FaceSpaDrag.h"
#include "facespa/FaceSpaMask.h"
#include "facespa/FaceSpaStepType.h"
#include "framework/EventCenter.h"
#include "game/AdsController.h"
#include "game/IAds.h"
#include "records/GuideType.h"

namespace spatest {

using engine::Vec2;

// Rewarded videos on demand: `ready` decides whether one shows; the reward waits for Watch.
struct SpaAds : Zel::IAds {
    bool ready = true;
    int asked = 0;
    std::function<void()> pending;
    void InitAds() override {}
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string&) override {
        ++asked;
        if (!ready) return false;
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
    void Watch() {
        auto fn = std::move(pending);
        pending = nullptr;
        if (fn) fn();
    }
};

// Every face-spa event as a line ("Acne_BeginDrag 1"), with the last rect, lip tool and row heard.
struct SpaEvents {
    std::vector<std::string> heard;
    engine::LayoutRect* rect = nullptr;
    Labial_FaceSpaDrag* lipTool = nullptr;
    const FaceSpaData* row = nullptr;
    std::vector<engine::Connection> c;

    SpaEvents() {
        using K = FaceSpaStepType;
        c.push_back(
            Zel::EventCenter::AddListener(K::paoMoOnBeginDrag, [this](bool on) { Say("paoMoOnBeginDrag", on); }));
        for (K key : {K::Acne_BeginDrag, K::EyeBrow_BeginDrag, K::Mask_BeginDrag})
            c.push_back(Zel::EventCenter::AddListener(key, [this, key](bool on, engine::LayoutRect* r) {
                rect = r;
                Say(std::string(EnumName(key)), on);
            }));
        c.push_back(Zel::EventCenter::AddListener(K::Lip_BeginDrag,
                                                  [this](bool on, engine::LayoutRect* r, Labial_FaceSpaDrag* tool) {
                                                      rect = r;
                                                      lipTool = tool;
                                                      Say("Lip_BeginDrag", on);
                                                  }));
        c.push_back(Zel::EventCenter::AddListener(K::AllOnBeginDragScore, [this](const FaceSpaData* r) {
            row = r;
            heard.push_back("AllOnBeginDragScore");
        }));
        for (K key : {K::Lip_Complete, K::EyeBrow_Complete, K::Mask_Complete})
            c.push_back(
                Zel::EventCenter::AddListener(key, [this, key] { heard.push_back(std::string(EnumName(key))); }));
        c.push_back(Zel::EventCenter::AddListener(K::Acne_CompleteOne,
                                                  [this](Acne_FaceSpaMask*) { heard.push_back("Acne_CompleteOne"); }));
        c.push_back(
            Zel::EventCenter::AddListener(GuideType::studio_finger, [this] { heard.push_back("studio_finger"); }));
    }
    void Say(const std::string& key, bool on) { heard.push_back(key + (on ? " 1" : " 0")); }
};

inline std::string ToolTemplate(SPAType type) {
    return "Vestro/Prefabs/FaceSpa/item/" + std::string(SpaTypeName(type));
}

class SpaRun {
    dolltest::ForgetFirst forgotten_;

public:
    paneltest::GameRun run;
    dolltest::DollLoader* loader = nullptr;
    SpaAds* ads = nullptr;
    std::deque<FaceSpaData> rows;  // the tools' rows live as long as the run

    SpaRun() {
        RegisterGameTypes();
        run.Write("Vestro/Mats/MakeUpMask", dolltest::Shipped("Vestro/Mats/MakeUpMask"));
        for (SPAType t : {SPAType::facial, SPAType::acne_removing, SPAType::eyebrow_trimmer, SPAType::mask,
                          SPAType::labial_membrane})
            run.Write(ToolTemplate(t), dolltest::Shipped(ToolTemplate(t)));
        auto owned = std::make_unique<dolltest::DollLoader>();
        loader = owned.get();
        Zel::LoaderManager::Instance().loader = std::move(owned);
        auto fake = std::make_unique<SpaAds>();
        ads = fake.get();
        Zel::AdsController::Reset();
        Zel::AdsController::Instance().Init(std::move(fake));
    }
    ~SpaRun() { testsupport::ForgetGameRun(); }

    engine::SceneObject* Canvas() { return Zel::PanelController::Instance().Layer(Zel::PanelOrder::Canvas); }
    engine::EventSystem& pointer() { return run.app->Service<engine::EventSystem>(); }
    void Frames(int n = 1) { run.Step(n, 1 / 60.f); }

    FaceSpaData& Row(SPAType type, bool adUnlock, int score = 10) {
        FaceSpaData& r = rows.emplace_back();
        r.ID = static_cast<int>(rows.size());
        r.SPAType = type;
        r.AdUnlock = adUnlock;
        r.Score1 = score;
        return r;
    }
    // The tool of a row at its place k, under `parent` at `at` (anchored), as the screen builds it.
    FaceSpaDrag& Tool(FaceSpaData& row, int k, engine::SceneObject* parent, Vec2 at) {
        engine::SceneObject* o =
            engine::Instantiate(*engine::Resources::Load<engine::Template>(ToolTemplate(row.SPAType)), parent);
        auto* tool = o->GetComponent<FaceSpaDrag>();
        tool->OnInit(row, k);
        o->rect().SetAnchoredPosition(at);  // spread after creation: the home of m_Rect is its own
        return *tool;
    }
    // Where a finger takes the tool: on its picture.
    static Vec2 Grip(FaceSpaDrag& tool) { return tool.m_Rect->rect().position().xy(); }

    // Press the tool, move the finger through `path` one point a frame, and let go at its end.
    void Drag(FaceSpaDrag& tool, const std::vector<Vec2>& path, bool release = true) {
        pointer().PointerDown(Grip(tool));
        Frames();
        for (Vec2 p : path) {
            pointer().PointerMove(p);
            Frames();
        }
        if (release) {
            pointer().PointerUp(path.empty() ? Grip(tool) : path.back());
            Frames();
        }
    }
};

}  // namespace spatest
