/*
 * Keeps the player's feed of posts, its growing like counts and the reward that builds up with
 * time. Instance() reads the reward rules from the tables and the feed from the save; from then on
 * changes are made in dynamicsDic and the whole map is written back. AddDynamicsData creates a
 * post, RushDynamicsData lets existing ones gain likes for the hours passed, and the reward is
 * worked out on demand from a saved start time. A codec at the top stores byte arrays in the save
 * as base64 text.
 */
#include "home/WatchDynamicsData.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "framework/CommonData.h"
#include "framework/LocalDataManager.h"
#include "framework/TableValues.h"
#include "game/RedPointManager.h"
#include "services/IsoTime.h"

namespace {

const std::string kIsNewPost = "WatchDynamicsData_IsNewPostStr";

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives 0 to 63, or -1 for any other character; '=' is among those, so padding must be handled by
// the caller.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// A whole number as the tables write one; anything else is a data fault.
int WholeNumber(const std::string& text, const std::string& what) {
    if (std::optional<int> value = Zel::ReadWholeNumber(text)) return *value;
    throw std::invalid_argument(what + " is not a whole number: \"" + text + "\"");
}

const std::string& Global(const char* key) {
    return Zel::CommonData::Instance().GlobalTable.at(std::string(key)).paraml;
}

Zel::LocalDataManager& Saves() { return Zel::LocalDataManager::Instance(); }

int Random(int minInclusive, int maxExclusive) { return engine::Random::Get().Range(minInclusive, maxExclusive); }

// Whole seconds from a saved time to now, cut toward zero; nothing when the text does not read.
std::optional<long long> SecondsSince(const std::string& text, std::chrono::system_clock::time_point now) {
    const auto then = services::ParseIso8601(text);
    if (!then) return std::nullopt;
    // Brought to microseconds to match the parsed time. A start 90.7 seconds ago gives 90, and one
    // in the future gives a negative number.
    const services::IsoTimePoint at = std::chrono::time_point_cast<std::chrono::microseconds>(now);
    return std::chrono::duration_cast<std::chrono::seconds>(at - *then).count();
}

}  // namespace

nlohmann::json services::savefile::SaveCodec<std::vector<std::uint8_t>>::Write(const std::vector<std::uint8_t>& b) {
    std::string out;
    // Four letters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // division has to come first, as it rounds down to whole groups.
    out.reserve((b.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < b.size(); i += 3) {
        // Packs up to three bytes into 24 bits, with zeros for absent ones, then cuts them into
        // four 6-bit letters. The bytes 0x4D 0x61 become "TWE=", and 0x4D alone becomes "TQ==".
        const std::uint32_t n = (std::uint32_t{b[i]} << 16) | (i + 1 < b.size() ? std::uint32_t{b[i + 1]} << 8 : 0) |
                                (i + 2 < b.size() ? std::uint32_t{b[i + 2]} : 0);
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < b.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < b.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

std::vector<std::uint8_t> services::savefile::SaveCodec<std::vector<std::uint8_t>>::Read(const nlohmann::json& j,
                                                                                         const std::string& where) {
    if (!j.is_string()) detail::Fail(where, "expected base64 text");
    const std::string& text = j.get_ref<const std::string&>();
    if (text.size() % 4 != 0) detail::Fail(where, "base64 text of a length not a multiple of 4");
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only at the end of the last group: "TWE=" has 1, "TQ==" has 2. An '='
        // anywhere else reaches Base64Value and is refused as -1.
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            // Padding adds six zero bits, so the real letters still land in their places within
            // the 24 bits.
            const int v = k >= 4 - pad ? 0 : Base64Value(text[i + static_cast<std::size_t>(k)]);
            if (v < 0) detail::Fail(where, "not base64 text");
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        // The casts keep the low 8 bits of each shift. One padding sign leaves two bytes and two
        // leave one, which undoes Write.
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

WatchDynamicsData& WatchDynamicsData::Instance() {
    if (!instance_) {
        std::unique_ptr<WatchDynamicsData> made(new WatchDynamicsData());
        // Init throws on faulty tables; working on a local object keeps instance_ empty then, so
        // the next call tries again. Init must not call Instance() itself.
        made->Init();
        instance_ = std::move(made);
    }
    return *instance_;
}

void WatchDynamicsData::Reset() {
    instance_.reset();
    // The clock goes too, so a test has to set its own again after a reset.
    clock_ = nullptr;
}

std::chrono::system_clock::time_point WatchDynamicsData::Now() {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

std::string WatchDynamicsData::NowText() { return services::FormatIso8601(Now()); }

void WatchDynamicsData::Init() {
    dynamicsDic = DynamicsData();
    rewardTop = WholeNumber(Global("post_reward_top"), "\"post_reward_top\"");
    const std::string& steps = Global("post_reward_count");
    // The text is "seconds#amount": "600#5" would grant 5 for each full 600 seconds.
    const std::size_t hash = steps.find('#');
    if (hash == std::string::npos)
        throw std::invalid_argument("\"post_reward_count\" lacks its '#': \"" + steps + "\"");
    rewardStepSeconds = WholeNumber(steps.substr(0, hash), "\"post_reward_count\"");
    rewardPerStep = WholeNumber(steps.substr(hash + 1), "\"post_reward_count\"");
    // GetOfflineCumulativaeReward and InitRed divide by this step, so zero must not get through.
    if (rewardStepSeconds <= 0) throw std::invalid_argument("\"post_reward_count\" needs a positive step: " + steps);
    const auto& reward = Zel::CommonData::Instance().dic_Reward.at("post_reward");
    postRewardCount = reward.Diamond;
    postExtraRewardCount = reward.DiamondDouble;
}

std::map<int, PhoneDynamicsData> WatchDynamicsData::DynamicsData() {
    using services::savefile::SaveCodec;
    std::map<int, PhoneDynamicsData> feed;
    // Goes to the raw entries instead of ReadGlobleData, so that each post can be decoded on its
    // own below. This reads the save, not dynamicsDic.
    const auto& entries = Saves().globleFile.Entries();
    const auto entry = entries.find(dynamicsDataKey);
    if (entry == entries.end()) return feed;
    const nlohmann::json& saved = entry->second;
    const auto type = saved.find("type");
    const auto value = saved.find("value");
    if (type == saved.end() || *type != SaveCodec<std::map<int, PhoneDynamicsData>>::kTag || value == saved.end() ||
        !value->is_object()) {
        engine::Log::Error("WatchDynamicsData: the saved feed is not a map; it reads as empty");
        return feed;
    }
    // Post by post, so one damaged post costs only itself.
    for (const auto& [key, post] : value->items()) {
        try {
            PhoneDynamicsData read = SaveCodec<PhoneDynamicsData>::Read(post, dynamicsDataKey + "[" + key + "]");
            // A key that is no whole number throws here and costs only this post.
            const int id = WholeNumber(key, "post key");
            // The map key wins over any id stored inside the post, so key and id agree.
            read.id = id;
            feed.emplace(id, std::move(read));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("WatchDynamicsData: post left out: ") + e.what());
        }
    }
    return feed;
}

void WatchDynamicsData::DynamicsData(const std::map<int, PhoneDynamicsData>& feed) {
    Saves().SaveGlobleData(dynamicsDataKey, feed);
}

int WatchDynamicsData::SaveNewDynamicsCount() { return Saves().ReadGlobleData(saveNewDynamicsCountKey, 0); }
void WatchDynamicsData::SaveNewDynamicsCount(int count) { Saves().SaveGlobleData(saveNewDynamicsCountKey, count); }

// With no start saved, the current time stands in, so nothing has accrued yet.
std::string WatchDynamicsData::SaveTime() { return Saves().ReadGlobleData(cumulativeTimeKey, NowText()); }
void WatchDynamicsData::SaveTime(const std::string& time) { Saves().SaveGlobleData(cumulativeTimeKey, time); }

bool WatchDynamicsData::IsNewPost() { return Saves().ReadGlobleData(kIsNewPost, false); }
void WatchDynamicsData::IsNewPost(bool value) { Saves().SaveGlobleData(kIsNewPost, value); }

int WatchDynamicsData::CumulativeTime() {
    const std::string start = SaveTime();
    const std::optional<long long> seconds = SecondsSince(start, Now());
    if (!seconds) {
        engine::Log::Error("WatchDynamicsData: unreadable accrual start \"" + start + "\"; counted from now");
        return 0;
    }
    // Clamped before the cast, so a very distant start cannot wrap round to the other sign.
    return static_cast<int>(std::clamp<long long>(*seconds, INT32_MIN, INT32_MAX));
}

int WatchDynamicsData::GetOfflineCumulativaeReward() {
    const int t = CumulativeTime();
    // Also catches a negative time, from a start that lies in the future.
    if (t < rewardStepSeconds) return 0;
    // Only full steps count: with 5 per 600 seconds, 1500 seconds make 2 steps and a reward of 10.
    // The product is taken in 64 bits, so it cannot overflow before it is held to rewardTop.
    const long long reward = static_cast<long long>(rewardPerStep) * (t / rewardStepSeconds);
    return reward > rewardTop ? rewardTop : static_cast<int>(reward);
}

int WatchDynamicsData::GetPostNewDynamicsReward() { return SaveNewDynamicsCount() * postRewardCount; }

void WatchDynamicsData::ResetCumulativeTime() { SaveTime(NowText()); }

void WatchDynamicsData::AddDynamicsData(PhoneDynamicsData post) {
    // The first post starts the accrual; later ones leave the start alone, so they do not wipe out
    // time already gathered.
    if (dynamicsDic.empty()) SaveTime(NowText());
    post.id = static_cast<int>(DynamicsData().size());
    // A post left out as unreadable keeps its number taken.
    while (dynamicsDic.count(post.id)) ++post.id;
    post.initTimeStr = post.rushTimeStr = NowText();
    const Zel::CommonData& tables = Zel::CommonData::Instance();
    const int names = static_cast<int>(tables.dic_PlayerNameData.size());
    const int comments = static_cast<int>(tables.dic_DialogData.size());
    // The upper bound is excluded: with 10 names the id falls in 1 to 9.
    post.greatNameId = Random(1, names);
    // Grows with the post's number: for id 3 it is 3 to 14 plus 2 to 4, so 5 to 18.
    post.greatCount = Random(post.id, 5 * post.id) + Random(2, 5);
    post.dynamicsNameId = Random(1, names);
    post.dynamicsDicId = Random(1, comments);
    post.likeCount = Random(50, 100);
    // Taken out before the post is moved into the map.
    const int id = post.id;
    dynamicsDic[id] = std::move(post);
    DynamicsData(dynamicsDic);
    RedPointManager::Instance().SetPointCount(RedPointManager::Instance().Post_newPost(), 1);
    // Saved beside the badge, so InitRed can raise the badge again in a later run.
    IsNewPost(true);
    // GetPostNewDynamicsReward multiplies this count by the reward for one post.
    SaveNewDynamicsCount(SaveNewDynamicsCount() + 1);
}

void WatchDynamicsData::RushDynamicsData() {
    // One moment serves the whole pass, so all posts are measured against the same time.
    const auto now = Now();
    const std::string nowText = services::FormatIso8601(now);
    for (auto& [id, post] : dynamicsDic) {
        // The age since creation picks the growth rate; the idle time since the last growth sets
        // the amount.
        const std::optional<long long> age = SecondsSince(post.initTimeStr, now);
        const std::optional<long long> idle = SecondsSince(post.rushTimeStr, now);
        if (!age || !idle) {
            engine::Log::Error("WatchDynamicsData: post " + std::to_string(id) + " has an unreadable time (\"" +
                               post.initTimeStr + "\", \"" + post.rushTimeStr + "\"); its growth starts again now");
            // A readable creation time is kept, so the post does not become young again.
            if (!age) post.initTimeStr = nowText;
            post.rushTimeStr = nowText;
            continue;
        }
        const float hours = static_cast<float>(*idle) / 3600.f;
        // rushTimeStr stays as it is, so waits under an hour add up over several calls. A time in
        // the future is skipped here as well.
        if (hours < 1) continue;
        int extra = 0;
        float grown = 0;
        // After 10 idle hours a post older than 72 hours gains 10 + 5 plus 0 to 49, so 15 to 64; a
        // younger one gains 2 * 10 + 10 plus 0 to 99, so 30 to 129.
        if (static_cast<float>(*age) / 3600.f > 72) {
            extra = Random(0, 50);
            grown = hours + 5;
        } else {
            extra = Random(0, 100);
            grown = 2 * hours + 10;
        }
        post.rushTimeStr = nowText;
        // The fraction of the gain is dropped, and the sum is held to 9999 before it goes back
        // into an int.
        const long long likes = post.likeCount + static_cast<long long>(grown + static_cast<float>(extra));
        post.likeCount = static_cast<int>(std::min<long long>(likes, 9999));
    }
    DynamicsData(dynamicsDic);
}

void WatchDynamicsData::InitRed() {
    RedPointManager& red = RedPointManager::Instance();
    // Uses the product before the cap, because GetOfflineCumulativaeReward already cuts its result
    // to rewardTop.
    if (static_cast<long long>(rewardPerStep) * (CumulativeTime() / rewardStepSeconds) > rewardTop)
        red.SetPointCount(red.Post_rewardMax(), 1);
    if (IsNewPost()) red.SetPointCount(red.Post_newPost(), 1);
}
