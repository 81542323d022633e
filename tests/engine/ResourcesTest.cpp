/*
 * Checks loading assets by path and building scene objects from JSON templates. The fixture writes
 * a small resources tree to a temporary folder and starts an app rooted there; tests then load by
 * a path without extension, and the requested type decides which file is read. Loaded templates
 * are turned into objects whose components read their own settings and get references to objects
 * in the same copy. Failures give null and a log entry, so many checks read the log, which is
 * cleared before the part under test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/App.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A game-side component that reads its settings, a reference and a template from its JSON object.
struct Label : Component {
    std::string text;
    int size = 0;
    Ref<SceneObject> target;
    const Template* cell = nullptr;
    // Starts false, so it turns true only if target was already bound when OnCreate ran.
    bool targetBoundAtCreate = false;
    // Missing settings fall back to empty text and size 0. The contains checks are needed because
    // s is const, and indexing a const JSON object with a missing key is not allowed. BindRef
    // receives the field itself, so the reference can be filled in there.
    void ReadTemplate(const nlohmann::json& s, TemplateReader& reader) override {
        text = s.value("text", "");
        size = s.value("size", 0);
        if (s.contains("target")) reader.BindRef(s["target"], target);
        if (s.contains("cell")) cell = reader.LoadTemplate(s["cell"]);
    }
    void OnCreate() override { targetBoundAtCreate = static_cast<bool>(target); }
};

// A plain type with no tie to the engine, used to show that a loader can be added from outside.
struct Blob {
    std::string content;
};

struct ResourcesFixture : ::testing::Test {
    fs::path root;
    std::unique_ptr<App> app;

    // Creates the missing parent folders first, since opening a stream does not create them.
    void Write(const std::string& rel, const std::string& text) {
        fs::path p = root / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    void SetUp() override {
        root = fs::temp_directory_path() / ("vestro-res-" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
        // Runs before every test in the process, so registering the same name repeatedly has to be
        // accepted.
        ComponentRegistry::Register<Label>("Label");
        // The root refers to its child Text by relative path and to the Cell template by resource
        // path. The last child embeds that same template, but with its own name and position.
        Write("Vestro/Prefabs/Tip/Tip.json", R"({"name": "Tip",
      "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
               "pos": [0, -100], "size": [600, 120], "scale": [1, 1, 1], "rotation": 0},
      "components": [{"type": "Label", "text": "root", "target": {"ref": "Text"},
                      "cell": {"template": "Vestro/Prefabs/Cells/Cell"}}],
      "children": [{"name": "Text", "components": [{"type": "Label", "size": 40}]},
                   {"name": "Hidden", "active": false},
                   {"template": "Vestro/Prefabs/Cells/Cell", "name": "Embedded", "rect": {"pos": [5, 6]}}]})");
        Write("Vestro/Prefabs/Cells/Cell.json",
              R"({"name": "Cell", "components": [{"type": "Label", "target": {"ref": "Icon"}}],
              "children": [{"name": "Icon"}]})");
        Write("Vestro/Prefabs/Broken.json", R"({"name": "Broken", "children": [)");
        // A position with one number: the JSON is valid, but its shape is not.
        Write("Vestro/Prefabs/BadShape.json",
              R"({"name": "BadShape", "children": [{"name": "A", "rect": {"pos": [1]}}]})");
        Write("Vestro/Prefabs/Loop.json", R"({"name": "Loop", "children": [{"template": "Vestro/Prefabs/Loop"}]})");
        Write("Vestro/Prefabs/Unknown.json", R"({"name": "Unknown", "components": [{"type": "NoSuchType"}]})");
        Write("Table/notes.txt", "line one\nline two");
        Write("Data/thing.blob", "blob-bytes");
        AppConfig cfg;
        cfg.resourcesRoot = root.string();
        app = std::make_unique<App>(cfg);
        // Cleared after the app starts, so that startup messages do not count in the tests.
        Log::Clear();
    }
    void TearDown() override {
        // The app goes first, while the folder it was given still exists.
        app.reset();
        fs::remove_all(root);
    }
};

// Counts entries, not occurrences: an entry that holds the text twice adds one.
std::size_t LinesWith(const std::string& part) {
    std::size_t n = 0;
    for (auto& e : Log::Entries()) n += e.text.find(part) != std::string::npos;
    return n;
}

}  // namespace

TEST_F(ResourcesFixture, SamePathGivesSameObjectAndMissingPathLogsOnce) {
    auto* a = Resources::Load<Template>("Vestro/Prefabs/Tip/Tip");
    auto* b = Resources::Load<Template>("Vestro/Prefabs/Tip/Tip");
    ASSERT_NE(a, nullptr);
    // The same pointer, not merely equal content: the second load returns the object made by the
    // first.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name(), "Tip");

    auto* text = Resources::Load<TextAsset>("Table/notes");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "line one\nline two");

    EXPECT_EQ(Resources::Load<Template>("Vestro/Prefabs/Nope"), nullptr);
    EXPECT_EQ(LinesWith("Vestro/Prefabs/Nope"), 1u);
    EXPECT_EQ(Resources::Load<TextAsset>("../outside"), nullptr);  // never leaves the resources folder
}

TEST_F(ResourcesFixture, OtherLayersRegisterLoadersByType) {
    // The loader receives a full file path it can open; Data/thing has become a name ending in
    // .blob. It reads up to the first newline, which is enough for this one-line file.
    Resources::RegisterLoader<Blob>({".blob"}, [](const std::string& file, const std::string&) {
        std::ifstream in(file);
        auto b = std::make_shared<Blob>();
        std::getline(in, b->content);
        return b;
    });
    auto* blob = Resources::Load<Blob>("Data/thing");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->content, "blob-bytes");
    // The result is kept for custom types too, so a second load gives the same object.
    EXPECT_EQ(Resources::Load<Blob>("Data/thing"), blob);
}

TEST_F(ResourcesFixture, MalformedTemplatesLogPathAndReasonAndYieldNothing) {
    struct Case {
        const char* path;
        const char* reason;
    };
    for (auto c : {Case{"Vestro/Prefabs/Broken", "not valid JSON"}, Case{"Vestro/Prefabs/BadShape", "rect.pos"}}) {
        // Cleared for each case, so that an entry from the previous one cannot satisfy the search.
        Log::Clear();
        EXPECT_EQ(Resources::Load<Template>(c.path), nullptr) << c.path;
        bool found = false;
        // Path and reason must appear together in one error entry; finding them in two separate
        // entries is not enough.
        for (auto& e : Log::Entries())
            found = found || (e.level == LogLevel::Error && e.text.find(c.path) != std::string::npos &&
                              e.text.find(c.reason) != std::string::npos);
        EXPECT_TRUE(found) << c.path;
    }
    // Loads fine, but cannot be built: it contains itself.
    auto* loop = Resources::Load<Template>("Vestro/Prefabs/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(Instantiate(*loop), nullptr);
    EXPECT_TRUE(Log::Contains("nested too deeply", LogLevel::Error));
    // Objects left over from the failed build are removed during a frame, so the root count is
    // read after a step.
    app->Step(0.1f);
    EXPECT_EQ(app->scene().roots().size(), 0u);  // the part built is swept away

    // An unknown component type is reported and the rest is built.
    auto* unknown = Resources::Load<Template>("Vestro/Prefabs/Unknown");
    ASSERT_NE(unknown, nullptr);
    EXPECT_NE(Instantiate(*unknown), nullptr);
    EXPECT_TRUE(Log::Contains("NoSuchType", LogLevel::Error));
}

TEST_F(ResourcesFixture, InstantiatedCopiesAreIndependentAndBoundToThemselves) {
    auto& layer = app->scene().Create("Layer");
    auto* tip = Resources::Load<Template>("Vestro/Prefabs/Tip/Tip");
    ASSERT_NE(tip, nullptr);
    SceneObject* a = Instantiate(*tip, &layer);
    // Both copies have the same name under the same parent; a path lookup such as the one below
    // finds the first.
    SceneObject* b = Instantiate(*tip, &layer);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "Tip(Clone)");
    EXPECT_EQ(app->scene().Find("Layer/Tip(Clone)/Text"), a->Find("Text"));
    std::vector<std::string> kids;
    for (auto* c : a->children()) kids.push_back(c->name());
    // Children keep the order of the template, and the embedded one uses the name given there, not
    // Cell.
    EXPECT_EQ(kids, (std::vector<std::string>{"Text", "Hidden", "Embedded"}));
    EXPECT_FALSE(a->Find("Hidden")->activeSelf());

    auto* la = a->GetComponent<Label>();
    auto* lb = b->GetComponent<Label>();
    ASSERT_NE(la, nullptr);
    EXPECT_EQ(la->text, "root");
    EXPECT_EQ(la->target.get(), a->Find("Text"));
    // Each copy points to its own Text child, although both were built from one template.
    EXPECT_EQ(lb->target.get(), b->Find("Text"));
    EXPECT_TRUE(la->targetBoundAtCreate);  // references are bound before OnCreate
    // The component holds the shared loaded template, not a private copy.
    EXPECT_EQ(la->cell, Resources::Load<Template>("Vestro/Prefabs/Cells/Cell"));
    EXPECT_EQ(a->Find("Text")->GetComponent<Label>()->size, 40);
    EXPECT_NEAR(a->rect().anchoredPosition().y, -100, 1e-6);
    EXPECT_NEAR(a->rect().size().x, 600, 1e-6);

    // The embedded template keeps its own references, relative to its own root.
    SceneObject* embedded = a->Find("Embedded");
    ASSERT_NE(embedded, nullptr);
    // Icon is looked up below Embedded, not below the root of the outer template.
    EXPECT_EQ(embedded->GetComponent<Label>()->target.get(), a->Find("Embedded/Icon"));
    // The position [5, 6] given where the template is embedded takes effect on the embedded root.
    EXPECT_NEAR(embedded->rect().anchoredPosition().x, 5, 1e-6);

    // Changing one copy leaves the other alone.
    a->Find("Text")->SetName("Changed");
    EXPECT_NE(b->Find("Text"), nullptr);

    // A copy of a copy rebuilds from the template part, keeping the original's rect and name.
    a->rect().SetAnchoredPosition({7, 8});
    SceneObject* c = Instantiate(*a, &layer);
    ASSERT_NE(c, nullptr);
    // The suffix is added once per copy, so copying Tip(Clone) gives it twice.
    EXPECT_EQ(c->name(), "Tip(Clone)(Clone)");
    EXPECT_NEAR(c->rect().anchoredPosition().x, 7, 1e-6);
    EXPECT_EQ(c->GetComponent<Label>()->target.get(), c->Find("Text"));
}

TEST(TemplateReaderTest, ReadVec3TakesTwoOrThreeNumbersAndZeroOtherwise) {
    struct Case {
        const char* json;
        Vec3 want;
    };
    // Two numbers leave z at 0. A single number is not used in part: [1] gives (0, 0, 0), not (1,
    // 0, 0), and values that are not arrays also give zero instead of failing.
    for (const Case& k : {Case{"[1, 2]", {1, 2, 0}}, Case{"[1, 2, 3]", {1, 2, 3}}, Case{"[1]", {0, 0, 0}},
                          Case{"5", {0, 0, 0}}, Case{"{\"x\": 1}", {0, 0, 0}}}) {
        const Vec3 v = TemplateReader::ReadVec3(nlohmann::json::parse(k.json));
        EXPECT_EQ(v.x, k.want.x) << k.json;
        EXPECT_EQ(v.y, k.want.y) << k.json;
        EXPECT_EQ(v.z, k.want.z) << k.json;
    }
}
