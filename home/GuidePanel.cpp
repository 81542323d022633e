/*
 * Sets the panel's template, its real-time cache and its canvas order.
 */
#include "home/GuidePanel.h"

#include "framework/AssetsDataPath.h"

void GuidePanel::OnInit() {
    templatePath = Zel::AssetsDataPath::GuidePanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
}
