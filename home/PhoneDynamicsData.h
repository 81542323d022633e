#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/savefile/SaveValue.h"

// Picture bytes travel in the save file as base64 text.
template <>
struct services::savefile::SaveCodec<std::vector<std::uint8_t>> {
    static constexpr const char* kTag = "bytes";
    static nlohmann::json Write(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> Read(const nlohmann::json& j, const std::string& where);
};

// One posted look: its picture and the likes and comment made up for it on the device.
struct PhoneDynamicsData {
    int id = 0;                            // posts stored before it; its key in the feed
    std::vector<std::uint8_t> imageBytes;  // JPEG, 692 x 974
    int likeCount = 0;                     // 50 to 99 when posted, only growing, at most 9999
    int greatNameId = 0;                   // "Table/name" row of the liker
    int greatCount = 0;
    int dynamicsNameId = 0;   // "Table/name" row of the commenter
    int dynamicsDicId = 0;    // "Table/Comment" row of the comment
    std::string rushTimeStr;  // last like growth, ISO 8601 UTC
    std::string initTimeStr;  // posting, ISO 8601 UTC

    template <class V>
    void SaveFields(V& v) {
        v("id", id);
        v("imageBytes", imageBytes);
        v("likeCount", likeCount);
        v("greatNameId", greatNameId);
        v("greatCount", greatCount);
        v("dynamicsNameId", dynamicsNameId);
        v("dynamicsDicId", dynamicsDicId);
        v("rushTimeStr", rushTimeStr);
        v("initTimeStr", initTimeStr);
    }
};
