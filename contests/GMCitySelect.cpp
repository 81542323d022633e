/*
 * Jumps straight from a developer panel to the versus screen for a chosen country and theme. The
 * template supplies both numbers, OnCreate wires the button, and a click writes the contest's
 * details into GameManager before it opens VSPanel and closes DressPanel.
 */
#include "contests/GMCitySelect.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "framework/AssetsDataPath.h"
#include "framework/ButtonBase.h"
#include "framework/CommonData.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"
#include "game/GM.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"

void GMCitySelect::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    // A missing key keeps the member's present value.
    country = s.value("country", country);
    theme = s.value("theme", theme);
    if (auto it = s.find("devPanel"); it != s.end())
        reader.BindRef(*it, [this](engine::SceneObject* o) { devPanel = o ? o->GetComponent<GM>() : nullptr; });
}

void GMCitySelect::OnCreate() {
    // Without a bound panel, the nearest GM among the parents is used.
    if (!devPanel.get()) devPanel = object().GetComponentInParent<GM>();
    if (auto* button = GetComponent<Zel::ButtonBase>()) {
        engine::Ref<GMCitySelect> self(this);
        button->onClick
            .Add([self] {
                if (GMCitySelect* s = self.get()) s->SetONClick();
            })
            .Release();
    }
}

void GMCitySelect::SetONClick() {
    // Invokes the GM panel's own button, so its handlers run as if it had been tapped.
    if (GM* gm = devPanel.get())
        if (Zel::ButtonBase* fold = gm->ContentlButton.get()) fold->onClick.Invoke();

    GameManager* game = GameManager::Instance();
    const std::string head = std::to_string(PlayerPrefsData::CurrentHeadImg());
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    auto sprite = loaders.loader ? loaders.loader->GetGroupAssetsFromAB(Zel::AssetsDataPath::ProfileAB, head) : nullptr;
    game->NPCHead = sprite ? sprite : engine::Sprite::Missing(head);
    game->CountryID = country;
    game->themeID = theme;
    // A jump is always a main-line contest with a real opponent name, whatever was played before.
    game->dressSceneType = DressSceneType::MainLine;
    const std::vector<int> names = Zel::CommonData::Instance().dic_PlayerNameData.Keys();
    // With no names loaded the earlier NPCNameID stays, which also avoids drawing from an empty
    // range.
    if (!names.empty())
        game->NPCNameID =
            names[static_cast<std::size_t>(engine::Random::Get().Range(0, static_cast<int>(names.size())))];

    Zel::PanelController& panels = Zel::PanelController::Instance();
    // Opened only after the fields above are set, so the screen can read the new contest from
    // GameManager.
    panels.Open("VSPanel");
    panels.Close("DressPanel");
}
