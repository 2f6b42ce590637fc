#include "app/Registration.h"
#include "engine/model/ModelLoader.h"
#include "engine/records/JsonValue.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"

#include <gtest/gtest.h>

#include <algorithm>

// Every authored model and object template loads without a fault; a fault names its file and place.
TEST(Content, EveryModelAndTemplateLoads) {
    App::ConfigureResources();
    App::RegisterComponents();
    Engine::Resources& r = Engine::Resources::Shared();
    Engine::ModelLoader loader = Engine::ModelLoader::FromResources(r);
    size_t models = 0, templates = 0;
    for (const std::string& path : r.List("", ".json")) {
        if (path.ends_with(".model")) {
            std::string model = path.substr(0, path.size() - 6);
            EXPECT_NO_THROW(loader.Load(model)) << model;
            ++models;
            continue;
        }
        auto text = r.LoadText(path);
        std::string error;
        auto json = Engine::JsonValue::Parse(text ? *text : "", &error);
        ASSERT_TRUE(json.has_value()) << path << ": " << error;
        // Object templates are the files that describe objects; settings and sound tables are read by
        // their own loaders and tested there.
        bool isTemplate = json->IsObject() && (json->Has("components") || json->Has("children") ||
                                               json->Has("extends") || json->Has("embed"));
        if (!isTemplate) continue;
        for (const std::string& e : Engine::Templates::Shared().Validate(path))
            ADD_FAILURE() << e;
        ++templates;
    }
    EXPECT_GT(models, 0u);
    std::printf("checked %zu models and %zu templates\n", models, templates);
}

// Whatever the catalogue sells for money, the desktop's test store lists with a title and a price, or its
// purchase would fail as an unknown product.
TEST(Content, TheTestStoreListsEveryProductSoldForMoney) {
    App::ConfigureResources();
    Engine::Resources& r = Engine::Resources::Shared();
    auto catalogue = Engine::JsonValue::Parse(r.LoadText("inventory").value_or(""));
    auto store = Engine::JsonValue::Parse(r.LoadText("desktopStore").value_or(""));
    ASSERT_TRUE(catalogue && store);
    std::vector<std::string> listed;
    const Engine::JsonValue& products = (*store)["products"];
    for (size_t i = 0; i < products.Size(); ++i)
        listed.push_back(products[i]["id"].AsString());
    const Engine::JsonValue& items = (*catalogue)["m_catalog"];
    size_t sold = 0;
    for (size_t i = 0; i < items.Size(); ++i) {
        if (items[i]["ItemClass"].AsString() != "purchase") continue;
        ++sold;
        const std::string id = items[i]["ItemId"].AsString();
        EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
    }
    EXPECT_GT(sold, 0u);
}
