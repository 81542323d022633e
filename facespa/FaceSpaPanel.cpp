/*
 * Runs the treatment screen: one page per step on a horizontal strip, each with that step's tools.
 * OnInit groups the table's rows by step, then Inited builds the pages, the tools and the guide
 * finger, in that order, since each needs the one before. From there events drive it: finished
 * steps and partial scores raise `currentScore` and animate the bar, and another event shows Next.
 * Each Next slides to the following page until `pendingPages` is empty; the click after that
 * stores the score for the result screen and opens DressPanel.
 */
#include "facespa/FaceSpaPanel.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "facespa/FaceSpaDrag.h"
#include "facespa/FaceSpaPlayer.h"
#include "facespa/FaceSpaStepType.h"
#include "facespa/StudioDataManager.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/ILoader.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"
#include "framework/SoundManager.h"
#include "game/AdsController.h"
#include "game/ComponentsManager.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "records/GuideType.h"

namespace {
std::string Language(int id) { return Zel::CommonData::Instance().LanguageData.at(id).text; }

// The strip's slide: out-back with an overshoot of 2.
float OutBack2(float t) {
    // At t = 0 this gives 0 and at t = 1 it gives 1; in between it passes the end, for example
    // 1.125 at t = 0.5, and then settles back.
    constexpr float s = 2;
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

// A null component is skipped, so callers can pass an optional template part directly.
void Show(engine::Component* c, bool on) {
    if (c) c->object().SetActive(on);
}
}  // namespace

int FaceSpaPanel::PickMarker(int score, int total) {
    if (total <= 0) return 0;
    // Integer division: a total of 100 gives marks at 33, 66 and 100, so 65 returns 1, 99 returns
    // 2 and only the full total returns 3.
    const int third = total / 3;
    if (score >= total) return 3;
    if (score >= 2 * third) return 2;
    if (score >= third) return 1;
    return 0;
}

void FaceSpaPanel::OnInit() {
    PanelBase::OnInit();
    templatePath = Zel::AssetsDataPath::FaceSpaPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
    using E = Zel::EventCenter;
    // The connections are kept in `listeners_` until Destroy clears them. They are live before
    // Inited has found the component, which is why the handlers that use it test it first.
    listeners_.push_back(E::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &FaceSpaPanel::InitText));
    listeners_.push_back(E::AddListener<FaceSpaStepType::NextButton>(this, &FaceSpaPanel::ShowNextButton));
    listeners_.push_back(E::AddListener<FaceSpaStepType::AddScore>(this, &FaceSpaPanel::OnAddScore));
    listeners_.push_back(E::AddListener<FaceSpaStepType::BuFen>(this, &FaceSpaPanel::OnBuFen));
    listeners_.push_back(E::AddListener(GuideType::studio_finger, this, &FaceSpaPanel::HideGuideFinger));
    GroupSpaData();
}

// Steps keep the order in which they first appear in the table, and that order becomes the order
// of the pages. Rows of one step need not be adjacent, as each row searches for its step's group.
void FaceSpaPanel::GroupSpaData() {
    dic_spadata.clear();
    totalScore = 0;
    for (const auto& entry : Zel::CommonData::Instance().dic_FaceSpaData) {
        const FaceSpaData& row = entry.second;
        auto it = std::find_if(dic_spadata.begin(), dic_spadata.end(),
                               [&](const auto& step) { return step.first == row.SPAType; });
        if (it == dic_spadata.end()) it = dic_spadata.insert(dic_spadata.end(), {row.SPAType, {}});
        // Stores the address of the table's own row, not a copy: the table must stay loaded and
        // unchanged while the panel uses the groups.
        it->second.push_back(&row);
        // Only rows with `AdUnlock` set count towards a full bar.
        if (row.AdUnlock) totalScore += row.Score1;
    }
}

void FaceSpaPanel::Inited() {
    PanelBase::Inited();
    _Component = panelTransform->GetComponent<FaceSpaComponent>();
    if (!_Component.get()) throw std::runtime_error("FaceSpaPanel: the template has no FaceSpaComponent");
    // Read before the calls below, which use it for the screen scale and for the page positions.
    UIWidth = panelTransform->rect().size().x;
    InitComponent();
    InitText();
    InitButtonOnClick();
    CreatePages();
    CreateTools();
    ShowGuideFinger();
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance()) ads->ShowBanner(1);
    ComponentsManager::Instance().HideCurrencyGroup(false, false);
}

void FaceSpaPanel::InitComponent() {
    GameManager& game = *GameManager::Instance();
    game.gameScene = GameScene::FaceSpaPanel;
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayFaceSpaBGM("studio_BGM");
    // Screen pixels per UI unit: a 1080 pixel screen over a UI width of 720 gives 1.5. The test
    // also keeps a zero width from being divided by.
    if (UIWidth > 0) game.ScaleOffset = static_cast<float>(engine::App::Current().screenWidth()) / UIWidth;
    // Only a finished step shows Next; every slide hides it again.
    if (engine::Button* next = _Component->nextButton.get()) next->object().SetActive(false);
    // With a total of 0 AnimateBar returns without touching the bar, so its full state has to be
    // set here.
    if (engine::Image* bar = _Component->slider_Img.get()) bar->fillAmount = totalScore <= 0 ? 1.f : 0.f;
}

void FaceSpaPanel::InitText() {
    // The language event can call this before Inited has set the component; Inited then calls it
    // again.
    if (!_Component.get()) return;
    if (engine::Text* t = _Component->nextButtonTxt.get()) t->SetText(Language(10091));
}

void FaceSpaPanel::InitButtonOnClick() {
    engine::Ref<FaceSpaPanel> self(this);
    if (engine::Button* b = _Component->nextButton.get())
        OnClickEventForButton(*b, [self] {
            if (FaceSpaPanel* p = self.get()) p->OnNextClick();
        });
    if (engine::Button* b = _Component->BackButton.get())
        OnClickEventForButton(*b, [self] {
            if (FaceSpaPanel* p = self.get()) p->OnBackClick();
        });
}

// Builds a page for each group, in the same order, and throws if the template lacks the page or
// the strip, as nothing could be shown without them.
void FaceSpaPanel::CreatePages() {
    engine::SceneObject* page = _Component->itemContent.get();
    engine::SceneObject* strip = _Component->viewPort.get();
    if (!page || !strip) throw std::runtime_error("FaceSpaPanel: the template has no page or no strip");
    page->SetActive(false);  // the template page itself is never shown
    dic_spaPage.clear();
    for (const auto& [step, rows] : dic_spadata) {
        engine::SceneObject* copy = engine::Instantiate(*page, strip);
        // The template page was switched off just before copying, so each copy is switched on
        // explicitly.
        copy->SetActive(true);
        copy->SetName(std::string(SpaTypeName(step)));
        dic_spaPage.push_back({step, SpaPage{engine::Ref<engine::SceneObject>(copy)}});
    }
    pendingPages.clear();
    for (std::size_t i = 0; i < dic_spaPage.size(); ++i) {
        engine::SceneObject* p = dic_spaPage[i].second.SpawnTr.get();
        // Pages stand side by side: with a width of 720 they start at 0, 720 and 1440.
        p->rect().SetAnchoredPosition({UIWidth * static_cast<float>(i), 0});
        // The first page is already in view, so only the later ones wait for a Next click.
        if (i >= 1) pendingPages.push_back(dic_spaPage[i].second.SpawnTr);
    }
}

// Needs the pages from CreatePages, since each tool is made as a child of its step's page. All
// rows of a step share one template, and FaceSpaDrag::OnInit receives the row that tells them
// apart.
void FaceSpaPanel::CreateTools() {
    Zel::ILoader* loader = Zel::LoaderManager::Instance().loader.get();
    for (const auto& [step, rows] : dic_spadata) {
        const std::string path = "Vestro/Prefabs/FaceSpa/item/" + std::string(SpaTypeName(step));
        const engine::Template* tool =
            loader ? loader->LoadPrefab(path) : engine::Resources::Load<engine::Template>(path);
        engine::SceneObject* page = Page(step);
        if (!tool || !page) {
            engine::Log::Error("FaceSpaPanel: no tool template " + path);
            // The step's page stays in the strip without these tools; the other steps are still
            // built.
            continue;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            engine::SceneObject* o = engine::Instantiate(*tool, page);
            // Numbered from 1, the same number that OnInit gets: the second row of a step ends in
            // "2".
            o->SetName(std::string(SpaTypeName(step)) + std::to_string(i + 1));  // as its icon
            if (auto* drag = o->GetComponent<FaceSpaDrag>()) drag->OnInit(*rows[i], static_cast<int>(i) + 1);
        }
    }
    // Spread only after all tools exist, because the gap depends on how many children the page
    // has.
    for (const auto& [step, page] : dic_spaPage)
        if (engine::SceneObject* p = page.SpawnTr.get()) SpreadTools(*p);
}

void FaceSpaPanel::SpreadTools(engine::SceneObject& page) {
    // Equal gaps between the tools and at both ends, measured from the page's left edge.
    const auto& children = page.children();
    const float n = static_cast<float>(children.size());
    const float w = page.rect().size().x;
    for (std::size_t k = 0; k < children.size(); ++k) {
        engine::LayoutRect& r = children[k]->rect();
        // The anchored position is measured from the anchors, so they go to the middle of the left
        // edge first.
        r.SetAnchors({0, 0.5f}, {0, 0.5f});
        // With a width of 720 and three children the gap is 720 / 4 = 180, which puts them at 180,
        // 360 and 540.
        r.SetAnchoredPosition({w / (n + 1) * static_cast<float>(k + 1), 0});
    }
}

// Returns null for a step without a page, or when its object is gone; callers must test it.
engine::SceneObject* FaceSpaPanel::Page(SPAType step) const {
    for (const auto& [s, page] : dic_spaPage)
        if (s == step) return page.SpawnTr.get();
    return nullptr;
}

void FaceSpaPanel::ShowGuideFinger() {
    if (PlayerPrefsData::Guide_Studio_Completed()) return;
    engine::SceneObject* finger = _Component->studio_guide_finger.get();
    engine::SceneObject* cleansing = Page(SPAType::facial);
    engine::Image* head = _Component->player_Head.get();
    // Without a cleanser there is nothing to point at: the screen simply goes on without the finger.
    if (!finger || !cleansing || cleansing->children().empty() || !head) return;
    // Reads the first tool's position, so the tools have to be created and spread before this
    // runs.
    const engine::Vec3 from = cleansing->children().front()->rect().position();
    const engine::Vec3 to = head->rect().position();
    finger->SetActive(true);
    finger->rect().SetPosition(from);
    // The move from tool to head repeats until HideGuideFinger kills it.
    engine::TweenPosition(*finger, to, kFingerTime).Loops(-1, engine::LoopMode::Restart);
}

void FaceSpaPanel::HideGuideFinger() {
    if (!_Component.get()) return;
    if (engine::SceneObject* finger = _Component->studio_guide_finger.get()) {
        // The looping tween is ended before the finger is hidden, so it does not go on moving a
        // hidden object.
        engine::KillTweens(*finger);
        finger->SetActive(false);
    }
}

void FaceSpaPanel::ShowNextButton() {
    if (!_Component.get()) return;
    if (engine::Button* next = _Component->nextButton.get()) next->object().SetActive(true);
}

void FaceSpaPanel::OnAddScore(FaceSpaDataComplete* step) {
    if (!step || !step->faceSpaData) return;
    step->SetStateComplete();
    const int old = currentScore;
    // The score changes at once and only the bar lags behind; the routine gets the old score as
    // its starting point.
    currentScore += step->faceSpaData->Score1;
    StartRoutine(AnimateBar(old));
}

void FaceSpaPanel::OnBuFen(int difference) {
    const int old = currentScore;
    // Added as it comes, so a negative difference moves the bar back.
    currentScore += difference;
    StartRoutine(AnimateBar(old));
}

engine::Routine FaceSpaPanel::AnimateBar(int from) {
    // No ad tool in the table: nothing to measure against, the bar stays full and no emoji lights.
    if (totalScore <= 0) co_return;
    // Starts from the old share so the bar does not jump: going from 20 to 50 of 100 runs from 0.2
    // to 0.5. It is shared with the tween's callback, so it lives as long as either side needs it.
    auto value = std::make_shared<float>(static_cast<float>(from) / static_cast<float>(totalScore));
    auto ended = std::make_shared<bool>(false);
    engine::Tween::Float(*value, static_cast<float>(currentScore) / static_cast<float>(totalScore), kBarTime,
                         [value](float v) { *value = v; })
        .Ease(engine::Ease::Linear)
        .Target(*this)
        .OnComplete([ended] { *ended = true; });
    while (true) {
        if (!_Component.get()) co_return;
        // The score can pass the total, because OnAddScore adds `Score1` without looking at
        // `AdUnlock` while the total counts only those rows.
        if (engine::Image* bar = _Component->slider_Img.get()) bar->fillAmount = std::clamp(*value, 0.f, 1.f);
        // Tested after the bar is written, so the tween's final value is shown before the loop
        // ends.
        if (*ended) break;
        co_await engine::NextFrame();
    }
    // Uses the score as it stands now, which may include points added while this animation ran.
    // Markers count from 1 and the array from 0, and 0 means that none is reached.
    const int marker = PickMarker(currentScore, totalScore);
    if (marker > 0) {
        EmjioProgress& m = _Component->_EmjioProgresses[static_cast<std::size_t>(marker - 1)];
        if (m.mask) LightEmoji(m);
    }
}

void FaceSpaPanel::LightEmoji(EmjioProgress& marker) { marker.Light(1.3f, 0.4f, 1.f, 0.15f); }

void FaceSpaPanel::OnNextClick() {
    Zel::PanelController& panels = Zel::PanelController::Instance();
    // No page is left, so this click leaves the screen. The score, theme and scene type are stored
    // before DressPanel opens, so that they are in place for whatever it starts.
    if (pendingPages.empty()) {
        StudioDataManager& studio = *StudioDataManager::GetInstance();
        studio.facespaScore = currentScore;
        GameManager& game = *GameManager::Instance();
        if (studio._StudioData) game.themeID = studio._StudioData->themeId;
        game.dressSceneType = DressSceneType::FromFaceSpa;
        panels.Open("DressPanel");
        panels.Close(Zel::PanelController::NameOf<FaceSpaPanel>());
        return;
    }
    pendingPages.pop_front();
    ++index;
    // Moves the strip left by whole pages: with a width of 720 an `index` of 2 ends at -1440,
    // where the page placed at 1440 takes the first one's place.
    if (engine::SceneObject* strip = _Component->viewPort.get())
        engine::TweenAnchoredX(*strip, -(UIWidth * static_cast<float>(index)), kSlideTime)
            .Ease(engine::Ease(&OutBack2));
    // Hidden until the new page's step sends its own NextButton event, so a page cannot be skipped
    // with a second click.
    if (engine::Button* next = _Component->nextButton.get()) next->object().SetActive(false);
    // True once the page sliding in is the last one, so the button changes its look and text to
    // announce the move to make-up.
    if (pendingPages.empty()) {
        Show(_Component->next_Arrow.get(), false);
        Show(_Component->next_ToMakeUp.get(), true);
        if (engine::Text* t = _Component->nextButtonTxt.get()) t->SetText(Language(10090));
    }
}

void FaceSpaPanel::OnBackClick() {
    if (!PlayerPrefsData::Guide_Studio_Completed()) return;  // the studio tutorial goes on here
    Zel::PanelController& panels = Zel::PanelController::Instance();
    panels.Open("StudioPlayerPanel");
    panels.Close(Zel::PanelController::NameOf<FaceSpaPanel>());
}

void FaceSpaPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->StopFaceSpaBGM();
    PanelBase::Destroy(panel, name);
    // Drops the event connections made in OnInit, so later events no longer reach this panel.
    listeners_.clear();
}
