#include "home/GuidePanel.h"

#include "framework/AssetsDataPath.h"

void GuidePanel::OnInit() {
    templatePath = Zel::AssetsDataPath::GuidePanel;
    panelOrder = Zel::PanelOrder::CanvasTips;
}
