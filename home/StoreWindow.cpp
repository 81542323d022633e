#include "home/StoreWindow.h"

#include "framework/AssetsDataPath.h"

void StoreWindow::OnInit() {
    templatePath = Zel::AssetsDataPath::StoreWindow;
    panelOrder = Zel::PanelOrder::CanvasWindows;
}
