#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseGridView.h"
#include "framework/PanelBase.h"
#include "home/PhoneDynamicsData.h"

struct DialogData;

// The feed, opened by the home screen's phone button: the likes grow, the diamonds of new
// posts are paid, and the posts are listed newest first.
class WatchDynamicsPanel : public Zel::PanelBase {
public:
    engine::Ref<Zel::BaseGridView> gridView;
    engine::Ref<engine::SceneObject> bg;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OnClosed() override;

    void ShowPosts();
    void GrantNewPostReward();
};

// One post of the feed: picture, likes, like line and one comment with its emoji. Cells are
// reused for other posts as the list scrolls.
class WatchDynamicsPanelItem : public Zel::BaseItem {
public:
    engine::Ref<engine::Image> headImg;
    engine::Ref<engine::Image> picImg;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> greatText;
    engine::Ref<engine::Text> likeCountText;
    engine::Ref<engine::SceneObject> chatItem;
    int currentID = -1;
    PhoneDynamicsData data;

    void OnStart() override;
    void UpdateContent(const Zel::BaseItemData& item) override;
    void ShowComment(const DialogData& comment);

private:
    // Finds the parts and makes the comment row, once.
    void SetUp();
    bool setUp_ = false;
};
