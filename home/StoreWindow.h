#pragma once
#include "framework/PanelBase.h"

// The store window and its daily free gift. Its lists come with the store's own work.
class StoreWindow : public Zel::PanelBase {
public:
    void OnInit() override;
};
