#pragma once

// What the story folder gives the app at start-up.
namespace story {

// Registers the components and panels of this folder that templates and panels name; a second
// call changes nothing.
void RegisterTypes();

}  // namespace story
