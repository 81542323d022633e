#pragma once

// What the contest folder gives the app at start-up.
namespace contests {

// Registers the components and panels of this folder that templates and panels name; a second
// call changes nothing.
void RegisterTypes();

}  // namespace contests
