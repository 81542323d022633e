#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// One rising tip of the face-spa score: a language text or a share shown after "+ ". It starts at
// one of a few places around the doll, rises to a random height and fades, then removes itself.
class FaceSpaText : public engine::Component {
public:
    float offsetY = 100;   // the height it rises to
    float offsetTime = 1;  // seconds of the rise
    std::vector<engine::Vec2> startPoints{{0, 0},      {212, 0},     {-212, 0},   {-130, 237},
                                          {196, 237},  {-98, 349},   {106, 224},  {-106, 224},
                                          {106, -224}, {-106, -224}, {106, -106}, {-106, -106}};

    using engine::Component::OnStart;  // the engine's start stays; these start a tip
    void OnStart(int languageId);
    void OnStart(const std::string& share);
    const std::string& shown() const { return shown_; }

private:
    void Play(std::string text);
    std::string shown_;
};
