#include "app/Registration.h"
#include "engine/model/ModelLoader.h"
#include "engine/model/ModelView.h"
#include "engine/records/JsonValue.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"

#include <gtest/gtest.h>

// Every authored model and object template loads without a fault; a fault names its file and place.
TEST(Content, EveryModelAndTemplateLoads) {
    App::ConfigureResources();
    App::RegisterComponents();
    Engine::Resources& r = Engine::Resources::Shared();
    size_t models = 0, templates = 0;
    for (const std::string& path : r.List("", ".json")) {
        if (path.ends_with(".model")) {
            std::string model = path.substr(0, path.size() - 6);
            EXPECT_NO_THROW(Engine::ModelView::Loader().Load(model)) << model;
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
