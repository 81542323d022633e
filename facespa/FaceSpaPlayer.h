#pragma once
#include <map>
#include <vector>

#include "engine/anim/Invoke.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "records/FaceSpaTables.h"

class Acne_FaceSpaMask;
class EyeBrow_FaceSpaMask;
class Mask_FaceSpaMask;
class Lip_FaceSpaMask;
class Labial_FaceSpaDrag;

// A step's best tool so far, and whether the step's points were added.
class FaceSpaDataComplete {
public:
    const FaceSpaData* faceSpaData = nullptr;
    bool isScored = false;

    explicit FaceSpaDataComplete(const FaceSpaData& row) : faceSpaData(&row) {}
    // Keeps the better tool; once the step is scored, a better tool's extra points go out as BuFen.
    void OnRefresh(const FaceSpaData& row);
    void SetStateComplete() { isScored = true; }
};

// One foam bubble of the cleansing step: it comes up once, when the cleanser leaves it.
class FaceSpa_PaoMo : public engine::Component {
public:
    engine::Ref<engine::Collider2D> _Collider2D;
    engine::Ref<engine::Image> img;
    engine::Vec3 targetScale{1, 1, 1};

    void Trigger();
    void HidePaoMo();
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;
};

// The cleanser's contact sensor: a bubble it stops touching comes up.
class FacialTrigger : public engine::Component {
protected:
    void OnCreate() override;
};

// The face-spa customer: shows the chosen customer, turns the masks' painting on and off from the
// tools' drag events, blinks each step's hint, decides when each of the five steps is done
// (effect, sound, Next, points) and keeps each step's best tool. Every delay is tied to her, so
// none fires after the screen has gone.
class FaceSpaPlayer : public engine::Component {
public:
    engine::Ref<engine::Image> body, head;
    engine::Ref<engine::SceneObject> paomoContent;
    engine::Ref<engine::Image> Dirty_face;
    std::vector<engine::Ref<FaceSpa_PaoMo>> paomoList;
    int paomoTOtalCount = 0;
    int currentPaomo = 0;
    std::vector<engine::Ref<Acne_FaceSpaMask>> list_AcneFaceSpaMask;
    engine::Ref<EyeBrow_FaceSpaMask> _EyeBrowFaceSpaMask;
    engine::Ref<Mask_FaceSpaMask> _MaskFaceSpaMask;
    std::vector<engine::Ref<Lip_FaceSpaMask>> list_LipFaceSpaMask;
    engine::Ref<Labial_FaceSpaDrag> _CurrentLabialFaceSpaDrag;
    std::map<SPAType, FaceSpaDataComplete> dic_FaceSpaDataComplete;
    engine::Ref<engine::SceneObject> faceSpaStarFx;
    engine::Ref<Mask_FaceSpaMask> Mask_shadow;
    engine::Ref<engine::Image> PaoMo_shadow;
    engine::Ref<EyeBrow_FaceSpaMask> EyeBrow_shadow;
    engine::Ref<Lip_FaceSpaMask> Lip_shadow;
    bool facialHintOn = false, acneHintOn = false, eyeBrowHintOn = false, maskDone = false, maskHintOn = false,
         lipHintOn = false, lipDone = false;

    static constexpr float kFacialDelay = 0.3f, kNextDelay = 0.5f, kStarTime = 3, kMaskFade = 0.45f;

    void OnBeginDragScore(const FaceSpaData* row);
    void OnFacialDrag(bool on);
    void OnPaomoCount();
    void OnFacialComplete();
    void OnAcneDrag(bool on, engine::LayoutRect* tool);
    void OnAcneCompleteOne(Acne_FaceSpaMask* spot);
    void OnAcneComplete();
    void OnEyeBrowDrag(bool on, engine::LayoutRect* tool);
    void OnEyeBrowComplete();
    void OnMaskDrag(bool on, engine::LayoutRect* tool);
    void OnMaskComplete();
    void FinishMaskStep();
    void OnLipDrag(bool on, engine::LayoutRect* tool, Labial_FaceSpaDrag* lip);
    void OnLipComplete();
    void ShowStarFx(bool hideLater);

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // A step's hint: blinking from the step's first drag event, shown again at every one.
    void Hint(engine::Image* hint, bool& started);
    static void StopHint(engine::Image* hint);
    void AddScore(SPAType step);
    engine::Image* MaskHint(engine::Component* mask);

    std::vector<engine::Connection> listeners_;
};
