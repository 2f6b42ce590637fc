#pragma once
/// One kind of yard a street can hold: a plain or special house, the tutorial yard, a grass picture,
/// or a special chunk's yard (a park, a sports ground ...). Authored in the street asset; the planned
/// street lists one per yard.

#include "engine/records/Record.h"
#include "game/lawn/LevelSize.h"

#include <string>

namespace Game {

class YardDefinition : public Engine::Record {
public:
    static constexpr const char* YARD_FEATURE_HOUSE = "house";
    static constexpr const char* YARD_FEATURE_TUTORIAL = "tutorial";
    static constexpr const char* YARD_FEATURE_PICTURE = "picture";

    /// Prizes of the street bonus wheel.
    enum class PrizeType : int32_t {
        NONE = 0,
        CURRENCY_10 = 1,
        CURRENCY_20 = 2,
        CURRENCY_50 = 3,
        CURRENCY_75 = 4,
        CURRENCY_100 = 5,
        CURRENCY_200 = 6,
        CURRENCY_500 = 7,
    };

    const std::string& Id() const { return m_id; }
    const std::string& Feature() const { return m_feature; }
    LevelSize Size() const { return m_size; }
    PrizeType GetPrizeType() const { return m_prizeType; }
    const std::string& Sprite() const { return m_sprite; }
    const std::string& FillSprite() const { return m_fillSprite; }
    bool IsHouse() const { return m_feature == YARD_FEATURE_HOUSE; }
    bool IsSpecial() const { return !IsHouse(); }
    bool IsPicture() const { return m_feature == YARD_FEATURE_PICTURE; }

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_id", m_id);
        v.Field("m_feature", m_feature);
        v.Field("m_size", m_size);
        v.Field("m_prizeType", m_prizeType);
        v.Field("m_sprite", m_sprite);
        v.Field("m_fillSprite", m_fillSprite);
    }

    std::string m_id;
    std::string m_feature = YARD_FEATURE_HOUSE;
    LevelSize m_size = LevelSize::SMALL;
    PrizeType m_prizeType = PrizeType::NONE;
    /// The yard's icon and its filled icon in the street progress sign (sprite paths).
    std::string m_sprite;
    std::string m_fillSprite;
};

} // namespace Game
