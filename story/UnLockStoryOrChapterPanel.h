/*
 * Declares a dialog built on UnLockDialog that carries a chapter row and a buy callback, overrides
 * the panel's lifecycle hooks, and adds a confirm step of its own.
 */
#pragma once
#include <functional>
#include <string>

#include "story/UnLockDialog.h"

struct StoryData;

// Offers a locked chapter for its price in diamonds.
class UnLockStoryOrChapterPanel : public UnLockDialog {
public:
    UnLockStoryOrChapterPanel();

    const StoryData* chapterRow = nullptr;
    std::function<void()> buyCallback;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void OnConfirm();
};
