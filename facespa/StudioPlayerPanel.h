#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "facespa/StudioPlayerComponent.h"
#include "facespa/StudioSchedule.h"
#include "framework/PanelBase.h"

// The studio: the entrance to the face spa. It offers the customers released today one card at a
// time. Each day starts with the first customer alone; once she is done the next shows locked
// with a countdown, and each further customer is released a set number of minutes after the
// first one's completion. OK on a released customer opens the face spa with her.
class StudioPlayerPanel : public Zel::PanelBase {
public:
    engine::Ref<StudioPlayerComponent> _Component;
    std::vector<int> refreshMinutes;
    std::vector<int> customerIds;
    int shownCount = 1;
    std::vector<int> shownCustomers;
    int lastCellIndex = 0;
    bool isRefreshing = false;
    bool allDone = false;

    // The customers' done flags and the start of today's release schedule, as the result screen
    // writes them.
    static void SetUnLockLevel(int id, bool done);
    static bool GetUnLockLevel(int id);
    static void SetFirstLevelCompleteTime();
    static std::string GetFirstLevelCompleteTime();

    // The day's window at one moment, from the saved state alone.
    static StudioSchedule BuildSchedule(const StudioScheduleInput& input);
    // "HH:MM:SS" of a remaining time; days are not shown, so the hours wrap at 24.
    static std::string CountdownText(long long seconds);
    // Saved times: the local date and time in ISO 8601 with its offset ("2026-12-30T14:05:00+01:00").
    static std::string TimeText(std::chrono::system_clock::time_point time);
    static std::optional<std::chrono::sys_seconds> ParseTime(const std::string& text);
    static std::chrono::year_month_day LocalDay(std::chrono::sys_seconds time);

    void OnInit() override;
    void Inited() override;
    void OnShowed() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void RefreshTexts();
    void BuildSchedule();
    void UpdateButtons(int index);
    void SetOkEnabled(bool on);
    void Refresh();
    void OnBackClicked();
    void OnOkClicked();

private:
    void BindButtons();
    void LoadCustomers();
    void ShowCountdown(bool on);
    engine::Routine Countdown(long long seconds);

    int okTextId_ = 10048;  // what the OK button says now
    std::vector<engine::Connection> clicks_;
    engine::RoutineHandle countdown_{};
};
