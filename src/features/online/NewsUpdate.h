#pragma once
/// A news item of the game server: texts and links per language, with a default entry (English, else
/// the first), an importance flag, and a flag to skip it for players whose language it lacks. The fetch
/// asks for news but this game does not read it into a record yet; the record and its acknowledgement
/// are kept for when it does.

#include "engine/records/Record.h"

#include <string>
#include <vector>

namespace Tarn {

class GameSave;

class NewsUpdate : public Engine::Record {
public:
    static constexpr int OPTION_IMPORTANT = 1;
    static constexpr int OPTION_IGNORE_WITHOUT_LANGUAGE = 2;
    static constexpr const char* SEEN_KEY = "NEWS_SEQ";

    struct LocalNews : Engine::Record {
        std::string lang, txt, url, url2;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("lang", lang);
            v.Field("txt", txt);
            v.Field("url", url);
            v.Field("url2", url2);
        }
    };

    /// Picks the default entry, gives entries without links the default's, and turns "^" into line breaks.
    /// Valid when `seq` is above 0 and there is a default.
    bool Init();
    const LocalNews* GetNews(const std::string& language) const;
    bool IsImportant() const { return (options & OPTION_IMPORTANT) != 0; }
    bool ShouldIgnore(const std::string& language) const;
    void Acknowledge(GameSave& save) const;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("seq", seq);
        v.Field("imageUrl", imageUrl);
        v.Field("sticker", sticker);
        v.Field("options", options);
        v.Field("minimumVersion", minimumVersion);
        v.Field("maximumVersion", maximumVersion);
        v.Field("local", local);
    }

    int32_t seq = 0;
    std::string imageUrl;
    std::string sticker;
    int32_t options = 0;
    int32_t minimumVersion = 0;
    int32_t maximumVersion = 0;
    std::vector<LocalNews> local;

private:
    const LocalNews* Find(const std::string& language) const;
    int m_default = -1;
};

} // namespace Tarn
