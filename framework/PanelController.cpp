/*
 * Creates panels by class name, registers them and steps through a queue of them. Open reuses a
 * registered panel, or takes a new one through OnInit, Init, Place, Inited, OnShow and
 * OpenAnimation; with isLoading set, LoadPanel does the steps after OnInit, spread over about a
 * second. PanelClose broadcasts arrive in OnPanelClose, which moves the queue on. The controller's
 * own Init must run before a panel is made, because it finds the root and the layers.
 */
#include "framework/PanelController.h"

#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/EventCenter.h"
#include "framework/GameLanuch.h"
#include "framework/ToastTip.h"

namespace Zel {

// Built on first use, so registering works even during static initialisation. Its names must match
// those in TypeNames, since Open<T> goes from type to name and from name to factory.
std::map<std::string, PanelController::Factory>& PanelController::Factories() {
    // The framework's own panel is always known; the game's screens register theirs at start.
    static std::map<std::string, Factory> factories = [] {
        std::map<std::string, Factory> built;
        built["Zel.ToastTip"] = [] { return std::unique_ptr<PanelBase>(new ToastTip()); };
        return built;
    }();
    return factories;
}

std::map<std::type_index, std::string>& PanelController::TypeNames() {
    static std::map<std::type_index, std::string> names{{std::type_index(typeid(ToastTip)), "Zel.ToastTip"}};
    return names;
}

bool PanelController::IsRegistered(const std::string& fullName) { return Factories().count(fullName) > 0; }

void PanelController::Init() {
    engine::SceneObject* found = engine::App::Current().scene().FindActive("CanvasRoot");
    if (!found) throw std::runtime_error("PanelController: the scene has no active object named \"CanvasRoot\"");
    root = found;
    for (PanelOrder order :
         {PanelOrder::Canvas, PanelOrder::CanvasEffect, PanelOrder::CanvasTips, PanelOrder::CanvasWindows}) {
        const std::string name(EnumName(order));
        engine::SceneObject* layer = found->Find(name);
        if (!layer) throw std::runtime_error("PanelController: \"CanvasRoot\" has no layer \"" + name + "\"");
        panelOrders[order] = layer;
    }
    // A repeated Init refreshes the root and the layers but adds no second listener, which would
    // handle each close twice.
    if (!panelClose_.holds())
        panelClose_ = EventCenter::AddListener<PanelEventType::PanelClose>(this, &PanelController::OnPanelClose);
}

PanelBase* PanelController::GetPanel(const std::string& name) {
    auto it = panels.find(name);
    if (it == panels.end()) return nullptr;
    PanelBase* panel = it->second.get();
    // A panel freed with its scene is no longer registered.
    if (!panel) {
        panels.erase(it);
        return nullptr;
    }
    return panel;
}

engine::SceneObject* PanelController::Layer(PanelOrder order) const {
    auto it = panelOrders.find(order);
    return it == panelOrders.end() ? nullptr : it->second.get();
}

// Needs panelTransform, so the panel's own Init has to come first.
void PanelController::Place(PanelBase& panel) {
    engine::SceneObject* layer = Layer(panel.panelOrder);
    if (!layer) throw std::runtime_error("PanelController: no layer " + std::string(EnumName(panel.panelOrder)));
    panel.panelTransform->SetParent(layer, false);
}

PanelBase& PanelController::Open(const std::string& fullName, PanelArgs para) {
    if (PanelBase* kept = GetPanel(fullName)) {
        const bool wasCaching = kept->isCaching;
        // A kept panel skips OnInit, Init and Inited, which belong to its creation; OnShow still
        // receives the new arguments.
        kept->OnShow(para);
        kept->OpenAnimation();
        if (wasCaching) kept->isCaching = false;
        return *kept;
    }
    auto factory = Factories().find(fullName);
    if (factory == Factories().end())
        throw std::invalid_argument("PanelController: no panel class named \"" + fullName + "\"");
    engine::SceneObject* rootObject = root.get();
    if (!rootObject) throw std::runtime_error("PanelController: not initialised, no \"CanvasRoot\"");
    auto& panel = static_cast<PanelBase&>(rootObject->AttachComponent(factory->second()));
    // Set before OnInit, so that the hooks can use fullName() and Init can name the panel in its
    // error.
    panel.fullName_ = fullName;
    panel.OnInit();
    // Read after OnInit, so a panel may choose this path there as well as in its constructor.
    if (panel.isLoading) {
        GameLanuch* launcher = GameLanuch::_instance.get();
        if (!launcher) throw std::runtime_error("PanelController: a loading panel needs the launcher");
        launcher->StartRoutine(LoadPanel(&panel, fullName, std::move(para)));
        return panel;
    }
    panel.Init();
    Place(panel);
    panel.Inited();
    // Registered before OnShow and OpenAnimation, so a panel that closes itself from one of their
    // hooks is found by Close.
    panels[fullName] = &panel;
    panel.OnShow(para);
    panel.OpenAnimation();
    return panel;
}

// Arguments come by value because the coroutine goes on after Open has returned. Either Ref may
// become empty during a wait, so both are tested after each one.
engine::Routine PanelController::LoadPanel(engine::Ref<PanelBase> panel, std::string name, PanelArgs para) {
    // The routine runs on the launcher and may outlive this manager.
    const engine::Ref<PanelController> self(this);
    panel->Init();
    Place(*panel);
    co_await engine::WaitSeconds(0.5f);
    if (!panel || !self) co_return;
    panel->Inited();
    co_await engine::WaitSeconds(0.5f);
    if (!panel || !self) co_return;
    panels[name] = panel;
    panel->OnShow(para);
    panel->OpenAnimation();
}

void PanelController::Close(const std::string& name) {
    if (PanelBase* panel = GetPanel(name)) panel->CloseAnimation();
}

void PanelController::OpenPanels(std::shared_ptr<std::vector<PanelItem>> list) {
    openQueue = std::move(list);
    // The item is copied because Open runs panel code that can change the shared list, even erase
    // its front, while the item is still in use.
    if (openQueue && !openQueue->empty()) OpenQueueItem(PanelItem(openQueue->front()));
}

// An open item stays at the front until its close arrives. With A and B queued, closing A erases A
// and opens B; closing a panel with another name changes nothing.
void PanelController::OnPanelClose(std::string name) {
    if (!openQueue || openQueue->empty()) return;
    if (name != queuedPanelName) return;
    openQueue->erase(openQueue->begin());
    if (!openQueue->empty()) OpenQueueItem(PanelItem(openQueue->front()));
}

void PanelController::OpenQueueItem(const PanelItem& item) {
    // Stored before Open, so a panel that closes while still opening already matches in
    // OnPanelClose.
    queuedPanelName = item.panel;
    Open(item.panel, item.para);
}

}  // namespace Zel
