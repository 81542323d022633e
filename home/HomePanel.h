#pragma once
#include "framework/PanelBase.h"

// The home screen, the hub every mode starts from and returns to. Its buttons and contents come with the home screen's own work.
class HomePanel : public Zel::PanelBase {
public:
    void OnInit() override;
};
