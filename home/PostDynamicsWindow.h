#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/PanelBase.h"

// Shows the picture the dress-up screen took of the look, with the player's picture and name,
// and posts it to the feed: once per main-line contest. Opened with one argument, the JPEG
// bytes as a std::vector<std::uint8_t>.
class PostDynamicsWindow : public Zel::PanelBase {
public:
    engine::Ref<engine::Image> picImage;
    std::vector<std::uint8_t> imageBytes;
    engine::Ref<engine::SceneObject> bg;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OnShowed() override;

    void ShowPicture();
    void OnPostClick();
};
