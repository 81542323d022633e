/*
 * Gathers the string keys for prefabs, tables and picture groups in one struct of compile-time
 * constants, with no state and no code to run. The keys fall into three kinds that are not
 * interchangeable: prefab paths suit AssetBundleLoader::LoadPrefab, "Table/" paths name data
 * tables, and the bare words at the end are the group argument of GetGroupAssetsFromAB. The text
 * is the contract with the resource files, so a constant can be renamed freely in code, but its
 * string changes only together with the file it points to.
 */
#pragma once

namespace Zel {

// Template and table paths, and the picture groups of the bundles, that the screens use.
struct AssetsDataPath {
    // These are C string pointers, so == between two of them compares addresses, not text; convert
    // to std::string before comparing. Passing one to LoadPrefab builds a std::string, and the
    // cache is keyed by that full text, letter case included.
    static constexpr const char* HomePanel = "Vestro/Prefabs/Panels/HomePanel";
    static constexpr const char* SettingPanel = "Vestro/Prefabs/Panels/SettingPanel";
    static constexpr const char* HeadSelectPanel = "Vestro/Prefabs/Panels/HeadSelectPanel";
    static constexpr const char* MatchPanel = "Vestro/Prefabs/Panels/MatchPanel";
    static constexpr const char* DressPanel = "Vestro/Prefabs/Panels/DressPanel";
    static constexpr const char* VSPanel = "Vestro/Prefabs/Panels/VSPanel";
    static constexpr const char* GameOverPanel = "Vestro/Prefabs/Panels/GameOverPanel";
    static constexpr const char* GameLoadingPanel = "Vestro/Prefabs/Panels/GameLoadingPanel";
    static constexpr const char* RewardPanel = "Vestro/Prefabs/Panels/RewardPanel";
    static constexpr const char* RewardCityPanel = "Vestro/Prefabs/Panels/RewardCityPanel";
    static constexpr const char* RatePanel = "Vestro/Prefabs/Panels/RatePanel";
    static constexpr const char* GuidePanel = "Vestro/Prefabs/Panels/GuidePanel";
    static constexpr const char* FaceSpaOverPanel = "Vestro/Prefabs/Panels/FaceSpaOverPanel";
    // From here on the panels sit in a folder per feature instead of the shared "Panels" folder,
    // so a path can't be built from the constant's name alone.
    static constexpr const char* StudioPlayerPanel = "Vestro/Prefabs/Studio/StudioPlayerPanel";
    static constexpr const char* FaceSpaPanel = "Vestro/Prefabs/FaceSpa/FaceSpaPanel";
    static constexpr const char* StorySelectPanel = "Vestro/Prefabs/Story/StorySelectPanel";
    static constexpr const char* ChapterSelectPanel = "Vestro/Prefabs/Story/ChapterSelectPanel";
    static constexpr const char* UnLockStoryOrChapterPanel = "Vestro/Prefabs/Story/UnLockStoryOrChapterPanel";
    static constexpr const char* UnLockPlotDressItemPanel = "Vestro/Prefabs/Story/UnLockPlotDressItemPanel";
    static constexpr const char* StoryPanel = "Vestro/Prefabs/Story/StoryPanel";
    static constexpr const char* BetPanel = "Vestro/Prefabs/BetPanel/BetPanel";
    // The file part starts with a small letter here while the constant starts with a capital.
    // LoadPrefab does not fold case, so "RankingWindow" and "rankingWindow" would be two separate
    // cache entries.
    static constexpr const char* RankingAndEventMainWindow = "Vestro/Prefabs/RankingAndEvent/rankingAndEventMainWindow";
    static constexpr const char* RankingWindow = "Vestro/Prefabs/RankingAndEvent/rankingWindow";
    static constexpr const char* RankingUpWindow = "Vestro/Prefabs/RankingAndEvent/rankingUpWindow";
    static constexpr const char* RankingNotUpWindow = "Vestro/Prefabs/RankingAndEvent/rankingNotUpWindow";
    // The constant and the file differ in more than case: the last part is "themeBanner", so
    // searching the resources for the constant's name finds nothing.
    static constexpr const char* RankingThemeBannerItem = "Vestro/Prefabs/RankingAndEvent/themeBanner";
    static constexpr const char* PractiseEventWindow = "Vestro/Prefabs/RankingAndEvent/practiseEventWindow";
    static constexpr const char* PractiseBanner = "Vestro/Prefabs/RankingAndEvent/practiseBanner";
    // The window and the item on the next line are separate prefabs in separate folders, "Windows"
    // and "Items"; loading one does not load the other through this loader.
    static constexpr const char* RewardCurrencyWindow = "Vestro/Prefabs/Windows/RewardCurrencyWindow";
    static constexpr const char* RewardCurrencyWindowItem = "Vestro/Prefabs/Items/RewardCurrencyWindowItem";
    static constexpr const char* Player = "Vestro/Prefabs/Items/Player";
    static constexpr const char* LittleTypeContent = "Vestro/Prefabs/Items/LittleTypeContent";
    static constexpr const char* BigTypeContent = "Vestro/Prefabs/Items/BigTypeContent";
    static constexpr const char* LittleItem = "Vestro/Prefabs/Items/LittleItem";
    static constexpr const char* MenuItem = "Vestro/Prefabs/Items/MenuItem";
    static constexpr const char* Dialog = "Vestro/Prefabs/Items/Dialog";
    // A prefab path, not to be confused with EmjoiAB below, which holds the bare group name
    // "Emjoi". Handing that one to LoadPrefab would ask for a resource called just "Emjoi".
    static constexpr const char* Emjoi = "Vestro/Prefabs/Items/Emjoi";
    // The "Prefab_" prefix belongs to the constant only; the file part is plain "RoleItem".
    static constexpr const char* Prefab_RoleItem = "Vestro/Prefabs/Items/RoleItem";
    static constexpr const char* Prefab_RoleMakeTuMoItem = "Vestro/Prefabs/Items/RoleMakeTuMoItem";
    static constexpr const char* RewardItemPrefab = "Vestro/Prefabs/Items/RewradItem";
    static constexpr const char* RewardCityItemPrefab = "Vestro/Prefabs/Items/RewardCityItem";
    // "Components" is another prefab folder, again with file names that start with a small letter.
    static constexpr const char* CurrencyBarGroup = "Vestro/Prefabs/Components/currencyBarGroup";
    static constexpr const char* DiamondEffect = "Vestro/Prefabs/Components/diamondEffect";
    static constexpr const char* GoldEffect = "Vestro/Prefabs/Components/goldEffect";
    static constexpr const char* WatchDynamicsPanel = "Vestro/Prefabs/WatchDynamics/watchDynamicsPanel";
    static constexpr const char* PostDynamicsWindow = "Vestro/Prefabs/WatchDynamics/postDynamicsWindow";
    static constexpr const char* DynamicsDialog = "Vestro/Prefabs/WatchDynamics/dynamicsDialog";
    static constexpr const char* StoreWindow = "Vestro/Prefabs/Store/storeWindow";
    static constexpr const char* StoreItem = "Vestro/Prefabs/Store/storeItem";
    static constexpr const char* TIP = "Vestro/Prefabs/Tip/Tip";
    static constexpr const char* HeartFx = "Vestro/Prefabs/Fx/HeartFx";
    // Table paths start at "Table/", outside the prefab folders above, and carry no file
    // extension.
    static constexpr const char* PROFILE = "Table/profile";
    static constexpr const char* GLOBAL = "Table/global";
    static constexpr const char* COUNTRY = "Table/country";
    static constexpr const char* NAME = "Table/name";
    // The capital C is part of the path, unlike the small first letter of its neighbours "name"
    // and "country".
    static constexpr const char* Comment = "Table/Comment";
    static constexpr const char* NPC_dress = "Table/NPC_dress";
    static constexpr const char* PKBG = "Table/pkbg";
    // Story and Story_Script are two tables; the second path merely extends the first, so match
    // whole strings, not prefixes.
    static constexpr const char* Story = "Table/story";
    static constexpr const char* Story_Script = "Table/story_script";
    static constexpr const char* Rank_Reward = "Table/rank_reward";
    static constexpr const char* Reward = "Table/reward";
    static constexpr const char* Theme_Match = "Table/theme_match";
    static constexpr const char* Win_lose_count = "Table/win_lose_count";
    static constexpr const char* TrophyRoadUnlock = "Table/trophyRoadUnlock";
    static constexpr const char* Studio_Intro = "Table/studio_intro";
    // Four tables with similar names follow: "dressup" and "makeup" here, then "alldressup" and
    // "faceDressup" for the Thumb constants. The strings don't follow the constant names, so check
    // the text when changing one.
    static constexpr const char* DressUpPath = "Table/dressup";
    static constexpr const char* MakeUpPath = "Table/makeup";
    // Despite the word Thumb this is a table path, not a group for a "thumb/" bundle.
    static constexpr const char* DressUpThumb = "Table/alldressup";
    static constexpr const char* MakeUpThumb = "Table/faceDressup";
    static constexpr const char* FaceSpaTool = "Table/makeup_tool";
    static constexpr const char* StoreTableData = "Table/store";

    // Picture groups, bundles "thumb/<group>".
    static constexpr const char* ProfileAB = "profile";
    // GetGroupAssetsFromAB puts "thumb/" in front and GetBundle lower-cases the result, so this
    // opens bundle "thumb/dressupmenuicon". The file on disk needs the lower-case name where file
    // names are case-sensitive.
    static constexpr const char* DressUpMenuIconAB = "DressUpMenuIcon";
    // A bundle of its own, "thumb/dressupmenuiconbg"; the cache compares whole keys, so the shared
    // beginning causes no mix-up.
    static constexpr const char* DressUpMenuIconBGAB = "DressUpMenuIconBG";
    static constexpr const char* MakeUpMenuIconAB = "MakeUpMenuIcon";
    static constexpr const char* MakeUpMenuIconBGAB = "MakeUpMenuIconBG";
    static constexpr const char* RoadAB = "Road";
    static constexpr const char* RoadCityAB = "RoadCity";
    static constexpr const char* LipstickToolAB = "lipstick_tool";
    static constexpr const char* EmjoiAB = "Emjoi";
    static constexpr const char* FaceSpaAB = "FaceSpa";
    // Same text as RankingAndEventUIAB on the next line, so both lead to one cached bundle.
    // Changing just one string would split them into two.
    static constexpr const char* RankingAndEvent = "RankingAndEventTextures";
    static constexpr const char* RankingAndEventUIAB = "RankingAndEventTextures";
    static constexpr const char* CommonUIAB = "Common";
    static constexpr const char* PractiseBannerUIAB = "PractiseTextures";
    // The group is "StoreSprite", giving "thumb/storesprite"; StoreItem and StoreWindow above are
    // prefab paths instead.
    static constexpr const char* StoreUIAB = "StoreSprite";
};

}  // namespace Zel
