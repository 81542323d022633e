#pragma once

// What the home folder gives the app at start-up and takes back between runs.
namespace home {

// Registers the components and panels of this folder that templates and panels name; a second
// call changes nothing.
void RegisterTypes();
// Drops this folder's process-long managers, so the next app starts as a first run would.
void ForgetManagers();

}  // namespace home
