#pragma once
/// Pooled scene objects by class: an authored list of entity classes (one pool each, optionally with
/// named templates), spawned by class name and template name, updated per frame, late and per physics
/// step, and moved together when the world shifts. Clones are made ahead and in blocks, never destroyed.

#include "engine/routines/Routine.h"
#include "framework/core/Logging.h"
#include "framework/core/SettingsAsset.h"
#include "framework/toolkit/EntityPool.h"
#include "framework/toolkit/EntityTemplated.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {
class Object;
}

namespace Tarn {

/// One pooled class: its pool and the container object its idle clones park under.
class SimpleEntityClass : public Engine::Record {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("m_pool", m_pool); }

    virtual bool Init(Engine::Object& parentContainer);
    std::string EntityId() const { return m_pool.SourceName(); }
    bool IsValid() const { return m_pool.IsValid(); }
    EntityPool& GetPool() { return m_pool; }
    std::vector<Engine::Ref<EntityBase>>& ActiveEntities() { return m_pool.ActiveEntityList(); }
    /// Spawns an untemplated clone placed with `Init`.
    EntityBase* SpawnPlain(Engine::Vec3 pos, Engine::Quat rot, Engine::Vec3 scale);

    EntityPool m_pool;
    Engine::Object* m_container = nullptr;
    bool m_hasUpdate = false;
    bool m_hasUpdateFixed = false;
    bool m_hasUpdateLate = false;
};

class EntityManager : public SettingsAsset {
public:
    class EntityClass : public SimpleEntityClass {
    public:
        void Fields(Engine::FieldVisitor& v) override {
            SimpleEntityClass::Fields(v);
            v.Field("m_templates", m_templates);
        }
        bool Init(Engine::Object& parentContainer) override;
        EntityBase* Spawn(const std::string& templateName, Engine::Vec3 pos, Engine::Quat rot, Engine::Vec3 scale);
        EntityTemplateBase* TryGetTemplate(const std::string& name) const;
        bool DoesTemplateExist(const std::string& name) const { return TryGetTemplate(name) != nullptr; }
        /// Whether the authored list holds a template of that object's name (added ones do not count).
        bool HasTemplate(const EntityTemplateBase& tpl) const;
        std::type_index GetTemplateType() const;
        /// The nearest active entity whose squared distance is below `minDist`.
        EntityBase* GetClosestActive(Engine::Vec2 pos, float minDist);
        void ShiftAll(Engine::Vec3 worldShift);
        void DespawnAll() { m_pool.DespawnAll(); }
        bool IsTemplated() const { return m_templated; }
        const std::vector<std::string>& Templates() const { return m_templates; }

        /// Resource paths of the template objects.
        std::vector<std::string> m_templates;
        std::map<std::string, EntityTemplateBase*> m_templatesLookup;
        std::vector<std::string> m_templateNames; // in authored order
        bool m_templated = false;
    };

    void Fields(Engine::FieldVisitor& v) override { v.Field("m_entityClasses", m_entityClasses); }

    void Init(Engine::Object& containerObject);
    void UpdateEntities();
    void UpdateEntitiesFixed();
    void UpdateEntitiesLate();
    /// Moves every active entity; idle clones stay where they are.
    void ShiftAll(Engine::Vec3 worldShift);

    EntityBase* Spawn(const std::string& entityId, const std::string& templateName, Engine::Vec3 pos,
                      std::optional<Engine::Quat> rot = std::nullopt, std::optional<Engine::Vec3> scale = std::nullopt);
    EntityBase* Spawn(EntityTemplateBase* tpl, Engine::Vec3 pos, std::optional<Engine::Quat> rot = std::nullopt,
                      std::optional<Engine::Vec3> scale = std::nullopt);
    template <class T>
    T* SpawnAs(EntityTemplateBase* tpl, Engine::Vec3 pos);
    template <class T>
    T* SpawnAs(const std::string& entityId, const std::string& templateName, Engine::Vec3 pos);
    /// An entity goes back to its pool; any other object is destroyed.
    void Despawn(Engine::Object* go);
    void DespawnAll();
    void DespawnAllOfType(const std::string& entId);
    void DespawnAllExcept(const std::string& except);
    /// The class's active list; for an unknown class an error, an empty list and false.
    bool GetActiveEntities(const std::string& entityId, const std::vector<Engine::Ref<EntityBase>>*& entities) const;
    int GetNumActiveEntities(const std::string& entityId) const;
    template <class T>
    int DoOnActiveEntities(const std::string& classId, const std::function<void(T*)>& action);
    template <class T>
    T* GetClosestActiveOfType(const std::string& entityId, Engine::Vec2 pos, float minDist);
    template <class T>
    T* GetTemplate(const std::string& entityId, const std::string& templateName) const;
    const std::vector<std::string>* GetTemplateList(const std::string& entityId) const;
    bool DoesEntityExist(const std::string& itemClass, const std::string& itemId) const;
    void AddEntityTemplate(const std::string& entityClassId, EntityTemplateBase& tpl);
    void RemoveEntityTemplate(const std::string& entityClassId, const std::string& templateName);
    EntityClass* GetClassByTemplate(const EntityTemplateBase& entTpl);
    EntityClass* GetClassByEntity(const EntityBase& ent);
    EntityClass* FindClass(const std::string& entityId) const;
    /// Spawns one entity of every template of the class, waits a frame and despawns them all, so the
    /// first real spawns find everything warm. A routine for the caller's component to run.
    Engine::Routine PreWarmEntities(std::string entClassId, Engine::Vec2 position);

    std::vector<EntityClass> m_entityClasses;

private:
    template <class Fn>
    void Pass(bool SimpleEntityClass::*flag, Fn&& call);

    Engine::Object* m_container = nullptr;
    std::map<std::string, EntityClass*> m_entityClassLookup;
    std::map<std::type_index, EntityClass*> m_entityClassByTemplate;
};

// ---- templates ----

template <class T>
T* EntityManager::SpawnAs(EntityTemplateBase* tpl, Engine::Vec3 pos) {
    if (!tpl) return nullptr;
    T* typed = dynamic_cast<T*>(Spawn(tpl, pos));
    if (!typed) Logging::LogError("EntityManager: Incorrect type trying to spawn " + tpl->GetObject().Name());
    return typed;
}

template <class T>
T* EntityManager::SpawnAs(const std::string& entityId, const std::string& templateName, Engine::Vec3 pos) {
    EntityBase* spawned = Spawn(entityId, templateName, pos);
    if (!spawned) {
        Logging::LogError("EntityManager: Didnt spawn " + entityId);
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(spawned);
    if (!typed) Logging::LogError("EntityManager: Incorrect type trying to spawn " + templateName);
    return typed;
}

template <class T>
int EntityManager::DoOnActiveEntities(const std::string& classId, const std::function<void(T*)>& action) {
    EntityClass* c = FindClass(classId);
    if (!c) {
        Logging::LogError("Entity Does Not Exist in Manager");
        return 0;
    }
    int calls = 0;
    auto& active = c->ActiveEntities();
    for (size_t i = 0; i < active.size(); ++i, ++calls)
        action(dynamic_cast<T*>(active[i].Get()));
    return calls;
}

template <class T>
T* EntityManager::GetClosestActiveOfType(const std::string& entityId, Engine::Vec2 pos, float minDist) {
    EntityClass* c = FindClass(entityId);
    return c ? dynamic_cast<T*>(c->GetClosestActive(pos, minDist)) : nullptr;
}

template <class T>
T* EntityManager::GetTemplate(const std::string& entityId, const std::string& templateName) const {
    EntityClass* c = FindClass(entityId);
    return c ? dynamic_cast<T*>(c->TryGetTemplate(templateName)) : nullptr;
}

} // namespace Tarn
