#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "records/EnumName.h"

namespace engine {
class Button;
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace Zel {

// What a close does to a panel.
enum class CacheType {
    Always = 0,    // hidden and kept for the rest of the run
    Cache = 1,     // hidden and kept; destroyed 5 seconds after the close unless reopened
    RealTime = 2,  // destroyed at once
};
ZEL_ENUM_NAMES(CacheType, "Always", "Cache", "RealTime")

// The canvas layers under "CanvasRoot", bottom to top.
enum class PanelOrder { Canvas = 0, CanvasEffect = 1, CanvasWindows = 2, CanvasTips = 3 };
ZEL_ENUM_NAMES(PanelOrder, "Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips")

// A panel's open arguments.
using PanelArgs = std::vector<std::any>;

// Base of every screen and window: a component on "CanvasRoot" plus one instance of its template
// on a canvas layer. The panel manager drives the opening; the base owns the close steps, the
// cache policy and the destruction.
class PanelBase : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panelTransform;  // root of the template instance
    engine::Ref<engine::CanvasGroup> canvasGroup;     // on that root; shows and hides the panel
    CacheType cacheType = CacheType::RealTime;
    PanelOrder panelOrder = PanelOrder::Canvas;
    bool isCaching = false;  // closed but kept
    bool isLoading = false;  // opened through the manager's slow path

    // Life-cycle steps, in slot order.
    virtual void OpenAnimation();
    virtual void CloseAnimation();
    virtual void OnInit() {}
    virtual void Inited() {}
    virtual void OnShow(const PanelArgs& para) { (void)para; }
    virtual void OnShowing() {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void Destroy(PanelBase& panel, const std::string& name);
    // Each click scales the button to 0.9 of its x scale and back, 0.1 s each, then runs `callback`.
    virtual void OnClickEventForButton(engine::Button& button, std::function<void()> callback);

    // Instantiates the template at templatePath (outside any parent); throws when there is none.
    void Init();
    void Close();
    // The close policy step: destroy, keep for 5 seconds, or keep; then broadcast PanelClose.
    void DestroyThisPanelObj();
    void WaitCaching();

    // The registry key: the class name with its namespace ("Zel.ToastTip").
    const std::string& fullName() const { return fullName_; }
    const std::string& TemplatePath() const { return templatePath; }

protected:
    std::string templatePath;

private:
    friend class PanelController;
    std::string fullName_;
    std::vector<engine::Connection> buttonClicks_;  // the click animations this panel put on buttons
};

}  // namespace Zel
