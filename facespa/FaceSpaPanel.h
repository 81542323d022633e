#pragma once
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "facespa/FaceSpaComponent.h"
#include "framework/PanelBase.h"
#include "records/FaceSpaTables.h"

class FaceSpaDataComplete;

// One step's page of tools.
struct SpaPage {
    engine::Ref<engine::SceneObject> SpawnTr;
};

// The face-spa screen: the studio's customer and a strip of pages, one per treatment step, each
// with its tools. Each finished step adds its points to the score bar and its three emoji; Next
// slides to the next step, and on the last page hands the customer and the score to the
// dress-up screen's make-up. Back returns to the studio once the studio tutorial is done.
class FaceSpaPanel : public Zel::PanelBase {
public:
    engine::Ref<FaceSpaComponent> _Component;
    // The rows by step, steps in the order of their first row, rows in table order.
    std::vector<std::pair<SPAType, std::vector<const FaceSpaData*>>> dic_spadata;
    std::vector<std::pair<SPAType, SpaPage>> dic_spaPage;
    float UIWidth = 0;
    std::deque<engine::Ref<engine::SceneObject>> pendingPages;
    int totalScore = 0;
    int currentScore = 0;
    int index = 0;

    static constexpr float kBarTime = 0.3f, kSlideTime = 0.5f, kFingerTime = 1;

    // The marker (1 to 3) that a score reaches, 0 for none; integer thirds of the total.
    static int PickMarker(int score, int total);
    // Spreads a page's tools evenly over its width: tool k of n at w / (n + 1) * (k + 1).
    static void SpreadTools(engine::SceneObject& page);

    void OnInit() override;
    void Inited() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void GroupSpaData();
    void InitComponent();
    void InitText();
    void InitButtonOnClick();
    void CreatePages();
    void CreateTools();
    void ShowGuideFinger();
    void HideGuideFinger();
    void ShowNextButton();
    void OnAddScore(FaceSpaDataComplete* step);
    void OnBuFen(int difference);
    void LightEmoji(EmjioProgress& marker);
    void OnNextClick();
    void OnBackClick();

    // The page a step's tools are on, or null.
    engine::SceneObject* Page(SPAType step) const;

private:
    engine::Routine AnimateBar(int from);

    std::vector<engine::Connection> listeners_;
};
