#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "records/FaceSpaTables.h"

// A face-spa tool on its step's page: dragged onto the customer's face it follows the finger,
// turns, and tells the customer its step's drag began or ended, which turns the painting of the
// step's masks on and off under it; let go, it turns back and glides home. A tool of an
// ad-unlocked row starts locked: no drag, and a tap plays a rewarded video that frees it for
// the rest of the screen's life. Every turn and glide runs on real time.
// The step's member name, as tool templates and icons are named ("facial", "mask", ...).
std::string_view SpaTypeName(SPAType type);

class FaceSpaDrag : public engine::Component,
                    public engine::BeginDragHandler,
                    public engine::DragHandler,
                    public engine::EndDragHandler,
                    public engine::PointerDownHandler,
                    public engine::PointerClickHandler {
public:
    engine::Ref<engine::SceneObject> m_Rect;  // the part that moves and turns
    engine::Vec3 m_offset;                    // finger to tool while dragging, in canvas units
    engine::Ref<engine::Image> shadow;
    engine::Vec3 localPos;  // home of m_Rect
    const FaceSpaData* _FaceSpaData = nullptr;
    engine::Ref<engine::Image> icon;
    std::shared_ptr<engine::Sprite> iconSprite;
    engine::Ref<engine::Image> ads;  // the rewarded-video badge
    bool isNeedUnlock = false;

    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;
    // The tool's row and its 1-based place k in its step.
    virtual void OnInit(const FaceSpaData& row, int k);
    virtual void SetDraggedPosition(const engine::PointerEvent& e);
    virtual void Recover();
    // The rewarded video was watched.
    void AdsCallBack();

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

    static constexpr float kTurnTime = 0.2f, kGlideTime = 0.3f;

protected:
    void OnCreate() override;
    // Turns m_Rect to `degrees` in the drag-begin time.
    void Turn(float degrees);
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
    void ShowShadow(bool on);
    // The base Recover; `then` runs when the turn back ends.
    void TurnBackAndGlideHome(std::function<void()> then = {});
    void BroadcastUsed();
    // The rect the drag events carry.
    engine::LayoutRect* Rect() const { return &m_Rect->rect(); }
};

// The cleanser: its collider is on only while it is dragged, for the foam it raises.
class Facial_FaceSpaDrag : public FaceSpaDrag {
public:
    std::shared_ptr<engine::Sprite> userIcon;  // shown while dragging
    engine::Ref<engine::Component> _Collider2D;

    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void Recover() override;
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};

class Acne_FaceSpaDrag : public FaceSpaDrag {
public:
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
};

class EyeBrow_FaceSpaDrag : public FaceSpaDrag {
public:
    engine::Ref<engine::SceneObject> eyebrowFx;  // shown while dragging

    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};

class Mask_FaceSpaDrag : public FaceSpaDrag {
public:
    std::shared_ptr<engine::Sprite> userIcon;

    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void Recover() override;
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};

class Labial_FaceSpaDrag : public FaceSpaDrag {
public:
    std::shared_ptr<engine::Sprite> userIcon;
    int listIndex = 0;  // its lip mask in the customer's list

    void OnInit(const FaceSpaData& row, int k) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void Recover() override;
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};
