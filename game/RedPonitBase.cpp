/*
 * Stores a node's children and callbacks as plain vectors searched from the front, which keeps
 * insertion order at the price of a linear lookup by exact name.
 */
#include "game/RedPonitBase.h"

#include <algorithm>

RedPonitBase* RedPonitBase::Child(const std::string& segment) const {
    for (const auto& [name, node] : children)
        if (name == segment) return node.get();
    return nullptr;
}

RedPonitBase& RedPonitBase::AddChild(const std::string& segment) {
    if (RedPonitBase* existing = Child(segment)) return *existing;
    // Each child has its own heap allocation, so the returned reference stays valid when the
    // vector grows.
    children.emplace_back(segment, std::make_unique<RedPonitBase>());
    return *children.back().second;
}

void RedPonitBase::RemoveChild(const std::string& segment) {
    std::erase_if(children, [&](const auto& entry) { return entry.first == segment; });
}

void RedPonitBase::SetCallBack(const std::string& key, std::function<void(int)> action) {
    for (auto& [name, callback] : updateCallBack)
        if (name == key) {
            callback = std::move(action);
            return;
        }
    updateCallBack.emplace_back(key, std::move(action));
}

void RedPonitBase::RunCallBacks() {
    // A callback may register or empty others on this node; run the ones that stood at the start.
    auto callbacks = updateCallBack;
    // The count is read anew for each callback; if one changes it, those after it get the new
    // number.
    for (auto& [name, callback] : callbacks)
        if (callback) callback(redPointCount);
}
