#pragma once
#include <string>

#include "engine/core/Component.h"

// One floating text of the face-spa result: a tip (a language text) or a share of the score
// shown after "+ ". It rises and fades, then removes itself.
class FaceSpaText : public engine::Component {
public:
    static constexpr float kRise = 160, kSeconds = 1.2f;

    void OnStart(int languageId);
    void OnStart(const std::string& share);
    const std::string& shown() const { return shown_; }

private:
    void Play(std::string text);
    std::string shown_;
};
