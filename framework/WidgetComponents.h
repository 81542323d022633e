#pragma once

namespace Zel {

// Registers the framework's widgets by type name, for templates ({"type": "ButtonBase"}).
// Safe to call more than once.
void RegisterWidgetComponents();

}  // namespace Zel
