#pragma once

namespace Zel {

// Resource paths of the framework's own screens and tables.
struct AssetsPath {
    static constexpr const char* LoadingPanel = "Panel/LoadingPanel";
    static constexpr const char* Toast = "Windows/Toast";
    static constexpr const char* StartPanel = "Panel/StartPanel";
    static constexpr const char* Language = "Table/default_language";
};

}  // namespace Zel
