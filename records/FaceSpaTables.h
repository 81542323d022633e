/*
 * Describes the table rows of spa tools and studio customers. Each row type lists the JsonBase
 * fields first and then its own, so jsonmap handles the key and the data in one pass.
 */
#pragma once
#include <string>
#include <vector>

#include "records/JsonBase.h"

// The face-spa treatment steps; a member's name also names its tool template and icons.
enum class SPAType {
    // Numbering starts at 1, so the value-initialised 0 in FaceSpaData equals none of the steps.
    facial = 1,
    acne_removing = 2,
    eyebrow_trimmer = 3,
    mask = 4,
    labial_membrane = 5,
};

// A face-spa tool of "Table/makeup_tool".
struct FaceSpaData : Zel::JsonBase {
    // The member SPAType below has the same name as its enum and hides it inside the struct, which
    // is why the type is written with a leading `::`.
    std::string Tool;
    ::SPAType SPAType = ::SPAType{};
    bool AdUnlock = false;
    int Score1 = 0;

    static constexpr auto JsonFields() {
        using R = FaceSpaData;
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"Tool", &R::Tool},
                               jsonmap::Field{"SPAType", &R::SPAType}, jsonmap::Field{"AdUnlock", &R::AdUnlock},
                               jsonmap::Field{"Score1", &R::Score1});
    }
};

// A studio customer of "Table/studio_intro".
struct StudioData : Zel::JsonBase {
    int pic_name = 0;
    std::string name;
    int intro = 0;
    std::string background;
    std::string body;
    std::string face;
    std::vector<int> dress;  // wardrobe item ids she wears
    int themeId = 0;

    // A new member also needs a Field here; without one, jsonmap has no link between it and the
    // table.
    static constexpr auto JsonFields() {
        using R = StudioData;
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"pic_name", &R::pic_name},
                               jsonmap::Field{"name", &R::name}, jsonmap::Field{"intro", &R::intro},
                               jsonmap::Field{"background", &R::background}, jsonmap::Field{"body", &R::body},
                               jsonmap::Field{"face", &R::face}, jsonmap::Field{"dress", &R::dress},
                               jsonmap::Field{"themeId", &R::themeId});
    }
};
