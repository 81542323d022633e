/*
 * Exercises a tree of counters whose nodes are addressed by names joined with '|'. Inserting a
 * path raises `passCount` on each node it runs through and marks its last node in `endCount`; a
 * search finds only nodes marked that way. Setting or changing a count travels along the whole
 * path, writing each node and running the callbacks registered there. The manager is one shared
 * instance, so the fixture resets it around each test.
 */
#include "game/RedPointManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// TearDown resets as well as SetUp because the callbacks a test registers refer to its local
// variables, which are gone once the test body ends.
struct RedDots : ::testing::Test {
    void SetUp() override { RedPointManager::Reset(); }
    void TearDown() override { RedPointManager::Reset(); }
    RedPointManager& red() { return RedPointManager::Instance(); }
    int Count(const std::string& path) { return red().GetRedpointCount(path); }
};

}  // namespace

TEST_F(RedDots, TheGameTreeHoldsItsThirteenPathsWithTheirPassCounts) {
    auto& r = red();
    const std::vector<std::string> expected{"Root",
                                            "Root|Theme",
                                            "Root|Theme|Theme_refesh",
                                            "Root|Theme|Theme_ranking",
                                            "Root|Theme|Theme_unlock",
                                            "Root|Practise",
                                            "Root|Practise|Practise_refesh",
                                            "Root|Practise|Practise_unlock",
                                            "Root|Post",
                                            "Root|Post|Post_rewardMax",
                                            "Root|Post|Post_newPost",
                                            "Root|Stroe",
                                            "Root|Stroe|Store_freeGift"};
    EXPECT_EQ(r.GamePaths(), expected);
    EXPECT_EQ(r.Theme_ranking(), "Root|Theme|Theme_ranking");
    EXPECT_EQ(r.Store_freeGift(), "Root|Stroe|Store_freeGift");
    for (const auto& path : expected) {
        // An unknown path gives null, so this assertion has to come before the dereference on the
        // next line.
        ASSERT_NE(r.SearchNode(path), nullptr) << path;
        EXPECT_EQ(r.SearchNode(path)->endCount, 1) << path;
        EXPECT_EQ(Count(path), 0) << path;
    }
    // `root()` is a node above "Root", not "Root" itself; both read 13 because all the paths start
    // with "Root". A path also counts on its own last node: Theme has itself and three leaves, so
    // 4, while the leaf Post_newPost has only itself, so 1.
    EXPECT_EQ(r.root().passCount, 13);
    EXPECT_EQ(r.SearchNode("Root")->passCount, 13);
    for (auto [path, pass] : std::vector<std::pair<std::string, int>>{{"Root|Theme", 4},
                                                                      {"Root|Practise", 3},
                                                                      {"Root|Post", 3},
                                                                      {"Root|Stroe", 2},
                                                                      {"Root|Post|Post_newPost", 1}})
        EXPECT_EQ(r.SearchNode(path)->passCount, pass) << path;

    std::vector<std::string> listing;
    // The walk is depth first, parent before children and children in insertion order. It collects
    // bare names, not full paths, and the starting node adds no entry.
    r.GetFullTreePath(r.root(), listing);
    EXPECT_EQ(listing, (std::vector<std::string>{"Root", "Theme", "Theme_refesh", "Theme_ranking", "Theme_unlock",
                                                 "Practise", "Practise_refesh", "Practise_unlock", "Post",
                                                 "Post_rewardMax", "Post_newPost", "Stroe", "Store_freeGift"}));
}

TEST_F(RedDots, ALeafCountIsWrittenOnEveryNodeOfItsPathAndTheLastWriteWins) {
    auto& r = red();
    std::vector<int> themeDot, rootDot;
    r.SetCallBack(r.Theme(), "HomePanel_rankingRed", [&](int n) { themeDot.push_back(n); });
    r.SetCallBack(r.Root(), "Probe", [&](int n) { rootDot.push_back(n); });

    r.SetPointCount(r.Theme_refesh(), 1);
    EXPECT_EQ(Count(r.Root()), 1);
    EXPECT_EQ(Count(r.Theme()), 1);
    EXPECT_EQ(Count(r.Theme_refesh()), 1);
    EXPECT_EQ(Count(r.Practise()), 0);
    EXPECT_EQ(themeDot, std::vector<int>{1});

    // Not a sum: a sibling leaf set to 0 clears its branch and the root again.
    r.SetPointCount(r.Theme_unlock(), 0);
    EXPECT_EQ(Count(r.Root()), 0);
    EXPECT_EQ(Count(r.Theme()), 0);
    EXPECT_EQ(Count(r.Theme_refesh()), 1);
    EXPECT_EQ(themeDot, (std::vector<int>{1, 0}));
    EXPECT_EQ(rootDot, (std::vector<int>{1, 0}));

    // A negative count is stored as 0.
    r.SetPointCount(r.Post_newPost(), -5);
    EXPECT_EQ(Count(r.Post_newPost()), 0);
    r.SetPointCount(r.Post_newPost(), 3);
    EXPECT_EQ(Count(r.Post()), 3);
}

TEST_F(RedDots, ChangeAddsAlongThePathAndNeverTakesTheLeafBelowZero) {
    auto& r = red();
    std::vector<int> seen;
    r.SetCallBack(r.Stroe(), "HomePanel_storeRed", [&](int n) { seen.push_back(n); });
    r.SetPointCount(r.Store_freeGift(), 1);
    // The path "Root" has a single node, so this writes 4 there and leaves Stroe and its leaf at
    // 1. That is why `seen` holds no 4.
    r.SetPointCount(r.Root(), 4);
    r.ChangeRedPointCount(r.Store_freeGift(), -3);  // only the leaf's 1 is subtracted
    EXPECT_EQ(Count(r.Store_freeGift()), 0);
    EXPECT_EQ(Count(r.Stroe()), 0);
    EXPECT_EQ(Count(r.Root()), 3);
    // Each node adds the amount to its own count, so they need not agree afterwards: Stroe goes
    // from 0 to 2, Root from 3 to 5.
    r.ChangeRedPointCount(r.Store_freeGift(), 2);
    EXPECT_EQ(Count(r.Stroe()), 2);
    EXPECT_EQ(Count(r.Root()), 5);
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 2}));
}

TEST_F(RedDots, CallbacksAreReplacedByKeyEmptiedWithoutFailingAndRunInFirstAddedOrder) {
    auto& r = red();
    std::vector<std::string> order;
    r.SetCallBack(r.Post(), "b", [&](int) { order.push_back("b1"); });
    r.SetCallBack(r.Post(), "a", [&](int) { order.push_back("a"); });
    // Setting "b" again swaps its function but keeps its first place, so "b2" still runs ahead of
    // "a".
    r.SetCallBack(r.Post(), "b", [&](int) { order.push_back("b2"); });
    r.SetPointCount(r.Post_rewardMax(), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"b2", "a"}));

    order.clear();
    // A null function empties the slot but keeps the key: the next write runs only "a", yet two
    // entries remain.
    r.SetCallBack(r.Post(), "b", nullptr);
    r.SetPointCount(r.Post_rewardMax(), 0);
    EXPECT_EQ(order, std::vector<std::string>{"a"});
    EXPECT_EQ(r.SearchNode(r.Post())->updateCallBack.size(), 2u);
}

TEST_F(RedDots, PathsThatWereNeverInsertedAreIgnored) {
    auto& r = red();
    int calls = 0;
    r.SetCallBack(r.Root(), "Probe", [&](int) { ++calls; });
    // The paths miss in different ways, among them a known parent with an unknown child, a step
    // below a leaf, and a name that exists but does not start at the top.
    for (const std::string path : {"", "Nope", "Root|Nope", "Root|Theme|Theme_refesh|Deeper", "Theme"}) {
        r.SetPointCount(path, 1);
        r.ChangeRedPointCount(path, 1);
        r.SetCallBack(path, "x", [&](int) { ++calls; });
        EXPECT_EQ(Count(path), 0) << path;
        EXPECT_EQ(r.SearchNode(path), nullptr) << path;
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Count(r.Root()), 0);

    // A node inserted only as a step of a longer path is not a path of its own.
    r.InsertNode("Extra|Deep|Leaf");
    EXPECT_EQ(r.SearchNode("Extra|Deep"), nullptr);
    ASSERT_NE(r.SearchNode("Extra|Deep|Leaf"), nullptr);
    r.InsertNode(r.Theme());
    // 13 plus one for the Extra path; inserting Theme a second time raises neither its `endCount`
    // nor the totals.
    EXPECT_EQ(r.root().passCount, 14);
    EXPECT_EQ(r.SearchNode(r.Theme())->endCount, 1);
}

TEST_F(RedDots, DeletingAPathRemovesNodesNoOtherPathPassesThrough) {
    auto& r = red();
    // Deletion takes one off every node along the path: Post drops from 3 to 2 and the top from 13
    // to 12, while the leaf drops from 1 to 0 and goes away.
    r.DeleteNode(r.Post_newPost());
    EXPECT_EQ(r.SearchNode(r.Post_newPost()), nullptr);
    EXPECT_EQ(r.SearchNode(r.Post())->passCount, 2);
    EXPECT_EQ(r.root().passCount, 12);
    ASSERT_NE(r.SearchNode(r.Post_rewardMax()), nullptr);

    // A path that others pass through stays as a step but is no longer a path itself.
    r.DeleteNode(r.Post());
    EXPECT_EQ(r.SearchNode(r.Post()), nullptr);
    ASSERT_NE(r.SearchNode(r.Post_rewardMax()), nullptr);
    // An unknown path must leave the counts alone: 11 is 12 less the deleted Post.
    r.DeleteNode("Root|Nope");
    EXPECT_EQ(r.root().passCount, 11);
}

TEST_F(RedDots, TheTestTreeReplacesTheGameTree) {
    auto& r = red();
    EXPECT_EQ(Count(r.ModelA_Sub_1()), 0);  // empty in the game
    r.BuildTestTree();
    EXPECT_EQ(r.SearchNode(r.Theme()), nullptr);
    r.SetPointCount(r.ModelA_Sub_2(), 2);
    EXPECT_EQ(Count("TestRoot"), 2);
    EXPECT_EQ(Count("TestRoot|ModelA"), 2);
    EXPECT_EQ(Count(r.ModelB()), 0);
    // The total is 7, not 13 + 7, so the game paths are gone rather than joined by the new ones.
    EXPECT_EQ(r.root().passCount, 7);
}
