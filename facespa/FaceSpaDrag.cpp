/*
 * Moves a tool with the pointer and broadcasts events as its drag begins and ends. OnCreate
 * records the home position that the glide returns to, and OnInit supplies the row, the icon and
 * the lock, which the drag handlers test before they move anything. The base class holds the
 * shared motion, icon and shadow helpers. The subclasses add their step's events, and some also
 * swap the icon during the drag and put it back from the callback of the turn home. A tap on a
 * locked tool goes through the ad service to AdsCallBack, which clears the lock.
 */
#include "facespa/FaceSpaDrag.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UiAssets.h"
#include "facespa/FaceSpaStepType.h"
#include "framework/AssetsDataPath.h"
#include "framework/EventCenter.h"
#include "framework/LoaderManager.h"
#include "framework/SoundManager.h"
#include "framework/SoundPath.h"
#include "game/AdsController.h"
#include "game/GameManager.h"
#include "records/GuideType.h"

namespace {

// Skips a key that is absent or whose value is not a reference, so the slot keeps what it had.
template <class T>
void Bind(const nlohmann::json& s, engine::TemplateReader& reader, const char* key, engine::Ref<T>& slot) {
    if (s.contains(key) && engine::TemplateReader::IsRef(s[key])) reader.BindRef(s[key], slot);
}

// A sprite field of a template names the picture by its path.
void ReadSprite(const nlohmann::json& s, const char* key, std::shared_ptr<engine::Sprite>& slot) {
    if (s.contains(key) && s[key].is_string()) slot = engine::UiAssets::LoadSprite(s[key].get<std::string>());
}

}  // namespace

// OnInit builds the icon's asset name from these strings, so changing one changes which sprite is
// asked for.
std::string_view SpaTypeName(SPAType type) {
    switch (type) {
        case SPAType::facial: return "facial";
        case SPAType::acne_removing: return "acne_removing";
        case SPAType::eyebrow_trimmer: return "eyebrow_trimmer";
        case SPAType::mask: return "mask";
        case SPAType::labial_membrane: return "labial_membrane";
    }
    // A value that matches no case ends up here, so the function returns a view of real text on
    // every path.
    return "?";
}

void FaceSpaDrag::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    Bind(s, reader, "m_Rect", m_Rect);
    Bind(s, reader, "shadow", shadow);
    Bind(s, reader, "icon", icon);
    Bind(s, reader, "ads", ads);
    if (s.contains("m_offset")) m_offset = engine::TemplateReader::ReadVec3(s["m_offset"]);
}

void FaceSpaDrag::OnCreate() {
    // Falls back to the tool's own object, because Turn, the glide home and Rect() dereference
    // m_Rect without a test.
    if (!m_Rect) m_Rect = engine::Ref<engine::SceneObject>(&object());
    // Home is kept in the parent's space, so it stays right when the parent itself moves.
    localPos = m_Rect->rect().localPosition();
}

// Keeps a pointer to the row, not a copy, so the row must outlive the tool. The lock is copied
// into the tool and can then change without touching the row.
void FaceSpaDrag::OnInit(const FaceSpaData& row, int k) {
    _FaceSpaData = &row;
    isNeedUnlock = row.AdUnlock;
    std::shared_ptr<engine::Sprite> sprite;
    // The sprite's name is the step name followed by k: the second mask tool asks for "mask2".
    // Without a loader the sprite stays null and the icon keeps its template picture.
    if (auto& loader = Zel::LoaderManager::Instance().loader)
        sprite = loader->GetGroupAssetsFromAB(Zel::AssetsDataPath::FaceSpaAB,
                                              std::string(SpaTypeName(row.SPAType)) + std::to_string(k));
    iconSprite = sprite;
    SetIcon(sprite);
    if (engine::Image* badge = ads.get()) badge->object().SetActive(isNeedUnlock);
}

// A null sprite leaves the current picture in place. The size is set after the swap because it
// comes from the new sprite.
void FaceSpaDrag::SetIcon(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* image = icon.get();
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void FaceSpaDrag::ShowShadow(bool on) {
    if (engine::Image* s = shadow.get()) s->object().SetActive(on);
}

void FaceSpaDrag::OnPointerDown(engine::PointerEvent&) {}

// Only a locked tool reacts to a tap; the lock is cleared in the callback, not here, so the tool
// stays locked while the video plays.
void FaceSpaDrag::OnPointerClick(engine::PointerEvent&) {
    if (!isNeedUnlock) return;
    Zel::IAds* service = Zel::AdsController::Instance().AdsInstance();
    if (!service) return;
    // The video may end after the screen has gone.
    service->PlayStimulateAds(
        [tool = engine::Ref<FaceSpaDrag>(this)] {
            if (FaceSpaDrag* t = tool.get()) t->AdsCallBack();
        },
        "");
}

// Unlocks this tool only. The row's AdUnlock is unchanged, so another OnInit with the same row
// would lock it again. The closing broadcast is the same one that a drag sends when it begins.
void FaceSpaDrag::AdsCallBack() {
    isNeedUnlock = false;
    if (engine::Image* badge = ads.get()) badge->object().SetActive(false);
    GameManager::Instance()->isShowedRewardAD = true;
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayEffect(Zel::SoundPath::studio_UnLockItem);
    BroadcastUsed();
}

void FaceSpaDrag::BroadcastUsed() {
    Zel::EventCenter::BroadcastAs<const FaceSpaData*>(FaceSpaStepType::AllOnBeginDragScore, _FaceSpaData);
}

void FaceSpaDrag::Turn(float degrees) {
    // A drag that begins while the tool still glides home takes it over.
    engine::KillTweens(*m_Rect);
    // Started after the kill above, which would otherwise end this turn as well.
    engine::TweenRotation(*m_Rect, degrees, kTurnTime).Unscaled();
}

// Turn comes first, since it stops a glide home that would pull the tool away from the finger.
void FaceSpaDrag::OnBeginDrag(engine::PointerEvent& e) {
    if (isNeedUnlock) return;
    Turn(25);
    SetDraggedPosition(e);
}

void FaceSpaDrag::OnDrag(engine::PointerEvent& e) {
    if (!isNeedUnlock) SetDraggedPosition(e);
}

void FaceSpaDrag::OnEndDrag(engine::PointerEvent&) {
    if (!isNeedUnlock) Recover();
}

void FaceSpaDrag::SetDraggedPosition(const engine::PointerEvent& e) {
    // Screen and world share one plane here, so the projection always succeeds.
    // The template gives the offset in canvas units: the tool rides as far above the finger at
    // every screen size.
    const engine::Vec2 at = e.position + engine::ScreenSpace::UnitsToPixels(*m_Rect, m_offset.xy());
    // Only x and y of the offset are scaled to pixels; z is added in world space after the
    // conversion.
    m_Rect->rect().SetPosition(engine::Camera::ScreenToWorld(at) + engine::Vec3{0, 0, m_offset.z});
}

void FaceSpaDrag::TurnBackAndGlideHome(std::function<void()> then) {
    auto turn = engine::TweenRotation(*m_Rect, 0, kTurnTime).Unscaled();
    if (then) turn.OnComplete(std::move(then));
    engine::TweenLocalPosition(*m_Rect, localPos, kGlideTime).Unscaled();
}

void FaceSpaDrag::Recover() { TurnBackAndGlideHome(); }

// The cleanser.

void Facial_FaceSpaDrag::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    FaceSpaDrag::ReadTemplate(s, reader);
    ReadSprite(s, "userIcon", userIcon);
    if (s.contains("_Collider2D") && engine::TemplateReader::IsRef(s["_Collider2D"])) {
        // The collider is whatever contact component the cleanser's object carries.
        reader.BindRef(s["_Collider2D"], [this](engine::SceneObject* o) {
            // Takes the last component in the object's list, so the order of that list matters. An
            // empty list leaves _Collider2D unset.
            if (o && !o->components().empty())
                _Collider2D = engine::Ref<engine::Component>(o->components().back().get());
        });
    }
}

void Facial_FaceSpaDrag::OnBeginDrag(engine::PointerEvent& e) {
    if (isNeedUnlock) return;
    ShowShadow(false);
    Zel::EventCenter::Broadcast(GuideType::studio_finger);
    Zel::EventCenter::Broadcast(FaceSpaStepType::paoMoOnBeginDrag, true);
    BroadcastUsed();
    if (engine::Component* c = _Collider2D.get()) c->SetEnabled(true);
    Turn(25);
    SetDraggedPosition(e);
    SetIcon(userIcon);
}

// Only the way home depends on the lock. The event, the collider and the shadow are put back in
// either case, even when OnBeginDrag returned early.
void Facial_FaceSpaDrag::OnEndDrag(engine::PointerEvent&) {
    if (!isNeedUnlock) Recover();
    Zel::EventCenter::Broadcast(FaceSpaStepType::paoMoOnBeginDrag, false);
    if (engine::Component* c = _Collider2D.get()) c->SetEnabled(false);
    ShowShadow(true);
}

// The dragging sprite stays until the turn back ends, then the icon from OnInit returns. The
// callback holds a Ref because the tool may be gone by then.
void Facial_FaceSpaDrag::Recover() {
    TurnBackAndGlideHome([tool = engine::Ref<Facial_FaceSpaDrag>(this)] {
        if (auto* t = tool.get()) t->SetIcon(t->iconSprite);
    });
}

// The acne tool.

void Acne_FaceSpaDrag::OnBeginDrag(engine::PointerEvent& e) {
    if (isNeedUnlock) return;
    ShowShadow(false);
    // The event carries a flag and the tool's rect, the same pair that FaceSpaMask::CanOperation
    // takes.
    Zel::EventCenter::BroadcastAs<bool, engine::LayoutRect*>(FaceSpaStepType::Acne_BeginDrag, true, Rect());
    BroadcastUsed();
    Turn(10);
    SetDraggedPosition(e);
}

void Acne_FaceSpaDrag::OnEndDrag(engine::PointerEvent&) {
    if (!isNeedUnlock) Recover();
    ShowShadow(true);
    Zel::EventCenter::BroadcastAs<bool, engine::LayoutRect*>(FaceSpaStepType::Acne_BeginDrag, false, Rect());
}

// The brow trimmer.

void EyeBrow_FaceSpaDrag::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    FaceSpaDrag::ReadTemplate(s, reader);
    Bind(s, reader, "eyebrowFx", eyebrowFx);
}

void EyeBrow_FaceSpaDrag::OnBeginDrag(engine::PointerEvent& e) {
    if (isNeedUnlock) return;
    ShowShadow(false);
    if (engine::SceneObject* fx = eyebrowFx.get()) fx->SetActive(true);
    Zel::EventCenter::BroadcastAs<bool, engine::LayoutRect*>(FaceSpaStepType::EyeBrow_BeginDrag, true, Rect());
    BroadcastUsed();
    Turn(10);
    SetDraggedPosition(e);
}

// Recover only starts the tweens, so the shadow returns and the effect goes off at release, while
// the tool is still on its way home.
void EyeBrow_FaceSpaDrag::OnEndDrag(engine::PointerEvent&) {
    if (!isNeedUnlock) Recover();
    ShowShadow(true);
    if (engine::SceneObject* fx = eyebrowFx.get()) fx->SetActive(false);
    Zel::EventCenter::BroadcastAs<bool, engine::LayoutRect*>(FaceSpaStepType::EyeBrow_BeginDrag, false, Rect());
}

// The face-mask tool.

void Mask_FaceSpaDrag::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    FaceSpaDrag::ReadTemplate(s, reader);
    ReadSprite(s, "userIcon", userIcon);
}

void Mask_FaceSpaDrag::OnBeginDrag(engine::PointerEvent& e) {
    if (isNeedUnlock) return;
    ShowShadow(false);
    Zel::EventCenter::BroadcastAs<bool, engine::LayoutRect*>(FaceSpaStepType::Mask_BeginDrag, true, Rect());
    BroadcastUsed();
    // The angle is zero, but the call is still needed: Turn also stops the tweens left from the
    // last release.
    Turn(0);
    SetDraggedPosition(e);
    SetIcon(userIcon);
}

void Mask_FaceSpaDrag::OnEndDrag(engine::PointerEvent&) {
    if (!isNeedUnlock) Recover();
    ShowShadow(true);
    Zel::EventCenter::BroadcastAs<bool, engine::LayoutRect*>(FaceSpaStepType::Mask_BeginDrag, false, Rect());
}

// OnEndDrag reaches this through the virtual Recover; the base version would bring the tool home
// without restoring its icon.
void Mask_FaceSpaDrag::Recover() {
    TurnBackAndGlideHome([tool = engine::Ref<Mask_FaceSpaDrag>(this)] {
        if (auto* t = tool.get()) t->SetIcon(t->iconSprite);
    });
}

// The lip tool.

void Labial_FaceSpaDrag::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    FaceSpaDrag::ReadTemplate(s, reader);
    ReadSprite(s, "userIcon", userIcon);
}

void Labial_FaceSpaDrag::OnInit(const FaceSpaData& row, int k) {
    FaceSpaDrag::OnInit(row, k);
    // Turns the 1-based place into a 0-based index: k = 3 gives 2.
    listIndex = k - 1;
}

void Labial_FaceSpaDrag::OnBeginDrag(engine::PointerEvent& e) {
    if (isNeedUnlock) return;
    // Also passes the tool itself, through which a listener can read listIndex.
    Zel::EventCenter::BroadcastAs<bool, engine::LayoutRect*, Labial_FaceSpaDrag*>(FaceSpaStepType::Lip_BeginDrag, true,
                                                                                  Rect(), this);
    BroadcastUsed();
    ShowShadow(false);
    Turn(0);
    SetDraggedPosition(e);
    SetIcon(userIcon);
}

void Labial_FaceSpaDrag::OnEndDrag(engine::PointerEvent&) {
    if (!isNeedUnlock) Recover();
    ShowShadow(true);
    // A locked lip tool's release would make it the tool in use and clear the lips painted so far.
    if (!isNeedUnlock)
        Zel::EventCenter::BroadcastAs<bool, engine::LayoutRect*, Labial_FaceSpaDrag*>(FaceSpaStepType::Lip_BeginDrag,
                                                                                      false, Rect(), this);
}

void Labial_FaceSpaDrag::Recover() {
    TurnBackAndGlideHome([tool = engine::Ref<Labial_FaceSpaDrag>(this)] {
        if (auto* t = tool.get()) t->SetIcon(t->iconSprite);
    });
}
