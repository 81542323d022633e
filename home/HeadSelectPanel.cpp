/*
 * Shows the profile pictures in a grid, previews the one chosen and saves it on OK. A tap on an
 * unlocked cell reaches the grid's click handler, which broadcasts SelectCurrentHeadImg; the panel
 * answers by changing the preview, and the cells by redrawing their rings. The panel's own
 * listeners are added in OnInit and FillGrid and have to be removed in Destroy, while the cells
 * hold theirs as connections.
 */
#include "home/HeadSelectPanel.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/Helper.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/WindowParts.h"
#include "game/AnalyticsMgr.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "records/GameEventType.h"

namespace {
constexpr const char* kPanel = "HeadSelectPanel";

// The sprite's name in the group is the id in decimal, so id 10001 loads "10001".
std::shared_ptr<engine::Sprite> Profile(int id) {
    return homeparts::GroupSprite(Zel::AssetsDataPath::ProfileAB, std::to_string(id));
}
}  // namespace

void HeadSelectPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::HeadSelectPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &HeadSelectPanel::InitText).Release();
    Zel::EventCenter::AddListener<GameEventType::SelectCurrentHeadImg>(this, &HeadSelectPanel::SelectHead).Release();
}

// InitComponent has to come first: InitText does nothing until the title is bound, and the buttons
// wired below are fields it fills.
void HeadSelectPanel::Inited() {
    PanelBase::Inited();
    InitComponent();
    InitText();
    engine::Ref<HeadSelectPanel> self(this);
    auto on = [self](Zel::ButtonBase& button, void (HeadSelectPanel::*step)()) {
        button.onClick
            .Add([self, step] {
                if (HeadSelectPanel* p = self.get()) (p->*step)();
            })
            .Release();
    };
    on(*CloseButton, &HeadSelectPanel::OnClickClose);
    on(*OKButton, &HeadSelectPanel::OnClickOk);
    if (GameManager* gm = GameManager::Instance()) gm->exitpanel = ExitPanelType::headpanel;
}

void HeadSelectPanel::InitComponent() {
    engine::SceneObject& root = *panelTransform;
    CloseButton = &homeparts::NeedComponent<Zel::ButtonBase>(root, "BG/CloseButton", kPanel);
    OKButton = &homeparts::NeedComponent<Zel::ButtonBase>(root, "BG/OkButton", kPanel);
    TitleText = &homeparts::NeedComponent<engine::Text>(root, "BG/TitleText", kPanel);
    OkButtonText = &homeparts::NeedComponent<engine::Text>(root, "BG/OkButton/Text", kPanel);
    gridView = &homeparts::NeedComponent<Zel::BaseGridView>(root, "BG/HeadContent", kPanel);
    CurrentHeadImg = &homeparts::NeedComponent<engine::Image>(root, "BG/CurrentHead", kPanel);
    BGRect = &root.Require("BG", kPanel);
    // Comes last because its closing broadcast reaches SelectHead, which draws into
    // CurrentHeadImg.
    FillGrid();
}

void HeadSelectPanel::FillGrid() {
    gridView->object().SetActive(true);
    // The same id order gives both the cells and the jump index, so the index points at the right
    // cell.
    std::vector<int> ids;
    for (const auto& entry : Zel::CommonData::Instance().dic_HeadImgSelectData) ids.push_back(entry.first);
    const int n = static_cast<int>(ids.size());
    const auto found = std::find(ids.begin(), ids.end(), PlayerPrefsData::CurrentHeadImg());
    // With five pictures, a saved one at index 0 or absent from the table (-1) becomes 1, and one
    // at index 4 stays 4; a single picture gives 0.
    int i = found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
    // The jump keeps one cell above the saved one; fewer than two pictures leave nothing to clamp.
    i = n >= 2 ? std::clamp(i, 1, n - 1) : 0;
    std::vector<Zel::BaseItemData> items;
    for (int id : ids) items.emplace_back(id);
    gridView->UpdateContents(items);
    Zel::EventCenter::AddListener(PoolRecycle::RecycleHeadSelectItem, this, &HeadSelectPanel::RecycleCells).Release();
    gridView->JumpTo(i, Zel::CellAlignment::Middle);
    gridView->OnCellClicked([](int id) { Zel::EventCenter::Broadcast<GameEventType::SelectCurrentHeadImg>(id); });
    // Selects the saved picture as if it had been tapped. Without this currentSelectHeadId would
    // stay 0, and OK without a tap would save 0.
    Zel::EventCenter::Broadcast<GameEventType::SelectCurrentHeadImg>(PlayerPrefsData::CurrentHeadImg());
}

void HeadSelectPanel::InitText() {
    // A language change can arrive between OnInit, which adds the listener, and Inited, which
    // binds the texts.
    if (!TitleText.get()) return;
    TitleText->SetText(homeparts::LanguageText(10002));
    OkButtonText->SetText(homeparts::LanguageText(10048));
}

void HeadSelectPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    // Shrinks the card first, so that OpenAnimation has a small size to grow from.
    BGRect->rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
}

void HeadSelectPanel::OpenAnimation() {
    if (engine::SceneObject* root = panelTransform.get()) root->rect().SetAsLastSibling();
    if (engine::CanvasGroup* group = canvasGroup.get()) Zel::Helper::SetActive(*group, true);
    engine::Ref<engine::SceneObject> card = BGRect;
    // The card overshoots to 1.1 in 0.2 s, then settles at 1 in 0.1 s. It is held by reference
    // because it may be gone before the second tween starts.
    engine::TweenScale(*BGRect, engine::Vec3{1.1f, 1.1f, 1.1f}, 0.2f).Ease(engine::Ease::OutSine).OnComplete([card] {
        if (engine::SceneObject* c = card.get()) engine::TweenScale(*c, engine::Vec3{1, 1, 1}, 0.1f);
    });
}

void HeadSelectPanel::CloseAnimation() {
    // Cells let go of their pictures before the second broadcast has RecycleCells deactivate their
    // pool; the base class then closes the panel.
    Zel::EventCenter::Broadcast(PoolRecycle::RecycleHeadSelectItemImageNULL);
    Zel::EventCenter::Broadcast(PoolRecycle::RecycleHeadSelectItem);
    PanelBase::CloseAnimation();
}

// Each removal has to name the same key and method as its AddListener; the one for
// RecycleHeadSelectItem was added in FillGrid.
void HeadSelectPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &HeadSelectPanel::InitText);
    Zel::EventCenter::RemoveListener(PoolRecycle::RecycleHeadSelectItem, this, &HeadSelectPanel::RecycleCells);
    Zel::EventCenter::RemoveListener<GameEventType::SelectCurrentHeadImg>(this, &HeadSelectPanel::SelectHead);
}

void HeadSelectPanel::SelectHead(int id) {
    currentSelectHeadId = id;
    if (engine::Image* preview = CurrentHeadImg.get()) preview->SetSprite(Profile(id));
}

void HeadSelectPanel::OnClickOk() {
    // Read before the save: afterwards the stored id would equal the chosen one, and the change
    // would not be reported.
    const int old = PlayerPrefsData::CurrentHeadImg();
    const int chosen = currentSelectHeadId;
    PlayerPrefsData::CurrentHeadImg(chosen);
    Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<HeadSelectPanel>());
    if (chosen != old) AnalyticsMgr::Instance().ChangeHead(chosen);
}

void HeadSelectPanel::OnClickClose() {
    Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<HeadSelectPanel>());
}

void HeadSelectPanel::RecycleCells() {
    // The grid view makes its own cells, so there is a pool only if something else took from it.
    Zel::PoolManager::DeactivatePoolIfAny(gridView.get() ? gridView->cellPrefab : nullptr);
}

// A key missing from the settings leaves its reference empty, but UpdateContent uses all three
// pictures unchecked, so the template has to supply them.
void HeadItemScrollView::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    BaseItem::ReadTemplate(s, reader);
    auto bind = [&](const char* key, auto& slot) {
        if (auto it = s.find(key); it != s.end()) reader.BindRef(*it, slot);
    };
    bind("item", item);
    bind("circle", circle);
    bind("unlock", unlock);
}

void HeadItemScrollView::Initialize() {
    BaseItem::Initialize();
    // Initialize can run again on the same cell; the flag keeps it from listening twice.
    if (!InitedAddLister) {
        InitedAddLister = true;
        select_ =
            Zel::EventCenter::AddListener<GameEventType::SelectCurrentHeadImg>(this, &HeadItemScrollView::SetSelect);
        clear_ = Zel::EventCenter::AddListener(PoolRecycle::RecycleHeadSelectItemImageNULL, this,
                                               &HeadItemScrollView::SetImageSpriteNUll);
    }
    UpdateHeadState = false;
    SetDefaultHead = true;
}

void HeadItemScrollView::UpdateContent(const Zel::BaseItemData& data) {
    _itemData = data;
    const int id = data.ID();
    item->SetSprite(Profile(id));
    const HeadImgSelectData* row = Zel::CommonData::Instance().dic_HeadImgSelectData.Find(id);
    // A picture that needs 50 trophies is locked at 49 and free at 50; an id without a table row
    // is not locked.
    const bool locked = row && PlayerPrefsData::TrophyCount() < row->unlock;
    unlock->SetEnabled(locked);
    // The saved choice sets the ring on the first fill only; a choice broadcast since then
    // overrides it just below.
    if (SetDefaultHead) {
        circle->SetEnabled(id == PlayerPrefsData::CurrentHeadImg());
        SetDefaultHead = false;
    }
    // A reused cell still has the ring of its previous picture, so it is compared again with the
    // last choice.
    if (UpdateHeadState) SetSelect(tempHeadID);
    tap_.Disconnect();
    if (!button.get()) return;
    // The old handler carries the previous id and would report it on a tap. A locked cell returns
    // next without a new one, so tapping it selects nothing.
    button->onClick.RemoveAll();
    if (locked) return;
    engine::Ref<HeadItemScrollView> self(this);
    tap_ = button->onClick.Add([self, id] {
        if (HeadItemScrollView* cell = self.get())
            if (cell->HasContext() && cell->Context().OnCellClicked) cell->Context().OnCellClicked(id);
    });
}

// Keeps the id even when the cell has no data yet; UpdateContent applies it later.
void HeadItemScrollView::SetSelect(int id) {
    tempHeadID = id;
    UpdateHeadState = true;
    if (_itemData) circle->SetEnabled(id == _itemData->ID());
}

void HeadItemScrollView::SetImageSpriteNUll() {
    if (engine::Image* picture = item.get()) picture->SetSprite(nullptr);
}
