#pragma once
#include "framework/PanelBase.h"

// Hosts the tutorial overlay (Guide, on its template), built anew at each opening.
class GuidePanel : public Zel::PanelBase {
public:
    void OnInit() override;
};
