#pragma once
/// The seasonal hidden-object event: five seasons are known by name, title, colour and hidden-object
/// template, and the one in use is summer. The event starts once from the home screen and never ends; while
/// it runs each new yard shows a few hidden objects, and every ten tokens found win an event mower part.
/// Other seasons' assets are named here but never loaded.

#include "engine/base/Color.h"

#include <optional>
#include <string>

namespace Game {

class CritterHost;
class InventoryLawnMower;

class EventDefinesHiddenObject {
public:
    enum class SpawnStyleType : int32_t { NORMAL = 0, FLOWERS = 1, TOTAL = 2 };

    struct HiddenObjectEventState {
        int itemsUnlockedThisEvent = 0;
        int totalItemsThisEvent = 0;
        int totalItems = 0;
        int itemsUnlocked = 0;
        /// Shares of the prizes won; 0 when there are none to win.
        float ProgressThisEvent() const {
            return totalItemsThisEvent > 0
                       ? static_cast<float>(itemsUnlockedThisEvent) / static_cast<float>(totalItemsThisEvent)
                       : 0.f;
        }
        float ProgressTotal() const {
            return totalItems > 0 ? static_cast<float>(itemsUnlocked) / static_cast<float>(totalItems) : 0.f;
        }
    };

    static constexpr Engine::Color SpringColour{0.259f, 0.773f, 0.584f, 1.f};
    static constexpr Engine::Color SummerColour{0.91f, 0.69f, 0.41f, 1.f};
    static constexpr Engine::Color AutumnColour{0.91f, 0.69f, 0.41f, 1.f};
    static constexpr Engine::Color HalloweenColour{0.98f, 0.588f, 0.364f, 1.f};
    static constexpr Engine::Color WinterColour{0.98f, 0.36f, 0.39f, 1.f};
    static constexpr const char* WINTER_GRASS_SETTINGS = "GrassSettings/Winter/grassSettings";
    static constexpr const char* DEFAULT_GRASS_SETTINGS = "GrassSettings/Default/grassSettings";
    static constexpr const char* SPRING_NAME = "Spring";
    static constexpr const char* SUMMER_NAME = "Summer";
    static constexpr const char* AUTUMN_NAME = "Autumn";
    static constexpr const char* HALLOWEEN_NAME = "Halloween";
    static constexpr const char* WINTER_NAME = "Winter";
    static constexpr const char* SPRING_TITLE = "GAME/EVENT_SPRING_TITLE";
    static constexpr const char* SUMMER_TITLE = "GAME/EVENT_SUMMER_TITLE";
    static constexpr const char* AUTUMN_TITLE = "GAME/EVENT_AUTUMN_TITLE";
    static constexpr const char* HALLOWEEN_TITLE = "GAME/EVENT_HALLOWEEN_TITLE";
    static constexpr const char* WINTER_TITLE = "GAME/EVENT_WINTER_TITLE";
    static constexpr const char* SPRING_HIDDEN_OBJECT_ASSET = "HiddenObjects/Easter/event.easteregg";
    static constexpr const char* SUMMER_HIDDEN_OBJECT_ASSET = "HiddenObjects/Summer/ho.summer";
    static constexpr const char* AUTUMN_HIDDEN_OBJECT_ASSET = "HiddenObjects/Autumn/autumn.hiddenobject";
    static constexpr const char* HALLOWEEN_HIDDEN_OBJECT_ASSET = "HiddenObjects/Halloween/ho.halloween";
    static constexpr const char* WINTER_HIDDEN_OBJECT_ASSET = "HiddenObjects/Winter/ho.winter";
    static constexpr const char* FONT_TOKEN_ICON = "Fonts/hiddenObjectTokenAnim";
    static constexpr const char* EVENT_ID = "summer2023";
    static constexpr int32_t CURRENT_EVENT_DISTRO = 403;
    static constexpr int NUM_HIDDEN_OBJECTS_PER_REWARD = 10;
    static constexpr const char* KEY_EVENT_CURRENT = "EVENT_CURRENT";
    static constexpr const char* EVENT_ITEM_COUNT_OFFSET = "eventItemOffset";
    static constexpr const char* EVENT_TOKEN_COUNT = "eventTokenCount";
    static constexpr int MIN_OBJECTS = 2;
    static constexpr int MAX_OBJECTS = 4;

    static bool HasStartedEvent(const CritterHost& host);
    static void StartEvent(CritterHost& host);
    static bool IsAbleToStartEvent(const CritterHost& host);
    /// Forgets the cached flag (a new run of the app reads the save again).
    static void ResetCache() { s_eventStarted.reset(); }

    static const char* GetCurrentEventID() { return EVENT_ID; }
    static const char* GetCurrentEventName() { return SUMMER_NAME; }
    static const char* GetCurrentEventTitle() { return SUMMER_TITLE; }
    static const char* GetHiddenObjectAssetPath() { return SUMMER_HIDDEN_OBJECT_ASSET; }
    static int GetNumberHiddenObjects() { return 0; }
    static bool IsWinterEvent() { return false; }
    static const char* GetEventGrassSettings() { return DEFAULT_GRASS_SETTINGS; }
    static SpawnStyleType SpawnStyle() { return SpawnStyleType::FLOWERS; }
    static int NumObjectsPerReward() { return NUM_HIDDEN_OBJECTS_PER_REWARD; }
    /// The title key of an event's item distribution; empty for any other.
    static std::string GetEventTitle(int32_t distribution);
    /// Objects for one yard from the share of event items already won: 2 to 4.
    static int GetNumHiddenObjectsToSpawn(float progress);
    /// The event's prizes: its mower parts, owned and in the catalogue, less those owned before it started.
    static HiddenObjectEventState GetRewardStatus(const InventoryLawnMower& inventory, float offsetStat);
    static std::string TestHiddenObjectDistro();

private:
    static std::optional<bool> s_eventStarted;
};

} // namespace Game
