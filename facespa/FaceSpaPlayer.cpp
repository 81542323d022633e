/*
 * Runs the face-spa customer from event-bus messages: a tool's drag event blinks the step's hint
 * and switches its mask's painting, and a completion event leads to the star effect, the Next
 * button and the step's points. A tool's row has to arrive through AllOnBeginDragScore before its
 * step is done, because AddScore looks up the record made there. Cleansing ends by counting
 * bubbles and acne by emptying a list of spots, while the eyebrow, mask and lip steps each end on
 * one completion event. Records outlive their step, so a better tool used later can still raise
 * its points.
 */
#include "facespa/FaceSpaPlayer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "facespa/FaceSpaDrag.h"
#include "facespa/FaceSpaMask.h"
#include "facespa/FaceSpaStepType.h"
#include "facespa/StudioDataManager.h"
#include "framework/EventCenter.h"
#include "framework/ILoader.h"
#include "framework/LoaderManager.h"
#include "framework/SoundManager.h"
#include "game/PlayerPrefsData.h"

namespace {
void Play(const char* clip) {
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayEffect(clip);
}
// Compares by address. A null m would match a Ref whose object is gone, so the caller tests for
// null first.
template <class Mask>
bool Holds(const std::vector<engine::Ref<Mask>>& list, const Mask* m) {
    return std::any_of(list.begin(), list.end(), [m](const engine::Ref<Mask>& r) { return r.get() == m; });
}
}  // namespace

// --- the step record ---

void FaceSpaDataComplete::OnRefresh(const FaceSpaData& row) {
    // An equal or lower score changes nothing. With 10 kept, a tool of 25 takes its place, and if
    // the step is already scored, 15 goes out as BuFen. The difference is taken before faceSpaData
    // moves to the new row; afterwards it would be 0. Only the row's address is kept, so the row
    // must outlive the record.
    if (row.Score1 <= faceSpaData->Score1) return;
    if (isScored) Zel::EventCenter::Broadcast<FaceSpaStepType::BuFen>(row.Score1 - faceSpaData->Score1);
    faceSpaData = &row;
}

// --- a bubble ---

void FaceSpa_PaoMo::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("_Collider2D"); it != s.end()) reader.BindRef(*it, _Collider2D);
    if (auto it = s.find("img"); it != s.end()) reader.BindRef(*it, img);
}

void FaceSpa_PaoMo::OnCreate() {
    if (!_Collider2D) _Collider2D = GetComponent<engine::Collider2D>();
    if (!img) img = GetComponent<engine::Image>();
    // The full size is read before the shrink, since Trigger grows the bubble back to it; read
    // afterwards, it would stay at 0.7 of its size.
    targetScale = rect().localScale();
    rect().SetLocalScale(targetScale * 0.7f);
}

void FaceSpa_PaoMo::Trigger() {
    if (engine::Collider2D* c = _Collider2D.get()) c->SetEnabled(false);  // a bubble counts once
    engine::TweenScale(object(), targetScale, 0.1f);
    if (engine::Image* i = img.get()) engine::TweenAlpha(*i, 1, 0.3f);
    Zel::EventCenter::Broadcast<FaceSpaStepType::paomoCount>();
}

void FaceSpa_PaoMo::HidePaoMo() {
    if (engine::Image* i = img.get()) {
        engine::TweenAlpha(*i, 0, 0.3f);
        i->raycastTarget = false;
    }
    // A bubble hidden with its collider still on could be triggered again by the cleanser, fade
    // back in and be counted.
    if (engine::Collider2D* c = _Collider2D.get()) c->SetEnabled(false);
}

// --- the cleanser's sensor ---

void FacialTrigger::OnCreate() {
    if (auto* sensor = GetComponent<engine::Collider2D>())
        sensor->onContactExit = [](engine::Collider2D& other) {
            // Contacts with objects that carry no bubble component are ignored.
            if (auto* bubble = other.object().GetComponent<FaceSpa_PaoMo>()) bubble->Trigger();
        };
    else
        engine::Log::Warning("FacialTrigger: no Collider2D beside it");
}

// --- the customer ---

void FaceSpaPlayer::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    // A key that is absent or holds no reference leaves the slot as it was.
    auto bind = [&](const char* key, auto& slot) {
        if (auto it = s.find(key); it != s.end() && engine::TemplateReader::IsRef(*it)) reader.BindRef(*it, slot);
    };
    auto bindList = [&](const char* key, auto& list) {
        auto it = s.find(key);
        if (it == s.end() || !it->is_array()) return;
        // Entry i of the setting lands at list[i]. OnLipDrag relies on this order, because a lip
        // tool names its mask by listIndex.
        list.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i) reader.BindRef((*it)[i], list[i]);
    };
    bind("body", body);
    bind("head", head);
    bind("paomoContent", paomoContent);
    bind("Dirty_face", Dirty_face);
    bindList("list_AcneFaceSpaMask", list_AcneFaceSpaMask);
    bind("_EyeBrowFaceSpaMask", _EyeBrowFaceSpaMask);
    bind("_MaskFaceSpaMask", _MaskFaceSpaMask);
    bindList("list_LipFaceSpaMask", list_LipFaceSpaMask);
    bind("faceSpaStarFx", faceSpaStarFx);
    bind("Mask_shadow", Mask_shadow);
    bind("PaoMo_shadow", PaoMo_shadow);
    bind("EyeBrow_shadow", EyeBrow_shadow);
    bind("Lip_shadow", Lip_shadow);
}

void FaceSpaPlayer::OnStart() {
    // Only active direct children with a bubble component are counted. A hidden one in the total
    // could not be touched, and currentPaomo would never reach it.
    paomoList.clear();
    if (engine::SceneObject* content = paomoContent.get())
        for (engine::SceneObject* child : content->children())
            if (child->activeInHierarchy())
                if (auto* bubble = child->GetComponent<FaceSpa_PaoMo>()) paomoList.emplace_back(bubble);
    paomoTOtalCount = static_cast<int>(paomoList.size());

    // Without a chosen customer or a loader, the images keep the sprites they already have.
    if (StudioData* customer = StudioDataManager::GetInstance()->_StudioData)
        if (Zel::ILoader* loader = Zel::LoaderManager::Instance().loader.get()) {
            if (engine::Image* b = body.get()) b->SetSprite(loader->GetABAsset(customer->body));
            if (engine::Image* h = head.get()) h->SetSprite(loader->GetABAsset(customer->face));
        }

    using K = FaceSpaStepType;
    using E = Zel::EventCenter;
    listeners_.push_back(E::AddListener<K::paoMoOnBeginDrag>(this, &FaceSpaPlayer::OnFacialDrag));
    listeners_.push_back(E::AddListener<K::paomoCount>(this, &FaceSpaPlayer::OnPaomoCount));
    listeners_.push_back(E::AddListener<K::facialComplete>(this, &FaceSpaPlayer::OnFacialComplete));
    listeners_.push_back(E::AddListener<K::Acne_BeginDrag>(this, &FaceSpaPlayer::OnAcneDrag));
    listeners_.push_back(E::AddListener<K::Acne_CompleteOne>(this, &FaceSpaPlayer::OnAcneCompleteOne));
    listeners_.push_back(E::AddListener<K::Acne_Complete>(this, &FaceSpaPlayer::OnAcneComplete));
    listeners_.push_back(E::AddListener<K::EyeBrow_BeginDrag>(this, &FaceSpaPlayer::OnEyeBrowDrag));
    listeners_.push_back(E::AddListener<K::EyeBrow_Complete>(this, &FaceSpaPlayer::OnEyeBrowComplete));
    listeners_.push_back(E::AddListener<K::Mask_BeginDrag>(this, &FaceSpaPlayer::OnMaskDrag));
    listeners_.push_back(E::AddListener<K::Mask_Complete>(this, &FaceSpaPlayer::OnMaskComplete));
    listeners_.push_back(E::AddListener<K::Lip_BeginDrag>(this, &FaceSpaPlayer::OnLipDrag));
    listeners_.push_back(E::AddListener<K::Lip_Complete>(this, &FaceSpaPlayer::OnLipComplete));
    listeners_.push_back(E::AddListener<K::AllOnBeginDragScore>(this, &FaceSpaPlayer::OnBeginDragScore));
}

// The connections are held only in this list, so clearing it lets go of the handlers bound to this
// object.
void FaceSpaPlayer::OnDestroy() { listeners_.clear(); }

void FaceSpaPlayer::OnBeginDragScore(const FaceSpaData* row) {
    if (!row) return;
    // The step's first tool creates the record; later tools only compete with it through
    // OnRefresh. Scores of 10, 25 and 15 in turn leave the row with 25.
    auto it = dic_FaceSpaDataComplete.find(row->SPAType);
    if (it == dic_FaceSpaDataComplete.end())
        dic_FaceSpaDataComplete.emplace(row->SPAType, FaceSpaDataComplete(*row));
    else
        it->second.OnRefresh(*row);
}

void FaceSpaPlayer::Hint(engine::Image* hint, bool& started) {
    if (!hint) return;
    // The blink loops without end, so it may be started only once per hint; a second start would
    // put another tween on the same image. The flag belongs to the caller because each step has
    // its own.
    if (!started) {
        started = true;
        engine::TweenAlpha(*hint, 1, 0.2f).Loops(-1, engine::LoopMode::Yoyo);
    }
    hint->SetEnabled(true);
}

void FaceSpaPlayer::StopHint(engine::Image* hint) {
    if (!hint) return;
    engine::KillTweens(*hint);
    // The whole object is switched off, not just the image. Hint only enables the image, so a drag
    // after the step is done does not bring the hint back.
    hint->object().SetActive(false);
}

// Null when the reference is empty or is no FaceSpaMask; Hint and StopHint both accept that.
engine::Image* FaceSpaPlayer::MaskHint(engine::Component* mask) {
    auto* m = dynamic_cast<FaceSpaMask*>(mask);
    return m ? m->shadow.get() : nullptr;
}

// Sends the address of the record inside the map, which stays valid when other steps are added, as
// map nodes do not move. isScored is not set here: the record goes out non-const, so a receiver
// can call SetStateComplete.
void FaceSpaPlayer::AddScore(SPAType step) {
    auto it = dic_FaceSpaDataComplete.find(step);
    // The record comes with the step's first tool, so a step done without one cannot score; and
    // a step scores once.
    if (it == dic_FaceSpaDataComplete.end()) {
        engine::Log::Warning("FaceSpaPlayer: a step was done before any of its tools was used");
        return;
    }
    if (it->second.isScored) return;
    Zel::EventCenter::Broadcast<FaceSpaStepType::AddScore>(&it->second);
}

void FaceSpaPlayer::ShowStarFx(bool hideLater) {
    engine::SceneObject* fx = faceSpaStarFx.get();
    if (!fx) return;
    fx->SetActive(true);
    if (hideLater)
        engine::Invoke(*this, kStarTime, [star = faceSpaStarFx] {
            // The timer holds its own Ref and resolves it only when it fires, so an effect object
            // gone by then is skipped.
            if (engine::SceneObject* o = star.get()) o->SetActive(false);
        });
}

// --- cleansing ---

void FaceSpaPlayer::OnFacialDrag(bool) { Hint(PaoMo_shadow.get(), facialHintOn); }

void FaceSpaPlayer::OnPaomoCount() {
    ++currentPaomo;
    // With 12 bubbles, the first 11 events return here and the 12th ends the step. The hint stops
    // at once, the bubbles and dirt go after 0.3 s, and Next comes after 0.5 s, once they have
    // begun to fade.
    if (currentPaomo < paomoTOtalCount) return;
    StopHint(PaoMo_shadow.get());
    engine::Invoke(*this, kFacialDelay, [] { Zel::EventCenter::Broadcast<FaceSpaStepType::facialComplete>(); });
    engine::Invoke(*this, kNextDelay, [] { Zel::EventCenter::Broadcast<FaceSpaStepType::NextButton>(); });
    PlayerPrefsData::Guide_Studio_Completed(true);  // the studio tutorial ends here
}

void FaceSpaPlayer::OnFacialComplete() {
    for (auto& b : paomoList)
        if (FaceSpa_PaoMo* bubble = b.get()) bubble->HidePaoMo();
    if (engine::Image* dirt = Dirty_face.get()) engine::TweenAlpha(*dirt, 0, 0.05f);
    ShowStarFx(true);
    Play("studio_MaskShining");
    AddScore(SPAType::facial);
}

// --- acne ---

void FaceSpaPlayer::OnAcneDrag(bool on, engine::LayoutRect* tool) {
    // All spots share one flag, but each needs its own blink. The old value is therefore saved and
    // handed to each spot as a local copy; passing acneHintOn itself would start the first spot's
    // hint alone.
    const bool first = !acneHintOn;
    acneHintOn = true;
    // Walks a copy, so a spot that OnAcneCompleteOne erases during the loop cannot invalidate the
    // iteration.
    for (auto& ref : std::vector<engine::Ref<Acne_FaceSpaMask>>(list_AcneFaceSpaMask)) {
        Acne_FaceSpaMask* spot = ref.get();
        if (!spot) continue;
        bool started = !first;
        Hint(spot->shadow.get(), started);
        spot->CanOperation(on, tool);
    }
}

void FaceSpaPlayer::OnAcneCompleteOne(Acne_FaceSpaMask* spot) {
    // A spot no longer in the list gets no second sound. Once erased, it is also out of reach of
    // OnAcneDrag, which would otherwise enable its hint again.
    if (spot && Holds(list_AcneFaceSpaMask, spot)) {
        Play("studio_Acne");
        if (engine::Image* hint = spot->shadow.get()) {
            hint->SetEnabled(false);
            engine::KillTweens(*hint);
        }
        list_AcneFaceSpaMask.erase(std::remove_if(list_AcneFaceSpaMask.begin(), list_AcneFaceSpaMask.end(),
                                                  [spot](const auto& r) { return r.get() == spot; }),
                                   list_AcneFaceSpaMask.end());
    }
    // Spots whose object is gone can no longer report completion, so they are dropped too; left
    // in, they would keep the list from becoming empty.
    list_AcneFaceSpaMask.erase(std::remove_if(list_AcneFaceSpaMask.begin(), list_AcneFaceSpaMask.end(),
                                              [](const auto& r) { return !r.get(); }),
                               list_AcneFaceSpaMask.end());
    if (list_AcneFaceSpaMask.empty()) {
        Zel::EventCenter::Broadcast<FaceSpaStepType::Acne_Complete>();
        AddScore(SPAType::acne_removing);
    }
}

void FaceSpaPlayer::OnAcneComplete() {
    ShowStarFx(true);
    Zel::EventCenter::Broadcast<FaceSpaStepType::NextButton>();
}

// --- eyebrows ---

void FaceSpaPlayer::OnEyeBrowDrag(bool on, engine::LayoutRect* tool) {
    Hint(MaskHint(EyeBrow_shadow.get()), eyeBrowHintOn);
    if (EyeBrow_FaceSpaMask* m = _EyeBrowFaceSpaMask.get()) m->CanOperation(on, tool);
}

void FaceSpaPlayer::OnEyeBrowComplete() {
    ShowStarFx(true);
    StopHint(MaskHint(EyeBrow_shadow.get()));
    Zel::EventCenter::Broadcast<FaceSpaStepType::NextButton>();
    AddScore(SPAType::eyebrow_trimmer);
}

// --- the face mask ---

void FaceSpaPlayer::OnMaskDrag(bool on, engine::LayoutRect* tool) {
    Hint(MaskHint(Mask_shadow.get()), maskHintOn);
    // Once the mask is done, drags are no longer passed on to it, while the hint stays hidden
    // because its object is off.
    if (maskDone) return;
    if (Mask_FaceSpaMask* m = _MaskFaceSpaMask.get()) m->CanOperation(on, tool);
}

void FaceSpaPlayer::OnMaskComplete() {
    maskDone = true;
    ShowStarFx(true);
    StopHint(MaskHint(Mask_shadow.get()));
    Play("studio_MaskShining");
    // Next, the points and the fade wait 0.5 s, which leaves the finished mask in view under the
    // star effect first.
    engine::Invoke(*this, kNextDelay, [this] { FinishMaskStep(); });
}

void FaceSpaPlayer::FinishMaskStep() {
    Zel::EventCenter::Broadcast<FaceSpaStepType::NextButton>();
    AddScore(SPAType::mask);
    if (Mask_FaceSpaMask* m = _MaskFaceSpaMask.get())
        if (engine::Image* img = m->M_Img.get()) engine::TweenAlpha(*img, 0, kMaskFade);
}

// --- lips ---

void FaceSpaPlayer::OnLipDrag(bool on, engine::LayoutRect* tool, Labial_FaceSpaDrag* lip) {
    Hint(MaskHint(Lip_shadow.get()), lipHintOn);
    if (!lip) return;
    // Null for a missing tool or an index outside the list: with four masks, 0 to 3 are accepted.
    auto maskOf = [this](Labial_FaceSpaDrag* t) -> Lip_FaceSpaMask* {
        if (!t || t->listIndex < 0 || static_cast<std::size_t>(t->listIndex) >= list_LipFaceSpaMask.size())
            return nullptr;
        return list_LipFaceSpaMask[static_cast<std::size_t>(t->listIndex)].get();
    };
    Labial_FaceSpaDrag* current = _CurrentLabialFaceSpaDrag.get();
    if (!current) _CurrentLabialFaceSpaDrag = current = lip;
    // Changing tools restarts the mask of the previous one, so two lip colours are not left
    // together. Going from index 0 to index 2 resets mask 0 and then opens mask 2; dragging the
    // same tool again resets nothing. The first tool has just become current, so it skips this
    // branch.
    if (lip != current) {
        if (Lip_FaceSpaMask* old = maskOf(current)) old->ReStartState();
        _CurrentLabialFaceSpaDrag = lip;
    }
    if (Lip_FaceSpaMask* taken = maskOf(lip)) taken->CanOperation(on, tool);
}

void FaceSpaPlayer::OnLipComplete() {
    // Lip tools can still be swapped after the step is done, so completion may come again. Only
    // the first one shows Next and sends the points; a better tool's extra goes out through
    // OnRefresh.
    if (lipDone) return;
    lipDone = true;
    ShowStarFx(false);
    StopHint(MaskHint(Lip_shadow.get()));
    Zel::EventCenter::Broadcast<FaceSpaStepType::NextButton>();
    AddScore(SPAType::labial_membrane);
}
