#pragma once

namespace engine {

// Registers the UI toolkit's components by type name, for templates ({"type": "Image"}).
// Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine
