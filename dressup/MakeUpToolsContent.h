#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "records/WardrobeRecords.h"

// The column of make-up tools beside the doll: one tool per painted category, one showing at a
// time. It registers the tools and their mask lists, slides in and out, switches the tool and
// shows the chosen lipstick on the lip tool. The template names its tools by path.
class MakeUpToolsContent : public engine::Component {
public:
    engine::Ref<engine::SceneObject> face, lip, eyeShdow, eyeBrow, eyeLash;
    engine::Ref<engine::SceneObject> MakeUpOperationContent;
    engine::Ref<engine::Image> lipstick;
    BigEquipType oldBigType = BigEquipType::Face;

    // Called by the dress-up screen's set-up before the default look goes on.
    void Init();
    void MakeUpContentAni(bool show);
    void SwitchMakeUpTool(BigEquipType type);
    void LipstickTool(GameItemBase item);

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

    static constexpr float kShownX = 87.5f;
    static constexpr float kHiddenX = -102;

protected:
    void OnDestroy() override;

private:
    engine::SceneObject* ToolOf(BigEquipType type) const;
    std::vector<engine::Connection> listening_;  // the three tool events, while they are heard
};
