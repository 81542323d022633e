#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One node of the red-dot badge tree. Children and callbacks keep the order in which their keys
// were first added: the tree listing and the callback runs follow it.
class RedPonitBase {
public:
    int passCount = 0;
    int endCount = 0;
    int redPointCount = 0;
    std::vector<std::pair<std::string, std::unique_ptr<RedPonitBase>>> children;
    // An emptied callback keeps its place under its key and is skipped.
    std::vector<std::pair<std::string, std::function<void(int)>>> updateCallBack;

    RedPonitBase* Child(const std::string& segment) const;
    RedPonitBase& AddChild(const std::string& segment);
    void RemoveChild(const std::string& segment);
    void SetCallBack(const std::string& key, std::function<void(int)> action);
    // Runs every callback that is not empty, in key order, with the node's count.
    void RunCallBacks();
};
