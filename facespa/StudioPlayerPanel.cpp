/*
 * Decides which customers the studio offers at this moment and runs the window around that choice.
 * Inited leads to the member BuildSchedule, which gathers the saved times and done flags, passes
 * them to the static BuildSchedule, stores a day reset if one is due and fills the carousel. The
 * carousel reports each new selection to UpdateButtons. A countdown that runs out leads to
 * Refresh, which rebuilds the schedule or just lifts the lock. OK puts the selected customer into
 * StudioDataManager and opens the face spa.
 */
#include "facespa/StudioPlayerPanel.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/anim/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "facespa/StudioDataManager.h"
#include "facespa/StudioPlayerScrollView.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/Utility.h"
#include "game/AdsController.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideCtr.h"
#include "services/IsoTime.h"

namespace {

// A prefix: the flag of customer 3 is saved under "StudioLevel3".
constexpr const char* kDoneKey = "StudioLevel";
constexpr const char* kFirstCompleteKey = "SetFirstLevelCompleteTime";
constexpr const char* kLoginKey = "LoginStudioTime";

}  // namespace

namespace {

std::string Language(int id) { return Zel::CommonData::Instance().LanguageData.at(id).text; }

// Reads StudioDataManager's clock, so a clock set there moves the schedule and the countdown
// together.
std::chrono::sys_seconds NowSeconds() {
    return std::chrono::floor<std::chrono::seconds>(StudioDataManager::GetInstance()->Now());
}

std::tm LocalTm(std::chrono::sys_seconds time) {
    const std::time_t t = static_cast<std::time_t>(time.time_since_epoch().count());
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

// Saved flags and times.

void StudioPlayerPanel::SetUnLockLevel(int id, bool done) {
    Zel::MordaData::Instance().SetBool(kDoneKey + std::to_string(id), done);
}

// A customer with no saved flag counts as not done.
bool StudioPlayerPanel::GetUnLockLevel(int id) {
    return Zel::MordaData::Instance().GetBool(kDoneKey + std::to_string(id), false);
}

void StudioPlayerPanel::SetFirstLevelCompleteTime() {
    Zel::MordaData::Instance().SetString(kFirstCompleteKey, TimeText(StudioDataManager::GetInstance()->Now()));
}

// With nothing saved the present moment is returned, so the elapsed time comes out at about zero.
std::string StudioPlayerPanel::GetFirstLevelCompleteTime() {
    return Zel::MordaData::Instance().GetString(kFirstCompleteKey, TimeText(StudioDataManager::GetInstance()->Now()));
}

std::string StudioPlayerPanel::TimeText(std::chrono::system_clock::time_point time) {
    const std::tm tm = LocalTm(std::chrono::floor<std::chrono::seconds>(time));
    // The sign is printed separately, so hours and minutes come from the absolute value: an offset
    // of -12600 seconds is -210 minutes and prints as "-03:30".
    const long offset = tm.tm_gmtoff / 60;
    const long hours = (offset < 0 ? -offset : offset) / 60;
    const long minutes = (offset < 0 ? -offset : offset) % 60;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, offset < 0 ? '-' : '+', hours, minutes);
    return text;
}

// Returns nothing if either the parsing or the conversion to the system clock fails; the schedule
// takes that as the start of a new day.
std::optional<std::chrono::sys_seconds> StudioPlayerPanel::ParseTime(const std::string& text) {
    const auto parsed = services::ParseIso8601(text);
    if (!parsed) return std::nullopt;
    const auto onClock = services::OnSystemClock(*parsed);
    if (!onClock) return std::nullopt;
    return std::chrono::floor<std::chrono::seconds>(*onClock);
}

std::chrono::year_month_day StudioPlayerPanel::LocalDay(std::chrono::sys_seconds time) {
    // The date is taken in the device's time zone, so the studio's day changes at local midnight
    // and not at midnight UTC.
    const std::tm tm = LocalTm(time);
    return std::chrono::year_month_day{std::chrono::year{tm.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
}

std::string StudioPlayerPanel::CountdownText(long long seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    // For example, 3725 seconds gives 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
    return text;
}

// The schedule.

StudioSchedule StudioPlayerPanel::BuildSchedule(const StudioScheduleInput& in) {
    StudioSchedule out;
    // Without customers the defaults stand and no card is shown. Below this line front() and
    // back() are valid and customers - 1 cannot be negative.
    if (in.ids.empty()) return out;
    // A new calendar day, or a saved time that cannot be read, starts the day afresh.
    out.newDay = !in.loginDay || !in.firstComplete || *in.loginDay != in.today;
    auto done = [&](int id) {
        if (out.newDay) return false;
        auto it = in.done.find(id);
        return it != in.done.end() && it->second;
    };
    // Nobody else appears until customer 1 is done, which relies on the table's first row having
    // ID 1. Leaving here on a new day also guarantees that firstComplete holds a value when it is
    // dereferenced below.
    if (out.newDay || !done(1)) {
        out.shown = {in.ids.front()};
        return out;
    }

    const long long elapsed = (in.now - *in.firstComplete).count();
    const int customers = static_cast<int>(in.ids.size());
    // Interval i releases customer i + 2; intervals past the last customer release no one and
    // are never waited for.
    const std::size_t usable = std::min(in.intervals.size(), static_cast<std::size_t>(customers - 1));
    // Intervals add up, so each one runs from the release before it: 10 and 20 minutes release
    // customers 600 and 1800 seconds after the first completion.
    long long sum = 0;
    bool waiting = false;
    // Example: four customers, intervals of 10, 20 and 30 minutes, 900 seconds elapsed. The sum
    // 600 has passed, so shownCount becomes 2; the sum 1800 has not, so the loop stops waiting.
    // The next customer then raises the count to 3, and the countdown is 1800 - 900 = 900 seconds.
    for (std::size_t i = 0; i < usable; ++i) {
        sum += static_cast<long long>(in.intervals[i]) * 60;
        // A sum equal to the elapsed time counts as released, so a rebuild at the exact target
        // second does not wait again.
        if (sum > elapsed) {
            waiting = true;
            break;
        }
        ++out.shownCount;
    }
    // Takes in the next customer after the released ones. Once the count equals the table size,
    // one more would index past the end of ids.
    if (out.shownCount != customers) ++out.shownCount;

    // Done customers drop out but table order is kept, so a waiting customer who is not done ends
    // up last, the position that the panel locks.
    for (int i = 0; i < out.shownCount; ++i)
        if (!done(in.ids[static_cast<std::size_t>(i)])) out.shown.push_back(in.ids[static_cast<std::size_t>(i)]);
    // The last customer is kept so that the carousel still has a card, while allDone makes OK show
    // a tip instead of opening the face spa.
    if (out.shown.empty()) {
        out.allDone = true;
        out.shown = {in.ids.back()};
    }
    if (waiting) {
        out.lastLocked = true;
        out.countdownSeconds = static_cast<int>(sum - elapsed);
    }
    return out;
}

// The window.

void StudioPlayerPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::StudioPlayerPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::CanvasWindows;
    // Destroy has to remove this listener with the same event and method.
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &StudioPlayerPanel::RefreshTexts)
        .Release();
}

void StudioPlayerPanel::Inited() {
    PanelBase::Inited();
    _Component = panelTransform->GetComponent<StudioPlayerComponent>();
    // Later steps dereference _Component without testing it, so a template lacking it must stop
    // here.
    if (!_Component.get()) throw std::runtime_error("StudioPlayerPanel: the template has no StudioPlayerComponent");
    // Must be read before LoadCustomers, whose schedule copies these intervals.
    refreshMinutes = Zel::CommonData::Instance().GlobalIds("studio_refreshtime");
    RefreshTexts();
    BindButtons();
    LoadCustomers();
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance()) ads->HideBanner();
}

void StudioPlayerPanel::OnShowed() {
    PanelBase::OnShowed();
    if (!PlayerPrefsData::Guide_Studio_Completed()) Zel::PanelController::Instance().Open("GuidePanel");
}

void StudioPlayerPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &StudioPlayerPanel::RefreshTexts);
}

void StudioPlayerPanel::RefreshTexts() {
    StudioPlayerComponent* c = _Component.get();
    // The listener is added in OnInit but _Component is set only in Inited, so a language change
    // can arrive while there is no component.
    if (!c) return;
    if (engine::Text* t = c->okButtonText.get()) t->SetText(Language(okTextId_));
    if (engine::Text* t = c->timetitleTxt.get()) t->SetText(Language(10117));
}

void StudioPlayerPanel::BindButtons() {
    StudioPlayerComponent& c = *_Component;
    engine::Ref<StudioPlayerPanel> self(this);
    auto on = [&](engine::Ref<engine::Button>& button, void (StudioPlayerPanel::*step)()) {
        if (engine::Button* b = button.get())
            clicks_.push_back(b->onClick.Add([self, step] {
                if (StudioPlayerPanel* p = self.get()) (p->*step)();
            }));
    };
    // This captures the bare panel pointer, so the click handlers must find self alive before they
    // call it.
    auto view = [this]() -> StudioPlayerScrollView* {
        return _Component.get() ? _Component->scrollView.get() : nullptr;
    };
    if (engine::Button* b = c.preButton.get())
        clicks_.push_back(b->onClick.Add([self, view] {
            if (self.get())
                if (StudioPlayerScrollView* v = view()) v->SelectPrevCell();
        }));
    if (engine::Button* b = c.nextButton.get())
        clicks_.push_back(b->onClick.Add([self, view] {
            if (self.get())
                if (StudioPlayerScrollView* v = view()) v->SelectNextCell();
        }));
    on(c.backButton, &StudioPlayerPanel::OnBackClicked);
    on(c.oKButton, &StudioPlayerPanel::OnOkClicked);
}

void StudioPlayerPanel::LoadCustomers() {
    // The order of these keys is the order in which customers are released.
    customerIds = Zel::CommonData::Instance().dic_StudioData.Keys();
    BuildSchedule();
}

void StudioPlayerPanel::ShowCountdown(bool on) {
    StudioPlayerComponent& c = *_Component;
    if (engine::Text* t = c.TimeTxt.get()) t->SetEnabled(on);
    if (engine::SceneObject* o = c.TitleBG.get()) o->SetActive(on);
}

void StudioPlayerPanel::BuildSchedule() {
    // The old countdown is stopped first; otherwise two routines would write to the same text
    // after a rebuild.
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
    shownCustomers.clear();
    ShowCountdown(true);
    isRefreshing = false;

    Zel::MordaData& prefs = Zel::MordaData::Instance();
    StudioScheduleInput in;
    in.now = NowSeconds();
    in.today = LocalDay(in.now);
    const std::string login = prefs.GetString(kLoginKey, TimeText(in.now));
    if (auto t = ParseTime(login))
        in.loginDay = LocalDay(*t);
    else
        engine::Log::Warning("StudioPlayerPanel: the saved " + std::string(kLoginKey) + " \"" + login +
                             "\" cannot be read; the studio starts a new day");
    const std::string first = GetFirstLevelCompleteTime();
    in.firstComplete = ParseTime(first);
    if (!in.firstComplete)
        engine::Log::Warning("StudioPlayerPanel: the saved " + std::string(kFirstCompleteKey) + " \"" + first +
                             "\" cannot be read; the studio starts a new day");
    for (int id : customerIds) in.done[id] = GetUnLockLevel(id);
    in.intervals = refreshMinutes;
    in.ids = customerIds;

    const StudioSchedule s = BuildSchedule(in);
    // The static step only reports a new day; the reset is saved here. If the login day were not
    // stored, the next build would see a new day again and clear flags earned since.
    if (s.newDay) {
        prefs.SetString(kLoginKey, TimeText(in.now));
        for (int id : customerIds) SetUnLockLevel(id, false);
    }
    shownCount = s.shownCount;
    shownCustomers = s.shown;
    allDone = s.allDone;
    if (s.lastLocked) {
        isRefreshing = true;
        countdown_ = StartRoutine(Countdown(s.countdownSeconds));
    } else {
        ShowCountdown(false);
    }

    // UpdateButtons compares against this index, so it must be set before the selection can change
    // below.
    lastCellIndex = static_cast<int>(shownCustomers.size()) - 1;
    StudioPlayerScrollView* view = _Component->scrollView.get();
    if (!view) throw std::runtime_error("StudioPlayerPanel: the template has no carousel");
    std::vector<Zel::BaseItemData> items;
    for (int id : shownCustomers) items.emplace_back(id);
    engine::Ref<StudioPlayerPanel> self(this);
    // Assignment replaces the callback of an earlier build, so rebuilding does not pile up calls.
    view->onSelectionChanged = [self](int index) {
        if (StudioPlayerPanel* p = self.get()) p->UpdateButtons(index);
    };
    view->UpdateData(items);
    // A rebuild with fewer cards keeps the selection inside them.
    if (view->_index > lastCellIndex) view->SelectCell(lastCellIndex);
    // Needed even when the selection stays put: SelectCell reports nothing then, yet the number of
    // cards or the lock may have changed.
    UpdateButtons(view->_index);
}

engine::Routine StudioPlayerPanel::Countdown(long long seconds) {
    // Each round measures against a fixed end time instead of subtracting a second, so late
    // wake-ups do not add up to a drift.
    const auto target = NowSeconds() + std::chrono::seconds(seconds);
    while (true) {
        const long long remaining = (target - NowSeconds()).count();
        StudioPlayerComponent* parts = _Component.get();
        if (!parts) co_return;
        if (engine::Text* t = parts->TimeTxt.get()) t->SetText(CountdownText(remaining));
        if (remaining <= 0) {
            engine::Ref<StudioPlayerPanel> self(this);
            // Hosted by the window, so a close before it runs drops it.
            engine::Invoke(*this, 0.2f, [self] {
                if (StudioPlayerPanel* p = self.get()) p->Refresh();
            });
            ShowCountdown(false);
            // Cleared before the routine ends, so the rebuild that follows does not try to stop a
            // finished routine.
            countdown_ = {};
            co_return;
        }
        co_await engine::WaitSeconds(1);
    }
}

void StudioPlayerPanel::Refresh() {
    // While customers remain outside the window, a rebuild releases one and starts the next wait.
    // When the window already spans the table, as with shownCount 4 of 4, no further wait can
    // follow and lifting the lock is enough.
    if (shownCount < static_cast<int>(customerIds.size())) {
        BuildSchedule();
        return;
    }
    // Must come before UpdateButtons, which reads the flag to decide whether OK is locked.
    isRefreshing = false;
    if (StudioPlayerScrollView* view = _Component->scrollView.get()) UpdateButtons(view->_index);
}

// With three cards and a countdown running, index 2 hides the next button and locks OK, while
// index 1 shows both arrows and leaves OK enabled. A single card hides both arrows.
void StudioPlayerPanel::UpdateButtons(int index) {
    StudioPlayerComponent& c = *_Component;
    if (engine::Button* b = c.preButton.get()) b->object().SetActive(index != 0);
    if (engine::Button* b = c.nextButton.get()) b->object().SetActive(index != lastCellIndex);
    SetOkEnabled(!(isRefreshing && index == lastCellIndex));
}

void StudioPlayerPanel::SetOkEnabled(bool on) {
    StudioPlayerComponent& c = *_Component;
    // Remembered so that RefreshTexts can repeat the current caption in a new language.
    okTextId_ = on ? 10048 : 10081;
    if (engine::Image* i = c.okImg.get()) i->SetMaterial(on ? nullptr : c.gray);
    if (engine::Text* t = c.okButtonText.get()) t->SetText(Language(okTextId_));
    // OnOkClicked does not test isRefreshing itself and depends on this flag to keep a locked
    // customer from being opened.
    if (engine::Button* b = c.oKButton.get()) b->interactable = on;
}

void StudioPlayerPanel::OnBackClicked() {
    Zel::PanelController& panels = Zel::PanelController::Instance();
    panels.Open("HomePanel");
    panels.Close(Zel::PanelController::NameOf<StudioPlayerPanel>());
}

void StudioPlayerPanel::OnOkClicked() {
    if (allDone) {
        Utility::Tip(10101);
        return;
    }
    // Game time, the clock the submitted look subtracts it from.
    if (GameManager* gm = GameManager::Instance()) gm->studioGameTime = engine::Time::Get().time();
    GuideCtr::Instance().Guide_Studio_end();
    StudioPlayerScrollView* view = _Component->scrollView.get();
    const int index = view ? view->_index : 0;
    StudioDataManager& studio = *StudioDataManager::GetInstance();
    // The index counts cards, not table rows: with shownCustomers {3, 4}, index 1 selects customer
    // 4.
    studio._StudioData =
        &Zel::CommonData::Instance().dic_StudioData.at(shownCustomers.at(static_cast<std::size_t>(index)));
    studio.playerIndex = studio._StudioData->ID;
    Zel::PanelController& panels = Zel::PanelController::Instance();
    panels.Close("HomePanel");
    panels.Close(Zel::PanelController::NameOf<StudioPlayerPanel>());
    // Comes after the customer has been stored, so the face spa can find her as it opens.
    panels.Open("FaceSpaPanel");
}
