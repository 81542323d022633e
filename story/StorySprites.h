#pragma once
// Pictures and saved values the story player and its strip cells share.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace storysprites {

// A bundle picture by name (backgrounds, outfits); a placeholder of that name when there is none.
std::shared_ptr<engine::Sprite> Bundle(const std::string& name);
// A picture of a group by its full name "<group>_<name>" (portraits and expressions).
std::shared_ptr<engine::Sprite> Grouped(const std::string& name);
// The group a portrait or expression name lies in: the text before its first underscore.
std::string GroupOf(const std::string& name);

// Chapter 3's partner as saved; a value other than a known pair reads as the default pair.
struct Partner {
    std::string name;
    std::string image;
};
Partner SavedPartner();

}  // namespace storysprites
