#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/RedPonitBase.h"

// The red-dot badge tree: paths of segments joined by "|". Services set a count on a leaf path;
// screens register a callback on their button's path. Counts live in memory only, so every run
// starts at 0. Setting a path writes the same value on every node along it: a parent shows the
// last value set below it, not a sum.
class RedPointManager {
public:
    // The one tree, built with the game's thirteen paths on first use.
    static RedPointManager& Instance();
    // Drops the tree; the next Instance() builds a fresh one (a new run, in tests).
    static void Reset();

    void SetPointCount(const std::string& path, int count);
    int GetRedpointCount(const std::string& path);
    // An empty action empties the key, which keeps its place and is skipped.
    void SetCallBack(const std::string& path, const std::string& key, std::function<void(int)> action);
    void ChangeRedPointCount(const std::string& path, int delta);
    void InsertNode(const std::string& path);
    RedPonitBase* SearchNode(const std::string& path);
    void DeleteNode(const std::string& path);
    // Depth first, each node before its children, children in the order they were added.
    void GetFullTreePath(const RedPonitBase& node, std::vector<std::string>& list) const;
    void PrintFullTreePath() const;
    // Replaces the tree by the seven paths of the debug tree and prints it. Nothing in the game
    // calls it.
    void BuildTestTree();

    RedPonitBase& root() { return *root_; }

    const std::string& TestRoot() const { return testRoot_; }
    const std::string& ModelA() const { return modelA_; }
    const std::string& ModelA_Sub_1() const { return modelA_Sub_1_; }
    const std::string& ModelA_Sub_2() const { return modelA_Sub_2_; }
    const std::string& ModelB() const { return modelB_; }
    const std::string& ModelB_Sub_1() const { return modelB_Sub_1_; }
    const std::string& ModelB_Sub_2() const { return modelB_Sub_2_; }

    const std::string& Root() const { return root__; }
    const std::string& Theme() const { return theme_; }
    const std::string& Theme_refesh() const { return theme_refesh_; }
    const std::string& Theme_ranking() const { return theme_ranking_; }
    const std::string& Theme_unlock() const { return theme_unlock_; }
    const std::string& Practise() const { return practise_; }
    const std::string& Practise_refesh() const { return practise_refesh_; }
    const std::string& Practise_unlock() const { return practise_unlock_; }
    const std::string& Post() const { return post_; }
    const std::string& Post_rewardMax() const { return post_rewardMax_; }
    const std::string& Post_newPost() const { return post_newPost_; }
    const std::string& Stroe() const { return stroe_; }
    const std::string& Store_freeGift() const { return store_freeGift_; }

    // The thirteen game paths in the order they are built.
    std::vector<std::string> GamePaths() const;

private:
    RedPointManager() = default;
    void BuildTree();
    static std::vector<std::string> Split(const std::string& path);

    std::unique_ptr<RedPonitBase> root_;
    std::string testRoot_, modelA_, modelA_Sub_1_, modelA_Sub_2_, modelB_, modelB_Sub_1_, modelB_Sub_2_;
    std::string root__, theme_, theme_refesh_, theme_ranking_, theme_unlock_, practise_, practise_refesh_,
        practise_unlock_, post_, post_rewardMax_, post_newPost_, stroe_, store_freeGift_;

    static inline std::unique_ptr<RedPointManager> instance_;
};
