#include "home/HomePanel.h"

#include "framework/AssetsDataPath.h"

void HomePanel::OnInit() {
    templatePath = Zel::AssetsDataPath::HomePanel;
    panelOrder = Zel::PanelOrder::Canvas;
}
