#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PanelTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"

namespace {

std::string ShippedTip() {
    std::ifstream in(std::string(VESTRO_RESOURCES_DIR) + "/Vestro/Prefabs/Tip/Tip.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<engine::SceneObject*> ShownTips(engine::App& app) {
    std::vector<engine::SceneObject*> shown;
    for (auto* o : app.scene().Find("CanvasRoot/CanvasTips")->children())
        if (o->name().starts_with("Tip(Clone)") && o->activeSelf()) shown.push_back(o);
    return shown;
}

}  // namespace

TEST(FloatingTip, RisesFadesAndGoesBackToItsPool) {
    paneltest::GameRun run;
    run.Write("Vestro/Prefabs/Tip/Tip", ShippedTip());
    const int id = 10048;  // "OK" in the sample language tables
    const std::string text = Zel::CommonData::Instance().LanguageData.at(id).text;

    Utility::Tip(id);
    auto shown = ShownTips(*run.app);
    ASSERT_EQ(shown.size(), 1u);
    engine::SceneObject* tip = shown[0];
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(tip->Find("Text")->GetComponent<engine::Text>()->text, text);
    EXPECT_FLOAT_EQ(tip->rect().anchoredPosition().y, -100);

    run.Wait(0.8f);
    EXPECT_NEAR(tip->rect().anchoredPosition().y, 100, 0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    run.Wait(0.6f);  // the rise to 450 is under way; the fade starts now
    EXPECT_GT(tip->rect().anchoredPosition().y, 100);
    EXPECT_NEAR(group->alpha, 1, 0.05);
    run.Wait(0.3f);
    EXPECT_LT(group->alpha, 1);
    EXPECT_TRUE(tip->activeSelf());
    run.Wait(0.2f);  // 1.9 s: risen, faded, back in the pool
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_NEAR(group->alpha, 0, 1e-3);

    // The next tip reuses the pooled instance, opaque again; two at once take two.
    Utility::Tip(id);
    Utility::Tip(id);
    shown = ShownTips(*run.app);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0] == tip || shown[1] == tip);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Utility::DespawnTip();
    EXPECT_TRUE(ShownTips(*run.app).empty());

    // A missing text shows nothing.
    EXPECT_THROW(Utility::Tip(-5), std::exception);
    EXPECT_TRUE(ShownTips(*run.app).empty());
}
