#pragma once
#include <string>
#include <vector>

// The player's own saved flags, counters and lists, each under its fixed key in the preferences
// store. Nothing is cached: every member reads or writes the store when it is called. Property
// pairs read with no argument and store with one. Dates are local ISO 8601 texts
// ("2026-04-30T18:05:09").
class PlayerPrefsData {
public:
    PlayerPrefsData() = delete;

    static bool Music();
    static void Music(bool on);
    static bool Sound();
    static void Sound(bool on);

    static std::vector<int> GetHeadImgItem();
    static void SetHeadImgItem(int id);
    static int CurrentHeadImg();
    static void CurrentHeadImg(int id);

    static int TrophyCount();
    // Clamped to 0 .. GameConst::TrophyCountEnd.
    static void TrophyCount(int count);

    static std::vector<int> GetDressItemUnlock();
    static void SetDressItemUnLock(int id);
    static std::vector<int> GetMakeItemUnlock();
    static void SetMakeItemUnLock(int id);
    static std::vector<int> GetDressNeedTrophyItemUnLock();
    static void SetDressNeedTrophyItemUnLock(int id);
    static std::vector<int> GetMakeNeddTrophyItemUnLock();
    static void SetMakeNeddTrophyItemUnLock(int id);

    static int PlayCount();
    static void PlayCount(int count);
    static int GetRewardID();
    static void GetRewardID(int id);
    static bool HavedRate();
    static void HavedRate(bool value);

    static bool IsGuide();
    static void IsGuide(bool value);
    static bool IsGuideComplete();
    static void IsGuideComplete(bool value);
    static bool GuideStepFlag(int step);
    static void SetGuideStepFlag(int step);
    static bool IsFirstPlayInsert();
    // Stores false whatever it is given: the first time is over.
    static void IsFirstPlayInsert(bool value);

    // `name` is a wardrobe category's member name ("Hair").
    static bool GetRedMenuItem(const std::string& name);
    static void SetRedMenuItem(const std::string& name, bool value);
    static bool GetRedMenuItemClick(const std::string& name);
    static void SetRedMenuItemClick(const std::string& name, bool value);

    static bool AFFirstChannel();
    static void AFFirstChannel(bool value);
    static bool IsAFOrganic();
    static void IsAFOrganic(bool value);

    // These four setters store true whatever they are given.
    static bool StudioButtonClicked();
    static void StudioButtonClicked(bool value);
    static bool Guide_Studio_Completed();
    static void Guide_Studio_Completed(bool value);
    static bool StoryButtonClicked();
    static void StoryButtonClicked(bool value);
    static bool Guide_Story_Completed();
    static void Guide_Story_Completed(bool value);

    static bool ChapterUnLockState(int story, int chapter);
    static void SetChapterUnlock(int story, int chapter);
    static bool GetChapterComplete(int story, int chapter);
    static void SetChapterComplete(int story, int chapter);
    static std::vector<int> GetPlotDressUnLockItem();
    static void SetPlorDressUnLockItem(int id);

    static int Chapter1DressOnClothID();
    static void Chapter1DressOnClothID(int id);
    static int Chapter2DressOnClothID();
    static void Chapter2DressOnClothID(int id);
    static int Chapter3DressOnClothID();
    static void Chapter3DressOnClothID(int id);
    static std::string Chapter3Name();
    static void Chapter3Name(const std::string& name);
    static std::string Chapter3Img();
    static void Chapter3Img(const std::string& img);
    static int Chapter4DressOnClothID();
    static void Chapter4DressOnClothID(int id);

    // Records the first start's date once per install.
    static void FirstStartGameTime();

    static bool IsCompleteAllLevel_MainLine();
    static void IsCompleteAllLevel_MainLine(bool value);  // stores true
    // Records now as the main line's completion, unless it is complete already.
    static void SetCompleteAllLevelTime();
    // Whole days from the first start to the main line's completion; 1 when a date is unreadable.
    static int GetCompleteAllLevelTime();

    static bool IsUnLockAllGameModel();
    static void IsUnLockAllGameModel(bool value);  // stores true
    static std::string UnLockAllGameModelUseTime();
    static void UnLockAllGameModelUseTime(const std::string& time);
    // Records when the trophy count first reached 252.
    static void GetTrophy252();

    static bool DeletedTrophy();
    static void DeletedTrophy(bool value);  // stores true
    static int PlayerOpenGameCount();
    static void PlayerOpenGameCount(int count);

    // Keeps the first install channel only.
    static void AFChannel(bool organic);

    // The device's local date and time now, in the form the dates above are stored in.
    static std::string NowText();
};
