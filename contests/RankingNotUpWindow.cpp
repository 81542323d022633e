/*
 * Tells the player that a contest score did not beat their best, showing both numbers and a button
 * that closes the window. The score arrives as the first opening argument, while the best is read
 * from the player's league data, which stays unchanged here.
 */
#include "contests/RankingNotUpWindow.h"

#include <any>
#include <stdexcept>
#include <string>

#include "contests/RankingParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AssetsDataPath.h"
#include "framework/PanelController.h"
#include "framework/WindowParts.h"
#include "game/ThemeAndPractiseData.h"

namespace {
constexpr const char* kWindow = "RankingNotUpWindow";
}

void RankingNotUpWindow::OnInit() {
    templatePath = Zel::AssetsDataPath::RankingNotUpWindow;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
}

void RankingNotUpWindow::OnShow(const Zel::PanelArgs& para) {
    // The emptiness test must come first, as para[0] needs an element. The pointer form of
    // any_cast gives null for a wrong type instead of throwing, so a missing score and one passed
    // as, say, a float or a long both end in the exception below.
    const int* score = para.empty() ? nullptr : std::any_cast<int>(&para[0]);
    if (!score) throw std::invalid_argument("RankingNotUpWindow: opened without the score (int)");
    using homeparts::NeedComponent;
    engine::SceneObject& root = *panelTransform;
    const int best = ThemeAndPractiseData::instance().playerRankingData.rankingScore;
    NeedComponent<engine::Text>(root, "BG/titleText", kWindow).SetText(homeparts::LanguageText(10049));
    NeedComponent<engine::Text>(root, "BG/bestText", kWindow)
        .SetText(rankingparts::Format(10119, std::to_string(best)));
    NeedComponent<engine::Text>(root, "BG/nowText", kWindow)
        .SetText(rankingparts::Format(10118, std::to_string(*score)));
    NeedComponent<engine::Text>(root, "BG/lucyText", kWindow).SetText(homeparts::LanguageText(10120));
    NeedComponent<engine::Text>(root, "BG/closeButton/Text", kWindow).SetText(homeparts::LanguageText(10048));
    // The click handler is stored beyond this call, so it holds a Ref and checks it before use.
    engine::Ref<RankingNotUpWindow> self(this);
    connections_.push_back(NeedComponent<engine::Button>(root, "BG/closeButton", kWindow).onClick.Add([self] {
        if (RankingNotUpWindow* w = self.get()) w->OnCloseClick();
    }));
}

void RankingNotUpWindow::OnCloseClick() { Zel::PanelController::Instance().Close(kWindow); }
