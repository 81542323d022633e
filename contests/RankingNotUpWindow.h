#pragma once
#include <vector>

#include "engine/core/Connection.h"
#include "framework/PanelBase.h"

// A theme contest that does not beat the player's league score: the best and this score, and
// nothing granted. Opened with the score (int).
class RankingNotUpWindow : public Zel::PanelBase {
public:
    void OnInit() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OnCloseClick();

private:
    std::vector<engine::Connection> connections_;
};
