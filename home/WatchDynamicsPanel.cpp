/*
 * Fills the feed window and its cells from the shared WatchDynamicsData. The panel finds its
 * parts, refreshes the feed, passes post ids to the grid and then opens the reward window if new
 * posts are unpaid. A cell receives an id alone and looks the post up in dynamicsDic, so the feed
 * has to be refreshed before the grid is filled. Pictures made by the cells are kept in the feed's
 * sprDic, where other cells can reuse them.
 */
#include "home/WatchDynamicsPanel.h"

#include <functional>
#include <map>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/PanelController.h"
#include "framework/WindowParts.h"
#include "game/AnalyticsMgr.h"
#include "game/PlayerPrefsData.h"
#include "game/RewardType.h"
#include "home/PostPicture.h"
#include "home/WatchDynamicsData.h"
#include "records/DialogData.h"

namespace {
constexpr const char* kPanel = "WatchDynamicsPanel";
constexpr const char* kCell = "WatchDynamicsPanelItem";

std::shared_ptr<engine::Sprite> ProfilePicture() {
    return homeparts::GroupSprite(Zel::AssetsDataPath::ProfileAB, std::to_string(PlayerPrefsData::CurrentHeadImg()));
}

const std::string& PlayerName() { return Zel::CommonData::Instance().GlobalTable.at("playerName").paraml; }

// "{0} and {1} others": each {n} replaced by the n-th value.
std::string Format(std::string pattern, const std::vector<std::string>& values) {
    // With the pattern "{0} and {1} others" and the values "Ann" and "12", the first pass gives
    // "Ann and {1} others" and the second "Ann and 12 others". A mark without a matching value
    // stays in the text.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot keep the loop running forever.
        for (std::size_t at = pattern.find(mark); at != std::string::npos;
             at = pattern.find(mark, at + values[i].size()))
            pattern.replace(at, mark.size(), values[i]);
    }
    return pattern;
}
}  // namespace

void WatchDynamicsPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::WatchDynamicsPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
}

void WatchDynamicsPanel::Inited() {
    PanelBase::Inited();
    // bg comes first because the close button and the scroll view are both looked up beneath it.
    bg = &panelTransform->Require("bg", kPanel);
    // The handler closes the panel by its registered name and captures nothing, so it holds no
    // pointer to this panel.
    homeparts::NeedComponent<engine::Button>(*bg, "close", kPanel)
        .onClick.Add([] { Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<WatchDynamicsPanel>()); })
        .Release();
    gridView = &homeparts::NeedComponent<Zel::BaseGridView>(*bg, "ScrollView", kPanel);
    ShowPosts();
    GrantNewPostReward();
    // Paired with the call in OnClosed that passes false; keep the two together.
    AnalyticsMgr::Instance().TimeEventPost(true);
}

void WatchDynamicsPanel::ShowPosts() {
    WatchDynamicsData& feed = WatchDynamicsData::Instance();
    // Runs before dynamicsDic is read, so the cells show the refreshed like counts.
    feed.RushDynamicsData();
    if (feed.dynamicsDic.empty()) return;
    std::vector<Zel::BaseItemData> items;
    // The map is sorted by rising id, so walking it backwards puts the highest id on top: posts 1,
    // 2, 3 are listed as 3, 2, 1.
    for (auto it = feed.dynamicsDic.rbegin(); it != feed.dynamicsDic.rend(); ++it) items.emplace_back(it->first);
    gridView->UpdateContents(items);
    gridView->JumpTo(0, Zel::CellAlignment::Upper);
}

// Pays for all unpaid posts in one window: 2 new posts at 50 diamonds each give 100. With a count
// or a rate of 0 no window opens.
void WatchDynamicsPanel::GrantNewPostReward() {
    WatchDynamicsData& feed = WatchDynamicsData::Instance();
    const int amount = feed.SaveNewDynamicsCount() * feed.postRewardCount;
    if (amount <= 0) return;
    // Whole-number division: an extra reward of 150 over a base of 50 gives 3, and 120 over 50
    // gives 2.
    const int multiple = feed.postRewardCount != 0 ? feed.postExtraRewardCount / feed.postRewardCount : 0;
    std::map<Zel::RewardType, int> reward{{Zel::RewardType::Diamond, amount}};
    // The saved count is cleared by this callback and not here. Until it runs the posts still
    // count as unpaid, and the next opening offers them again. It asks for the holder anew instead
    // of capturing `feed`, since Reset can drop the holder in the meantime.
    std::function<void()> done = [] { WatchDynamicsData::Instance().SaveNewDynamicsCount(0); };
    Zel::PanelController::Instance().Open("RewardCurrencyWindow",
                                          {reward, multiple, std::move(done), std::string("post")});
}

void WatchDynamicsPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    // The start size has to be set before the tween, which grows bg from 0.8 to 1 in a quarter of
    // a second; OutBack overshoots a little before it settles.
    bg->rect().SetLocalScale(engine::Vec3{0.8f, 0.8f, 0.8f});
    engine::TweenScale(*bg, 1.0f, 0.25f).Ease(engine::Ease::OutBack);
}

void WatchDynamicsPanel::OnClosed() {
    PanelBase::OnClosed();
    AnalyticsMgr::Instance().TimeEventPost(false);
}

void WatchDynamicsPanelItem::OnStart() { SetUp(); }

// Called from both OnStart and UpdateContent, so the cell is ready whichever comes first; the flag
// turns later calls into no-ops.
void WatchDynamicsPanelItem::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    engine::SceneObject& cell = object();
    headImg = &homeparts::NeedComponent<engine::Image>(cell, "headImg", kCell);
    picImg = &homeparts::NeedComponent<engine::Image>(cell, "picImage", kCell);
    nameText = &homeparts::NeedComponent<engine::Text>(cell, "nameText", kCell);
    greatText = &homeparts::NeedComponent<engine::Text>(cell, "greatText", kCell);
    likeCountText = &homeparts::NeedComponent<engine::Text>(cell, "like/Text", kCell);
    // Picture and name are the player's own and the same for each post, so they are set here and
    // not in UpdateContent.
    headImg->SetSprite(ProfilePicture());
    nameText->SetText(PlayerName());
    chatItem =
        engine::Instantiate(homeparts::Prefab(Zel::AssetsDataPath::DynamicsDialog), &cell.Require("comment", kCell));
    // ShowComment dereferences chatItem without a check, so a failed instantiation has to stop
    // here.
    if (!chatItem.get()) throw std::runtime_error("WatchDynamicsPanelItem: the comment template made nothing");
}

void WatchDynamicsPanelItem::UpdateContent(const Zel::BaseItemData& item) {
    SetUp();
    _itemData = item;
    // A cell that already shows this post skips the rebuild of its texts and emoji icons. The
    // start value -1 lets the first real id through.
    if (item.ID() == currentID) return;
    currentID = item.ID();
    WatchDynamicsData& feed = WatchDynamicsData::Instance();
    const auto post = feed.dynamicsDic.find(currentID);
    if (post == feed.dynamicsDic.end()) return;
    data = post->second;
    if (data.imageBytes.size() > 1) {
        // A reference to the map's slot: operator[] adds an empty one for a new id, and the
        // assignment below stores the sprite in the feed. The bytes are therefore decoded once per
        // post, not on each scroll.
        std::shared_ptr<engine::Sprite>& picture = feed.sprDic[currentID];
        if (!picture) picture = postpicture::MakeSprite(data.imageBytes, "post" + std::to_string(currentID));
        picImg->SetSprite(picture);
        picImg->SetNativeSize();
    }
    const Zel::CommonData& tables = Zel::CommonData::Instance();
    const PlayerNameData* liker = tables.dic_PlayerNameData.Find(data.greatNameId);
    // A name id without a row gives an empty name, so the line still appears with its count.
    greatText->SetText(
        Format(homeparts::LanguageText(10111), {liker ? liker->Name : std::string(), std::to_string(data.greatCount)}));
    likeCountText->SetText(std::to_string(data.likeCount));
    // 0 falls back to comment 1. This changes the cell's own copy of the post; the entry in
    // dynamicsDic keeps its 0.
    if (data.dynamicsDicId == 0) data.dynamicsDicId = 1;
    ShowComment(tables.dic_DialogData.at(data.dynamicsDicId));
}

void WatchDynamicsPanelItem::ShowComment(const DialogData& comment) {
    engine::SceneObject& chat = *chatItem;
    chat.rect().SetLocalScale(engine::Vec3{1, 1, 1});
    const PlayerNameData* commenter = Zel::CommonData::Instance().dic_PlayerNameData.Find(data.dynamicsNameId);
    homeparts::NeedComponent<engine::Text>(chat, "Text", kCell)
        .SetText((commenter ? commenter->Name : std::string()) + ": " + comment.text);
    homeparts::NeedComponent<engine::Text>(chat, "Head/Count", kCell).SetText(std::to_string(comment.great_times));
    engine::SceneObject& emoji = chat.Require("Head/Emjoi", kCell);
    // A reused cell drops the icons of its earlier comment first.
    for (engine::SceneObject* old : emoji.children()) {
        // Detached first, so the old icon is no longer a child of the row that receives the new
        // ones.
        old->SetParent(nullptr, false);
        old->SetActive(false);
        engine::Destroy(*old);
    }
    const engine::Template& icon = homeparts::Prefab(Zel::AssetsDataPath::Emjoi);
    for (std::size_t i = 0; i < comment.emoji.size(); ++i) {
        engine::SceneObject* made = engine::Instantiate(icon, &emoji);
        if (!made) continue;
        made->rect().SetLocalScale(engine::Vec3{1, 1, 1});
        // Icons stand 28 units apart from the left: 0, 28, 56 for the first three.
        made->rect().SetAnchoredPosition(engine::Vec2{28.f * static_cast<float>(i), 0});
        if (auto* image = made->GetComponent<engine::Image>()) {
            image->SetSprite(homeparts::GroupSprite(Zel::AssetsDataPath::EmjoiAB, std::to_string(comment.emoji[i])));
            image->SetNativeSize();
        }
    }
}
