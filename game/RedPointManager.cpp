/*
 * Keeps badge counts in a prefix tree: a path is cut at each "|" and walked segment by segment
 * from an unnamed top node. Each stored path raises passCount on the nodes it crosses and endCount
 * on its last one; lookups accept only nodes with a non-zero endCount, and removal uses passCount
 * to tell when a branch is no longer needed. A count change first looks the path up, then walks
 * down from the top again and runs each node's callbacks on the way, so parents react before the
 * leaf.
 */
#include "game/RedPointManager.h"

#include "engine/core/Log.h"

RedPointManager& RedPointManager::Instance() {
    if (!instance_) {
        instance_.reset(new RedPointManager());
        // Has to run before the reference is handed out: it creates root_, which the other methods
        // dereference without a check.
        instance_->BuildTree();
    }
    return *instance_;
}

void RedPointManager::Reset() { instance_.reset(); }

// No segment is dropped: "a||b" gives "a", "" and "b", and an empty path gives one empty segment.
std::vector<std::string> RedPointManager::Split(const std::string& path) {
    std::vector<std::string> segments;
    std::string::size_type start = 0;
    while (true) {
        const auto bar = path.find('|', start);
        segments.push_back(path.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return segments;
}

void RedPointManager::BuildTree() {
    root__ = "Root";
    theme_ = root__ + "|Theme";
    theme_refesh_ = theme_ + "|Theme_refesh";
    theme_ranking_ = theme_ + "|Theme_ranking";
    theme_unlock_ = theme_ + "|Theme_unlock";
    practise_ = root__ + "|Practise";
    practise_refesh_ = practise_ + "|Practise_refesh";
    practise_unlock_ = practise_ + "|Practise_unlock";
    post_ = root__ + "|Post";
    post_rewardMax_ = post_ + "|Post_rewardMax";
    post_newPost_ = post_ + "|Post_newPost";
    stroe_ = root__ + "|Stroe";
    store_freeGift_ = stroe_ + "|Store_freeGift";
    root_ = std::make_unique<RedPonitBase>();
    // GamePaths() copies the strings, so they must be filled by now. Afterwards the top node's
    // passCount is 13 and that of "Theme" is 4: its own path and the three below it.
    for (const auto& path : GamePaths()) InsertNode(path);
}

std::vector<std::string> RedPointManager::GamePaths() const {
    return {root__,           theme_, theme_refesh_,   theme_ranking_, theme_unlock_, practise_,      practise_refesh_,
            practise_unlock_, post_,  post_rewardMax_, post_newPost_,  stroe_,        store_freeGift_};
}

void RedPointManager::BuildTestTree() {
    testRoot_ = "TestRoot";
    modelA_ = testRoot_ + "|ModelA";
    modelA_Sub_1_ = modelA_ + "|ModelA_Sub_1";
    modelA_Sub_2_ = modelA_ + "|ModelA_Sub_2";
    modelB_ = testRoot_ + "|ModelB";
    modelB_Sub_1_ = modelB_ + "|ModelB_Sub_1";
    modelB_Sub_2_ = modelB_ + "|ModelB_Sub_2";
    // The old nodes go together with their callbacks; the game paths are then no longer found, and
    // setting a count on them does nothing.
    root_ = std::make_unique<RedPonitBase>();
    for (const auto* path :
         {&testRoot_, &modelA_, &modelA_Sub_1_, &modelA_Sub_2_, &modelB_, &modelB_Sub_1_, &modelB_Sub_2_})
        InsertNode(*path);
    PrintFullTreePath();
}

void RedPointManager::InsertNode(const std::string& path) {
    // Refusing a stored path keeps endCount at 0 or 1, so one DeleteNode undoes one insert.
    if (path.empty() || SearchNode(path)) return;
    root_->passCount += 1;
    RedPonitBase* node = root_.get();
    for (const auto& segment : Split(path)) {
        node = &node->AddChild(segment);
        node->passCount += 1;
    }
    node->endCount += 1;
}

RedPonitBase* RedPointManager::SearchNode(const std::string& path) {
    if (path.empty()) return nullptr;
    RedPonitBase* node = root_.get();
    for (const auto& segment : Split(path)) {
        node = node->Child(segment);
        if (!node) return nullptr;
    }
    // A node that exists only as a step of longer paths counts as not found.
    return node->endCount > 0 ? node : nullptr;
}

void RedPointManager::SetPointCount(const std::string& path, int count) {
    if (!SearchNode(path)) return;
    const int value = count < 0 ? 0 : count;
    RedPonitBase* node = root_.get();
    for (const auto& segment : Split(path)) {
        node = node->Child(segment);
        if (!node) return;  // a callback removed the rest of the path
        node->redPointCount = value;
        node->RunCallBacks();
    }
}

int RedPointManager::GetRedpointCount(const std::string& path) {
    RedPonitBase* node = SearchNode(path);
    return node ? node->redPointCount : 0;
}

void RedPointManager::SetCallBack(const std::string& path, const std::string& key, std::function<void(int)> action) {
    if (RedPonitBase* node = SearchNode(path)) node->SetCallBack(key, std::move(action));
}

void RedPointManager::ChangeRedPointCount(const std::string& path, int delta) {
    RedPonitBase* leaf = SearchNode(path);
    if (!leaf) return;
    // With 2 on the last node, a delta of -5 becomes -2, and that same -2 is applied along the
    // whole path.
    if (delta < 0 && leaf->redPointCount + delta < 0) delta = -leaf->redPointCount;
    RedPonitBase* node = root_.get();
    for (const auto& segment : Split(path)) {
        node = node->Child(segment);
        if (!node) return;
        node->redPointCount += delta;
        node->RunCallBacks();
    }
}

void RedPointManager::DeleteNode(const std::string& path) {
    if (path.empty() || !SearchNode(path)) return;
    root_->passCount -= 1;
    RedPonitBase* node = root_.get();
    for (const auto& segment : Split(path)) {
        RedPonitBase* child = node->Child(segment);
        child->passCount -= 1;
        // No other path crosses this node, so it can go with all that hangs below it.
        if (child->passCount == 0) {
            node->RemoveChild(segment);
            return;
        }
        node = child;
    }
    // Reached when longer paths still need the node: deleting "Root|Post" lowers its passCount
    // from 3 to 2 and leaves its two children usable.
    node->endCount -= 1;
}

void RedPointManager::GetFullTreePath(const RedPonitBase& node, std::vector<std::string>& list) const {
    for (const auto& [segment, child] : node.children) {
        list.push_back(segment);
        GetFullTreePath(*child, list);
    }
}

void RedPointManager::PrintFullTreePath() const {
    std::vector<std::string> list;
    GetFullTreePath(*root_, list);
    for (const auto& entry : list) engine::Log::Info(entry);
}
