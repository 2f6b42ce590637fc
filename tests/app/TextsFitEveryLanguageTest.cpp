// Every authored label of every interface template, in each of the game's languages at each screen shape, shows
// a translation and fits its box at no less than its smallest size: a German word too long for a button or a
// Japanese line that will not break fails here, in the normal run, before anyone draws a screen. Only layout is
// done, never drawing. Texts that code fills in are the play tests' to check (they draw whole screens in German
// and Japanese).

#include "app/Registration.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIText.h"
#include "engine/records/JsonValue.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/UILocalise.h"

#include "framework/ui/SheetScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A text at the point where an authored template ends: its template and its place in it, for the failure line.
std::string PathOf(const Engine::Object& object, const Engine::Object& root) {
    std::string path = object.Name();
    for (const Engine::Object* up = object.Parent(); up && up != &root; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

// The interface templates with a label in them, by resource path.
std::vector<std::string> LabelledTemplates() {
    Engine::Resources& r = Engine::Resources::Shared();
    std::vector<std::string> found;
    for (const std::string& path : r.List("", ".json")) {
        if (path.ends_with(".model")) continue;
        auto text = r.LoadText(path);
        if (!text || text->find("\"UILocalise\"") == std::string::npos) continue;
        auto json = Engine::JsonValue::Parse(*text);
        if (json && json->IsObject() && (json->Has("components") || json->Has("children"))) found.push_back(path);
    }
    return found;
}

struct Misfit {
    std::string where;
    std::string text;
    std::string fault;
};

// The labels under `root` that show their term untranslated, are clipped, or had to shrink below their authored
// smallest size.
void CollectMisfits(Engine::Object& root, const std::string& where, std::vector<Misfit>& misfits) {
    for (Tarn::UILocalise* label : root.GetComponentsInChildren<Tarn::UILocalise>()) {
        if (label->Term().empty() || !label->IsEnabled()) continue;
        Engine::UIText* text = label->GetObject().GetComponent<Engine::UIText>();
        if (!text || text->Text().empty()) continue;
        const Engine::TextMesh& layout = text->Layout();
        const char* fault = text->Text() == label->Term() ? "is its term, untranslated"
                            : !layout.fits                ? "is clipped"
                            : layout.belowMinimum         ? "shrinks below its smallest size"
                                                          : nullptr;
        if (fault)
            misfits.push_back(
                {where + " " + PathOf(label->GetObject(), root) + " (" + label->Term() + ")", text->Text(), fault});
    }
}

} // namespace

TEST(TextsFit, EveryAuthoredLabelIsTranslatedAndFitsItsBoxInEveryLanguageAtEveryScreenShape) {
    App::ConfigureResources();
    App::RegisterComponents();
    Tarn::LanguageLibrary& languages = Tarn::LanguageLibrary::Shared();
    languages.Clear();
    ASSERT_TRUE(languages.LoadFolder());
    const std::vector<std::string> codes = languages.EnabledLanguageCodes();
    ASSERT_GE(codes.size(), 10u);
    const std::vector<std::string> templates = LabelledTemplates();
    ASSERT_FALSE(templates.empty());

    std::vector<Misfit> misfits;
    for (Engine::Vec2i shape : SheetTest::SHAPES) {
        SheetTest::SheetScene scene(shape);
        ASSERT_NE(scene.Ui(), nullptr);
        Engine::Object* canvas = scene.Ui()->ScreenCanvas();
        ASSERT_NE(canvas, nullptr);
        std::vector<Engine::Object*> made;
        for (const std::string& path : templates) {
            Engine::Object* object = Engine::Templates::Shared().Instantiate(scene.Scene(), path, canvas);
            EXPECT_NE(object, nullptr) << path;
            if (object) made.push_back(object);
        }
        // Laid out once in each language: the labels follow the language as a player's would.
        for (const std::string& code : codes) {
            languages.SetCurrentLanguageCode(code);
            Engine::Canvas::ForceUpdateCanvases(scene.Scene());
            for (size_t i = 0; i < made.size(); ++i)
                CollectMisfits(*made[i], code + " " + SheetTest::ShapeName(shape) + " " + templates[i], misfits);
        }
        languages.SetCurrentLanguageCode(Tarn::LanguageLibrary::FALLBACK_CODE);
    }
    for (const Misfit& misfit : misfits)
        ADD_FAILURE() << misfit.where << ": '" << misfit.text << "' " << misfit.fault;
    languages.Clear();
}
