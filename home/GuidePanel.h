#pragma once
#include "framework/PanelBase.h"

// The tutorial overlay over every screen. Its hooks and steps come with the tutorial's own work.
class GuidePanel : public Zel::PanelBase {
public:
    void OnInit() override;
};
