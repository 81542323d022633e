/*
 * Ties the names used in data to the C++ types behind them. The IGame implementation goes to
 * Tools, scene components go to ComponentRegistry and whole screens go to PanelController. This
 * has to run before a template or a screen is requested by name.
 */
#include "game/GameTypes.h"

#include "contests/AniEvent.h"
#include "contests/BetPanel.h"
#include "contests/GMCitySelect.h"
#include "contests/GameOverPanel.h"
#include "contests/LevelPlayCount.h"
#include "contests/MatchPanel.h"
#include "contests/PractiseEventWindow.h"
#include "contests/RankingAndEventMainWindow.h"
#include "contests/RankingItem.h"
#include "contests/RankingNotUpWindow.h"
#include "contests/RankingUpWindow.h"
#include "contests/RankingWindow.h"
#include "contests/ScrollView.h"
#include "contests/VSPanel.h"
#include "dressup/DressPanel.h"
#include "dressup/DressPanelComponent.h"
#include "dressup/MakeUpMask.h"
#include "dressup/MakeUpToolsContent.h"
#include "dressup/MakeUpTuMoDrag.h"
#include "dressup/Role.h"
#include "engine/core/ComponentRegistry.h"
#include "facespa/FaceSpaDrag.h"
#include "facespa/FaceSpaMask.h"
#include "facespa/FaceSpaOverComponent.h"
#include "facespa/FaceSpaOverPanel.h"
#include "facespa/FaceSpaPanel.h"
#include "facespa/FaceSpaPlayer.h"
#include "facespa/StudioPlayerComponent.h"
#include "facespa/StudioPlayerItem.h"
#include "facespa/StudioPlayerPanel.h"
#include "facespa/StudioPlayerScrollView.h"
#include "framework/IGame.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/CurrencyBarGroup.h"
#include "game/DebugConsole.h"
#include "game/GM.h"
#include "game/GMLanguageSelect.h"
#include "game/ImpIGame.h"
#include "game/RewardCurrencyWindow.h"
#include "home/DotItem.h"
#include "home/GameLoadingPanel.h"
#include "home/Guide.h"
#include "home/GuidePanel.h"
#include "home/HeadSelectPanel.h"
#include "home/HomeComponent.h"
#include "home/HomePanel.h"
#include "home/HomeRoadPoint.h"
#include "home/PostDynamicsWindow.h"
#include "home/RatePanel.h"
#include "home/RewardCityPanel.h"
#include "home/RewardPanel.h"
#include "home/SettingPanel.h"
#include "home/StoreWindow.h"
#include "home/Switch.h"
#include "home/WatchDynamicsPanel.h"
#include "story/ChapterItem.h"
#include "story/ChapterSelectPanel.h"
#include "story/LockAnimation.h"
#include "story/StoryComponent.h"
#include "story/StoryLevelItem.h"
#include "story/StoryPanel.h"
#include "story/StorySelectPanel.h"
#include "story/UnLockPlotDressItemPanel.h"
#include "story/UnLockStoryOrChapterPanel.h"

// A new type needs its header above and one call here. Types whose names end in Panel or Window go
// to PanelController, and the rest go to ComponentRegistry. Each string equals its class name, odd
// spellings included; when a class is renamed, the string has to stay in step with the data that
// uses it.
void RegisterGameTypes() {
    bool known = false;
    // Looks for an existing entry first, so that calling this function again does not add ImpIGame
    // a second time. The check covers this one entry; the registrations below are simply made
    // again.
    for (const auto& type : Zel::Tools::GetType<Zel::IGame>()) known = known || type.name == "ImpIGame";
    if (!known) Zel::Tools::RegisterType<Zel::IGame, ImpIGame>("ImpIGame");

    // The game's templates are built from the framework's widgets (the home screen's buttons).
    Zel::RegisterWidgetComponents();
    // From here on the order of calls groups related types and carries no dependency between them
    // that the calls themselves show.
    engine::ComponentRegistry::Register<CurrencyBarGroup>("CurrencyBarGroup");
    engine::ComponentRegistry::Register<DressPanelComponent>("DressPanelComponent");
    engine::ComponentRegistry::Register<Role>("Role");
    engine::ComponentRegistry::Register<MakeUpMask>("MakeUpMask");
    engine::ComponentRegistry::Register<MakeUpToolsContent>("MakeUpToolsContent");
    engine::ComponentRegistry::Register<MakeUpTuMoDrag>("MakeUpTuMoDrag");
    // These five match the five categories in GameManager's TuMoBigType: Lip, EyeBrow, EyeLash,
    // EyeShadow and Face. MakeUpTuMoDrag is registered beside them under its own name, so a
    // template can also name it directly.
    engine::ComponentRegistry::Register<LipTuMoDrag>("LipTuMoDrag");
    engine::ComponentRegistry::Register<EyeBrowTuMoDrag>("EyeBrowTuMoDrag");
    engine::ComponentRegistry::Register<EyeLashTuMoDrag>("EyeLashTuMoDrag");
    engine::ComponentRegistry::Register<EyeShadowTuMoDrag>("EyeShadowTuMoDrag");
    engine::ComponentRegistry::Register<FaceTuMoDrag>("FaceTuMoDrag");
    // The masks and drags of the face spa are separate components with separate names. Acne,
    // EyeBrow and Mask occur in both groups, but the lip mask is named Lip while a drag is named
    // Labial, and Facial has a drag only. A name for one group therefore cannot be formed by
    // swapping the suffix of the other.
    engine::ComponentRegistry::Register<Lip_FaceSpaMask>("Lip_FaceSpaMask");
    engine::ComponentRegistry::Register<EyeBrow_FaceSpaMask>("EyeBrow_FaceSpaMask");
    engine::ComponentRegistry::Register<Mask_FaceSpaMask>("Mask_FaceSpaMask");
    engine::ComponentRegistry::Register<Acne_FaceSpaMask>("Acne_FaceSpaMask");
    engine::ComponentRegistry::Register<Facial_FaceSpaDrag>("Facial_FaceSpaDrag");
    engine::ComponentRegistry::Register<Acne_FaceSpaDrag>("Acne_FaceSpaDrag");
    engine::ComponentRegistry::Register<EyeBrow_FaceSpaDrag>("EyeBrow_FaceSpaDrag");
    engine::ComponentRegistry::Register<Mask_FaceSpaDrag>("Mask_FaceSpaDrag");
    engine::ComponentRegistry::Register<Labial_FaceSpaDrag>("Labial_FaceSpaDrag");
    // Guide is a component, and GuidePanel further down is a screen; the two names are not
    // interchangeable.
    engine::ComponentRegistry::Register<Guide>("Guide");
    engine::ComponentRegistry::Register<ScrollView>("ScrollView");
    engine::ComponentRegistry::Register<CityBannerScrollView>("CityBannerScrollView");
    engine::ComponentRegistry::Register<AniEvent>("AniEvent");
    // The developer tools, down to DebugConsole, are registered unconditionally. That only makes
    // their names known: whether a GM panel appears is decided by the launcher's developer switch.
    engine::ComponentRegistry::Register<GM>("GM");
    engine::ComponentRegistry::Register<LevelPlayCount>("LevelPlayCount");
    engine::ComponentRegistry::Register<GMCitySelect>("GMCitySelect");
    engine::ComponentRegistry::Register<GMLanguageSelect>("GMLanguageSelect");
    engine::ComponentRegistry::Register<DebugConsole>("DebugConsole");
    engine::ComponentRegistry::Register<HomeComponent>("HomeComponent");
    engine::ComponentRegistry::Register<HomeRoadPoint>("HomeRoadPoint");
    engine::ComponentRegistry::Register<DotItem>("DotItem");
    engine::ComponentRegistry::Register<Switch>("Switch");

    // Screens start here. They are registered with PanelController whether they are called Panel
    // or Window, so the suffix makes no difference to how they are looked up.
    Zel::PanelController::Register<GameLoadingPanel>("GameLoadingPanel");
    Zel::PanelController::Register<HomePanel>("HomePanel");
    Zel::PanelController::Register<GuidePanel>("GuidePanel");
    Zel::PanelController::Register<StoreWindow>("StoreWindow");
    Zel::PanelController::Register<RewardCurrencyWindow>("RewardCurrencyWindow");
    Zel::PanelController::Register<RewardPanel>("RewardPanel");
    Zel::PanelController::Register<RewardCityPanel>("RewardCityPanel");
    Zel::PanelController::Register<RatePanel>("RatePanel");
    Zel::PanelController::Register<MatchPanel>("MatchPanel");
    Zel::PanelController::Register<VSPanel>("VSPanel");
    // A component among the screens: RankingItem stands next to the ranking windows, but it still
    // belongs in ComponentRegistry.
    engine::ComponentRegistry::Register<RankingItem>("RankingItem");
    Zel::PanelController::Register<RankingWindow>("RankingWindow");
    Zel::PanelController::Register<PractiseEventWindow>("PractiseEventWindow");
    Zel::PanelController::Register<RankingUpWindow>("RankingUpWindow");
    Zel::PanelController::Register<RankingNotUpWindow>("RankingNotUpWindow");
    Zel::PanelController::Register<RankingAndEventMainWindow>("RankingAndEventMainWindow");
    Zel::PanelController::Register<DressPanel>("DressPanel");
    Zel::PanelController::Register<GameOverPanel>("GameOverPanel");
    Zel::PanelController::Register<BetPanel>("BetPanel");
    // BetComponent has no include under its own name; its declaration comes in with another of the
    // headers above. The same holds for FaceSpaComponent, FaceSpa_PaoMo, FacialTrigger,
    // HeadItemScrollView and WatchDynamicsPanelItem, so removing an include that looks unrelated
    // can break these calls.
    engine::ComponentRegistry::Register<BetComponent>("BetComponent");

    // The story part mixes both registries: items, the lock animation and StoryComponent are
    // components, while the select, unlock and story screens are panels.
    engine::ComponentRegistry::Register<StoryLevelItem>("StoryLevelItem");
    engine::ComponentRegistry::Register<ChapterItem>("ChapterItem");
    engine::ComponentRegistry::Register<LockAnimation>("LockAnimation");
    Zel::PanelController::Register<StorySelectPanel>("StorySelectPanel");
    Zel::PanelController::Register<ChapterSelectPanel>("ChapterSelectPanel");
    Zel::PanelController::Register<UnLockStoryOrChapterPanel>("UnLockStoryOrChapterPanel");
    engine::ComponentRegistry::Register<StoryComponent>("StoryComponent");
    Zel::PanelController::Register<StoryPanel>("StoryPanel");
    Zel::PanelController::Register<UnLockPlotDressItemPanel>("UnLockPlotDressItemPanel");
    Zel::PanelController::Register<SettingPanel>("SettingPanel");

    // StudioPlayerComponent and StudioPlayerPanel are two registrations, as are
    // FaceSpaOverComponent and FaceSpaOverPanel, and FaceSpaComponent and FaceSpaPanel. Each pair
    // needs both calls, since registering the screen does not register the component.
    engine::ComponentRegistry::Register<StudioPlayerComponent>("StudioPlayerComponent");
    engine::ComponentRegistry::Register<StudioPlayerScrollView>("StudioPlayerScrollView");
    engine::ComponentRegistry::Register<StudioPlayerItem>("StudioPlayerItem");
    engine::ComponentRegistry::Register<FaceSpaOverComponent>("FaceSpaOverComponent");
    Zel::PanelController::Register<StudioPlayerPanel>("StudioPlayerPanel");
    Zel::PanelController::Register<FaceSpaOverPanel>("FaceSpaOverPanel");
    engine::ComponentRegistry::Register<FaceSpaComponent>("FaceSpaComponent");
    engine::ComponentRegistry::Register<FaceSpaPlayer>("FaceSpaPlayer");
    engine::ComponentRegistry::Register<FaceSpa_PaoMo>("FaceSpa_PaoMo");
    engine::ComponentRegistry::Register<FacialTrigger>("FacialTrigger");
    Zel::PanelController::Register<FaceSpaPanel>("FaceSpaPanel");

    engine::ComponentRegistry::Register<HeadItemScrollView>("HeadItemScrollView");
    // Despite the word Panel in its name this is an item, so it goes to ComponentRegistry;
    // WatchDynamicsPanel is the screen.
    engine::ComponentRegistry::Register<WatchDynamicsPanelItem>("WatchDynamicsPanelItem");
    Zel::PanelController::Register<HeadSelectPanel>("HeadSelectPanel");
    Zel::PanelController::Register<PostDynamicsWindow>("PostDynamicsWindow");
    Zel::PanelController::Register<WatchDynamicsPanel>("WatchDynamicsPanel");
}
