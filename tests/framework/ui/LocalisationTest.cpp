/*
 * Checks how the interface picks its language and turns term keys into texts, through two front
 * ends, Localisation and StringTable, that work on one shared LanguageLibrary. The fixture refills
 * that library for each test and empties it afterwards, so languages added by one test do not
 * reach the next. Tests that depend on the device set LC_ALL through a scoped guard before they
 * call Init, because Init weighs the locale against the stored choice. Others cover the parsing of
 * language files, a small table written in code, and how texts on screen react to a language
 * change.
 */
#include "framework/ui/Localisation.h"
#include "engine/canvas/UIText.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/LocalisationFacade.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/UILocalise.h"

#include "framework/LogCapture.h"
#include "framework/ui/UiFixture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

using namespace Tarn;

namespace {

// The environment's locale for one test, restored afterwards.
class LocaleEnv {
public:
    explicit LocaleEnv(const char* value) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not stay valid once the variable changes.
        if (const char* old = std::getenv("LC_ALL")) m_old = old;
        setenv("LC_ALL", value, 1);
    }
    ~LocaleEnv() {
        // An empty saved value stands for a variable that was not set, so it is removed again
        // instead of being set to an empty text.
        if (m_old.empty())
            unsetenv("LC_ALL");
        else
            setenv("LC_ALL", m_old.c_str(), 1);
    }

private:
    std::string m_old;
};

// Loads the shipped languages first and then adds three small ones on top. Codes pt and zh-TW are
// then given twice: a test below expects 確定 for Tarn/OK in zh-TW, not the 知道了 added here, so the
// text loaded first is the one that counts.
struct LocalisationTest : UiTest::UiFixture {
    LocalisationTest() {
        LanguageLibrary& library = LanguageLibrary::Shared();
        library.Clear();
        library.LoadFolder();
        LanguageLibrary::Language portuguese{"Português", "pt", false, true, {{"Tarn/OK", "Ok"}}, {}};
        LanguageLibrary::Language taiwan{"繁體中文", "zh-TW", false, true, {{"Tarn/OK", "知道了"}}, {}};
        // The first flag sets this language apart from the other two: it marks it as right to
        // left. Its code xx belongs to no shipped language, so its one term is all it has.
        LanguageLibrary::Language mirror{"Mirror", "xx", true, true, {{"GAME/COINS", "ab 12"}}, {}};
        library.AddLanguage(portuguese);
        library.AddLanguage(taiwan);
        library.AddLanguage(mirror);
    }
    ~LocalisationTest() override { LanguageLibrary::Shared().Clear(); }
};

} // namespace

TEST_F(LocalisationTest, TermsTranslateAndFillTheirInsertions) {
    UiTest::UiApp app(store, clock);
    LocaleEnv locale("en_GB.UTF-8");
    Localisation::Init();
    // There is no language for en_GB itself, so the region is dropped to find "en", while
    // SystemLocale keeps the region and loses only the encoding after the dot.
    EXPECT_EQ(Localisation::GetLanguageCode(), "en");
    EXPECT_EQ(Localisation::SystemLocale(), "en_GB");
    EXPECT_EQ(Localisation::Localise("Tarn/YES"), "Yes");
    // An unknown term comes back as its own key, so a missing text shows up on screen as the key
    // and not as a blank.
    EXPECT_EQ(Localisation::Localise("GAME/NO_SUCH_TERM"), "GAME/NO_SUCH_TERM");
    EXPECT_EQ(Localisation::Localise(""), "");
    // The arguments fill the numbered places in order: 3 goes to {0} and 12 to {1}.
    EXPECT_EQ(StringTable::LocaliseWithInsertions("GAME/STATS_ITEMS_FOUND", 3, 12), "Mower parts found: 3 (12%)");

    LogCapture log;
    // With no arguments for its places the pattern comes back unfilled, and exactly one error is
    // logged. The capture starts just above, so earlier messages do not count.
    EXPECT_EQ(StringTable::LocaliseWithInsertions("GAME/STATS_ITEMS_FOUND"), "Mower parts found: {0} ({1}%)");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].starts_with("String SafeFormat Error: "));

    EXPECT_EQ(Localisation::ReplaceNewLineInString("one^two"), "one\ntwo");
    EXPECT_EQ(StringTable::StripRichTextFormatting("<b>Mow</b> the <color=#fff>lawn</color>"), "Mow the lawn");

    // A right-to-left language turns screen texts but not texts with insertions; numbers keep their order.
    StringTable::SetLanguage("xx");
    // Turning "ab 12" letter by letter would give "21 ba"; the run of digits is kept whole, which
    // gives "12 ba".
    EXPECT_EQ(StringTable::Localise("GAME/COINS"), "12 ba");
    EXPECT_EQ(StringTable::LocaliseWithInsertions("GAME/COINS"), "ab 12");
}

TEST_F(LocalisationTest, TheLanguageFollowsTheDeviceUntilOneIsChosenAndTheChoiceIsKept) {
    {
        UiTest::UiApp app(store, clock);
        LocaleEnv locale("zh_TW.UTF-8");
        Localisation::Init();
        EXPECT_EQ(Localisation::GetLanguageCode(), "zh-TW");
        std::vector<std::string> heard;
        // Both front ends are heard in one list, and the "L" prefix tells them apart. Setting the
        // language through StringTable must add "pt" and no "Lpt", although both front ends then
        // report the new language.
        StringTable::OnSetLanguage().Subscribe(*app.ui, [&](const std::string& c) { heard.push_back(c); });
        Localisation::OnSetLanguage().Subscribe(*app.ui, [&](const std::string& c) { heard.push_back("L" + c); });
        StringTable::SetLanguage("PT"); // codes compare without case
        EXPECT_EQ(heard, std::vector<std::string>{"pt"});
        EXPECT_EQ(Localisation::GetLanguageCode(), "pt"); // one language state behind both
        EXPECT_EQ(Localisation::Localise("Tarn/OK"), "Ok");
        // The handlers hold a reference to the local list, which is destroyed before the app at
        // the end of this block, so they are taken off while both still exist.
        StringTable::OnSetLanguage().Unsubscribe(*app.ui);
        Localisation::OnSetLanguage().Unsubscribe(*app.ui);
        app.runtime.Quit();
    }
    // The first app has quit and gone out of scope before the store is reopened, so the two never
    // use it at the same time.
    store.Reopen();
    UiTest::UiApp again(store, clock);
    // The device now asks for English, so reading "pt" below shows that the stored choice comes
    // before the locale.
    LocaleEnv locale("en_US.UTF-8");
    StringTable::Init();
    EXPECT_EQ(StringTable::GetLanguageCode(), "pt");
}

TEST_F(LocalisationTest, TheDeviceLocaleIsTrustedOnlyWhenItIsLettersAndSeparators) {
    struct Case {
        const char* environment;
        const char* locale;
    };
    // A suffix from "." or "@" on is cut off when a plain locale stands before it: "de_DE@euro"
    // gives "de_DE". A slash or a space makes the whole value count as no locale, as do the names
    // "C" and "POSIX".
    const Case cases[] = {
        {"pt_BR.UTF-8", "pt_BR"}, {"de_DE@euro", "de_DE"}, {"zh-TW", "zh-TW"}, {"C", ""}, {"POSIX", ""},
        {"../../etc", ""},        {"en_GB/x", ""},         {"en GB", ""}};
    UiTest::UiApp app(store, clock);
    for (const Case& c : cases) {
        // The guard lives for one pass of the loop, so each case starts from the original
        // environment.
        LocaleEnv locale(c.environment);
        StringTable::Init();
        Localisation::Init();
        EXPECT_EQ(StringTable::SystemLocale(), c.locale) << c.environment;
        // The two front ends differ when there is no usable locale: StringTable reports an empty
        // text, Localisation reports "en".
        EXPECT_EQ(Localisation::SystemLocale(), *c.locale ? c.locale : "en") << c.environment;
    }
}

TEST_F(LocalisationTest, AStoredSimplifiedChineseChoiceIsMigrated) {
    UiTest::UiApp app(store, clock);
    LanguageLibrary::Shared().AddLanguage({"Chinese", "zh", false, true, {{"Tarn/OK", "知道了"}}, {}});
    // The old name is stored with blanks around it, so the migration has to trim it before it can
    // recognise it.
    GameTarn::Save()->SetStringValue(LanguageLibrary::STORED_LANGUAGE_KEY, "  Chinese(Simplified) ");
    Localisation::Init();
    // Init writes the new name back to the store as well as using it, so the old one is gone at
    // the next start.
    EXPECT_EQ(GameTarn::Save()->GetStringValue(LanguageLibrary::STORED_LANGUAGE_KEY), "Chinese");
    EXPECT_EQ(Localisation::GetLanguageCode(), "zh");
}

TEST_F(LocalisationTest, TextsWithATermFollowTheLanguageAndPlainTextsStayAsGiven) {
    UiTest::UiApp app(store, clock);
    LocaleEnv locale("en_GB.UTF-8");
    Localisation::Init();
    Engine::Scene& scene = app.runtime.GetScene();
    // Makes a text object, with a localiser only on request, so that the same helper serves the
    // case where the localiser is missing.
    auto text = [&](const char* name, bool localised) -> Engine::Object& {
        Engine::Object& o = scene.CreateObject(name);
        o.AddComponent<Engine::UIText>();
        if (localised) o.AddComponent<UILocalise>();
        return o;
    };
    Engine::Object& ok = text("Ok", true);
    Engine::Object& name = text("Name", true);
    Engine::Object& bare = text("Bare", false);
    auto shown = [](Engine::Object& o) { return o.GetComponent<Engine::UIText>()->Text(); };

    ExtensionsUI::SetLocalisionTerm(&ok, "Tarn/OK");
    ExtensionsUI::SetTextNonLocalised(&name, "Mrs Pemberton");
    EXPECT_EQ(shown(ok), "OK");
    EXPECT_EQ(shown(name), "Mrs Pemberton");

    // Changed through StringTable here and through Localisation further down: the localisers must
    // follow either one.
    StringTable::SetLanguage("pt");
    EXPECT_EQ(shown(ok), "Ok");
    EXPECT_EQ(shown(name), "Mrs Pemberton"); // switched off by the plain text: the change leaves it alone

    // A term handed to the plain text again switches its localiser back on.
    ExtensionsUI::SetLocalisionTerm(&name, "Tarn/OK");
    Localisation::SetLanguage("zh-tw");
    EXPECT_EQ(shown(name), "確定");

    // Without a localiser: an error naming the text, and the term itself on screen.
    LogCapture log;
    ExtensionsUI::SetLocalisionTerm(&bare, "Tarn/OK");
    // The screen shows the key "Tarn/OK" itself, not its translation, so the missing localiser can
    // be seen as well as read in the log.
    EXPECT_EQ(shown(bare), "Tarn/OK");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "SetLocalisionTerm: Text Bare missing Localize Component");

    // Not let localise first, an enabled localiser takes the text back at the next change.
    ExtensionsUI::SetTextNonLocalised(&ok, "for now", false);
    EXPECT_EQ(shown(ok), "for now");
    Localisation::SetLanguage("en");
    EXPECT_EQ(shown(ok), "OK");
}

// Ideographs and kana take the face of the language being spoken, so a text that does not follow the language (a
// player's name) is measured again when it changes: kana are proportional in the Japanese face, square in the
// Chinese one.
TEST_F(LocalisationTest, ALanguageSwitchRemeasuresTextsThatKeepTheirString) {
    UiTest::UiApp app(store, clock);
    LocaleEnv locale("en_GB.UTF-8");
    Localisation::Init();
    Engine::Object& o = app.runtime.GetScene().CreateObject("Name");
    Engine::UIText& name = o.AddComponent<Engine::UIText>();
    name.SetText("ハナコ・リー");

    Localisation::SetLanguage("zh-tw");
    // The width is read straight after the switch, with no frame in between, so a new measure must
    // not wait for the next tick.
    float chinese = name.MeasuredWidth();
    Localisation::SetLanguage("ja");
    float japanese = name.MeasuredWidth();
    EXPECT_GT(std::abs(japanese - chinese), 1.f);
    Localisation::SetLanguage("en");
    // English measures these kana exactly as Chinese does, so only the switch to Japanese changes
    // the width.
    EXPECT_FLOAT_EQ(name.MeasuredWidth(), chinese);
}

TEST(LanguageFileTest, FaultyLanguageFilesNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each error reads file, place, problem. A nested place is joined with a slash, so the number
    // under "A" in "terms" is reported at "terms/A".
    const Case cases[] = {
        {R"({"name": "English", "code": "en", "terms": {"A": 1}})", "en.json: terms/A: expected a text"},
        {R"({"name": "English", "terms": {}})", "en.json: code: expected a text"},
        {R"({"name": "English", "code": "en", "colour": "red"})", "en.json: colour: unknown field"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LanguageLibrary::ParseLanguage(c.text, "en.json", error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // A key that starts with "//" is accepted as a note, although other unknown fields such as
    // "colour" are refused. Terms may be left out, and a language that does not say otherwise is
    // enabled.
    auto ok = LanguageLibrary::ParseLanguage(R"({"// note": "x", "name": "E", "code": "e", "meta": {}})", "e", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_TRUE(ok->enabled);
}

// The shipped language files alone: each is found by its code in any case, and the device's locale picks it
// until the player chooses one.
TEST_F(LocalisationTest, EveryShippedLanguageFollowsTheDeviceLocaleUntilOneIsChosen) {
    UiTest::UiApp app(store, clock);
    LanguageLibrary& library = LanguageLibrary::Shared();
    // Throws out the three languages the fixture added, so the list of codes below holds nothing
    // but what the folder provides.
    library.Clear();
    ASSERT_TRUE(library.LoadFolder());
    const std::vector<std::string> shipped = {"de", "en", "es", "fr", "it", "ja", "ko", "pt", "zh", "zh-TW"};
    std::vector<std::string> codes = library.EnabledLanguageCodes();
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, shipped);
    for (const std::string& code : shipped) {
        std::string upper = code;
        // The character is taken as unsigned because toupper is undefined for negative values
        // other than EOF.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        const LanguageLibrary::Language* language = library.FindByCode(upper);
        ASSERT_NE(language, nullptr) << upper;
        EXPECT_EQ(language->code, code);
        // Comparing pointers also proves that no two shipped languages share a name; otherwise the
        // first would be found for both.
        EXPECT_EQ(library.FindByName(language->name), language) << code; // the stored choice finds it again
    }
    EXPECT_EQ(library.FindByCode("en")->name, "English");
    EXPECT_EQ(library.FindByCode("zh")->name, LocalisationFacadeBase::SIMPLIFIED_CHINESE);

    struct Case {
        const char* environment;
        const char* code;
    };
    // Chinese is split by script and region: CN and SG lead to "zh", while TW, HK and Hant lead to
    // "zh-TW". For the others the region is ignored, and a language that is not shipped, such as
    // nl, ends at "en".
    const Case cases[] = {
        {"fr_FR.UTF-8", "fr"},   {"it_CH.UTF-8", "it"},    {"de_AT@euro", "de"},  {"es_MX.UTF-8", "es"},
        {"pt_BR.UTF-8", "pt"},   {"ko_KR.UTF-8", "ko"},    {"ja_JP.UTF-8", "ja"}, {"zh_CN.UTF-8", "zh"},
        {"zh_SG", "zh"},         {"zh_TW.UTF-8", "zh-TW"}, {"ZH-tw", "zh-TW"},    {"zh_HK.UTF-8", "zh-TW"},
        {"zh-Hant-MO", "zh-TW"}, {"en_GB.UTF-8", "en"},    {"nl_NL.UTF-8", "en"}, {"C", "en"}};
    for (const Case& c : cases) {
        LocaleEnv locale(c.environment);
        // No language has been chosen yet, so each repeated Init follows the locale of its own
        // case and not the result of the one before.
        Localisation::Init();
        EXPECT_EQ(Localisation::GetLanguageCode(), c.code) << c.environment;
    }

    Localisation::SetLanguage("KO");
    LocaleEnv locale("de_DE.UTF-8");
    Localisation::Init();
    EXPECT_EQ(Localisation::GetLanguageCode(), "ko");
    EXPECT_EQ(Localisation::Localise("Tarn/OK"), "확인");
}

TEST_F(LocalisationTest, ASmallTableInCodeFindsTextsByExactKeyAndAnyCaseOfCode) {
    UiTest::UiApp app(store, clock);
    LocaleEnv locale("en_GB.UTF-8");
    Localisation::Init();
    StringTable::MiniTable table;
    // Codes and rows share their columns, and column 0 holds the key, hence the empty first code.
    // Asking for "pt" matches "PT" in column 2, so the row for Mow/HELLO gives "Olá".
    table.codes = {"", "en", "PT", "xy"};
    // The second row has an empty Portuguese text and no column for "xy"; the third differs from
    // the first only in the case of its key.
    table.strings = {{"Mow/HELLO", "Hello", "Olá", "Hallo"}, {"Mow/BYE", "Bye", ""}, {"mow/hello", "wrong row"}};

    EXPECT_EQ(table.GetTranslation("pt", "Mow/HELLO"), "Olá");
    EXPECT_EQ(table.GetTranslation("fr", "Mow/HELLO"), std::nullopt);
    EXPECT_EQ(table.GetTranslation("xy", "Mow/BYE"), std::nullopt) << "a row shorter than the codes";
    // Without a code the current language is used, which Init set to "en" above.
    EXPECT_EQ(table.GetTranslation("Mow/BYE"), "Bye");
    // The table from Localisation returns a marked text where the one from StringTable returns no
    // value, so a missing term can be shown as it is.
    EXPECT_EQ(Localisation::MiniTable().GetTranslation("Mow/BYE"), "[MISSING: Mow/BYE]");
    // An empty text counts as no translation, the same as a column that is not there.
    EXPECT_FALSE(table.HasTranslation("Mow/BYE", "pt"));
    EXPECT_TRUE(table.HasAllTranslations("Mow/HELLO"));
    EXPECT_FALSE(table.HasAllTranslations("Mow/BYE"));
    EXPECT_FALSE(table.HasAllTranslations("Mow/NONE"));

    // Only languages the game speaks ("xy" is none) become languages; each holds the keys with a text in it.
    const std::vector<LanguageLibrary::Language> source = table.CreateLanguageSource();
    ASSERT_EQ(source.size(), 2u);
    EXPECT_EQ(source[0].code, "en");
    EXPECT_EQ(source[0].terms.at("Mow/BYE"), "Bye");
    EXPECT_EQ(source[1].name, LanguageLibrary::Shared().FindByCode("pt")->name);
    // The empty Portuguese text is left out of the terms altogether, not carried over as a blank.
    EXPECT_EQ(source[1].terms.count("Mow/BYE"), 0u);
    EXPECT_EQ(source[0].terms.at("mow/hello"), "wrong row");
    EXPECT_EQ(source[0].terms.at("Mow/HELLO"), "Hello");
}
