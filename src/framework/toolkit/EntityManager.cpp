/*
 * Spawns, updates and despawns pooled entities by class. Init must run first: it sets up each
 * class with its templates and pool and fills two lookups, by entity id and by template type,
 * which the spawn calls then use. A spawn goes from the manager to the class, which takes a clone
 * from its pool and runs the clone's Init. The update passes and the bulk calls walk the class
 * list directly and act on the active entities. Methods that take an id answer an unknown one with
 * null, false, zero or no action, some with a log line.
 */
#include "framework/toolkit/EntityManager.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/Logging.h"
#include "framework/toolkit/DebugLog.h"

#include <algorithm>
#include <stdexcept>

namespace Tarn {

namespace {
const Engine::Quat IDENTITY{1.f, 0.f, 0.f, 0.f};
const Engine::Vec3 UNIT_SCALE{1.f};
} // namespace

// ---- SimpleEntityClass ----

bool SimpleEntityClass::Init(Engine::Object& parentContainer) {
    // Gets a provisional name, because the final one is taken from the pool after its Init; a
    // class that fails keeps its container, named after the configured source.
    m_container = &parentContainer.GetScene().CreateObject("EntityClass", &parentContainer);
    if (!m_pool.Init(*m_container)) {
        m_container->SetName(m_pool.m_entitySource);
        return false;
    }
    m_container->SetName(m_pool.SourceName());
    // Every entity kind has the three hooks (EntityBase declares them), so a class with a source runs
    // all three passes.
    m_hasUpdate = m_hasUpdateFixed = m_hasUpdateLate = true;
    return true;
}

EntityBase* SimpleEntityClass::SpawnPlain(Engine::Vec3 pos, Engine::Quat rot, Engine::Vec3 scale) {
    EntityBase* clone = m_pool.Spawn();
    if (!clone) {
        Logging::LogAlways("Failed Spawning " + m_pool.SourceName());
        return nullptr;
    }
    clone->Init(nullptr, pos, rot, scale);
    return clone;
}

// ---- EntityClass ----

bool EntityManager::EntityClass::Init(Engine::Object& parentContainer) {
    std::vector<EntityTemplateBase*> templates;
    for (const std::string& path : m_templates) {
        if (path.empty()) continue;
        Engine::Object* object =
            Engine::Templates::Shared().Instantiate(parentContainer.GetScene(), path, &parentContainer);
        EntityTemplateBase* tpl = object ? object->GetComponent<EntityTemplateBase>() : nullptr;
        if (!tpl) continue;
        object->SetActive(false);
        tpl->Init();
        // Nothing in EntityManager::Init catches this, so a repeated id stops the setup of the
        // remaining classes as well.
        if (m_templatesLookup.count(tpl->Id()))
            throw std::runtime_error("Entity template " + tpl->Id() + " is listed twice in one class");
        m_templatesLookup[tpl->Id()] = tpl;
        m_templateNames.push_back(tpl->Id());
    }
    if (!SimpleEntityClass::Init(parentContainer)) return false;
    // Decided by the source entity, not by the list: a plain entity with templates listed still
    // spawns without one.
    m_templated = m_pool.EntitySource()->IsTemplated();
    return true;
}

EntityTemplateBase* EntityManager::EntityClass::TryGetTemplate(const std::string& name) const {
    auto it = m_templatesLookup.find(name);
    return it == m_templatesLookup.end() ? nullptr : it->second;
}

bool EntityManager::EntityClass::HasTemplate(const EntityTemplateBase& tpl) const {
    const std::string& name = tpl.GetObject().Name();
    return std::find(m_templateNames.begin(), m_templateNames.end(), name) != m_templateNames.end();
}

std::type_index EntityManager::EntityClass::GetTemplateType() const {
    return m_pool.EntitySource() ? m_pool.EntitySource()->TemplateType() : std::type_index(typeid(void));
}

EntityBase* EntityManager::EntityClass::Spawn(const std::string& templateName, Engine::Vec3 pos, Engine::Quat rot,
                                              Engine::Vec3 scale) {
    if (!m_templated) return SpawnPlain(pos, rot, scale);
    // Looked up before the pool is asked, so a wrong name takes no clone out of the pool.
    EntityTemplateBase* tpl = TryGetTemplate(templateName);
    if (!tpl) {
        Logging::LogAlways("Spawning " + m_pool.SourceName() + " Missing Template " + templateName);
        return nullptr;
    }
    EntityBase* clone = m_pool.Spawn();
    if (!clone) {
        Logging::LogAlways("Failed Spawning " + m_pool.SourceName() + " Template " + templateName);
        return nullptr;
    }
    clone->Init(&tpl->GetObject(), pos, rot, scale);
    return clone;
}

EntityBase* EntityManager::EntityClass::GetClosestActive(Engine::Vec2 pos, float minDist) {
    EntityBase* best = nullptr;
    float bestDistance = 0.f;
    for (auto& ref : ActiveEntities()) {
        if (!ref) continue;
        Engine::Vec2 d = ref->Position() - pos;
        float distance = d.x * d.x + d.y * d.y;
        // Both sides are squared distances, so minDist is an upper limit in squared units: 9
        // admits entities nearer than 3. The limit is strict, and at equal distance the earlier
        // one in the list stays.
        if (distance < minDist && (!best || distance < bestDistance)) {
            best = ref.Get();
            bestDistance = distance;
        }
    }
    return best;
}

void EntityManager::EntityClass::ShiftAll(Engine::Vec3 worldShift) {
    if (!m_pool.IsInitialised()) return;
    // Idle clones are left out: they get their position from Init when they spawn.
    for (auto& ref : ActiveEntities())
        if (ref) ref->GetObject().Translate(worldShift, true);
}

// ---- EntityManager ----

void EntityManager::Init(Engine::Object& containerObject) {
    m_container = &containerObject;
    for (EntityClass& c : m_entityClasses) {
        // A class that fails enters neither lookup, so it cannot be reached by id or by template
        // type.
        if (!c.Init(containerObject)) continue;
        std::string name = c.EntityId();
        // On a repeated id the first class keeps it. The map stores pointers to the elements of
        // m_entityClasses, so these must stay in place after Init.
        if (m_entityClassLookup.count(name))
            Logging::LogError("Multiple Entities defined with same name! " + name);
        else
            m_entityClassLookup[name] = &c;
        std::type_index kind = c.GetTemplateType();
        // The first class of a template kind gets it. An entity without a kind reports void and is
        // not entered, so it can be spawned by id only.
        if (kind != typeid(void) && !m_entityClassByTemplate.count(kind))
            m_entityClassByTemplate.emplace(kind, &c);
        else if (!c.m_templates.empty())
            Logging::LogError("Multiple Entities defined with same template type" + name);
    }
}

EntityManager::EntityClass* EntityManager::FindClass(const std::string& entityId) const {
    auto it = m_entityClassLookup.find(entityId);
    return it == m_entityClassLookup.end() ? nullptr : it->second;
}

template <class Fn>
void EntityManager::Pass(bool SimpleEntityClass::*flag, Fn&& call) {
    for (EntityClass& c : m_entityClasses) {
        if (!(c.*flag)) continue;
        auto& active = c.ActiveEntities();
        // By index: an entity spawned in the pass is reached in it; one that despawns moves the rest down.
        for (size_t i = 0; i < active.size(); ++i)
            if (EntityBase* e = active[i].Get()) call(*e);
    }
}

void EntityManager::UpdateEntities() {
    Pass(&SimpleEntityClass::m_hasUpdate, [](EntityBase& e) { e.UpdateEntity(); });
}

void EntityManager::UpdateEntitiesFixed() {
    Pass(&SimpleEntityClass::m_hasUpdateFixed, [](EntityBase& e) { e.UpdateEntityFixed(); });
}

void EntityManager::UpdateEntitiesLate() {
    Pass(&SimpleEntityClass::m_hasUpdateLate, [](EntityBase& e) { e.UpdateEntityLate(); });
}

void EntityManager::ShiftAll(Engine::Vec3 worldShift) {
    for (EntityClass& c : m_entityClasses)
        c.ShiftAll(worldShift);
}

EntityBase* EntityManager::Spawn(const std::string& entityId, const std::string& templateName, Engine::Vec3 pos,
                                 std::optional<Engine::Quat> rot, std::optional<Engine::Vec3> scale) {
    EntityClass* c = FindClass(entityId);
    if (!c) {
        DebugLog::LogMissingEntity(entityId);
        return nullptr;
    }
    return c->Spawn(templateName, pos, rot.value_or(IDENTITY), scale.value_or(UNIT_SCALE));
}

EntityBase* EntityManager::Spawn(EntityTemplateBase* tpl, Engine::Vec3 pos, std::optional<Engine::Quat> rot,
                                 std::optional<Engine::Vec3> scale) {
    if (!tpl) return nullptr;
    // Matches the registered kind exactly: a template whose type merely derives from it is not
    // found here, though GetClassByTemplate can accept it.
    auto it = m_entityClassByTemplate.find(typeid(*tpl));
    if (it == m_entityClassByTemplate.end()) {
        DebugLog::LogMissingEntity(tpl->GetObject().Name());
        return nullptr;
    }
    // The object's name serves as the key, so for a templated class it must equal the template's
    // Id.
    return it->second->Spawn(tpl->GetObject().Name(), pos, rot.value_or(IDENTITY), scale.value_or(UNIT_SCALE));
}

void EntityManager::Despawn(Engine::Object* go) {
    if (!go) return;
    if (EntityBase* entity = go->GetComponent<EntityBase>()) {
        entity->Despawn();
        return;
    }
    // Without an EntityBase there is no pool to return to, so the object is destroyed.
    Logging::LogAlways("EntityManager:Tried to Despawn a non BaseEntity" + go->Name());
    go->Destroy();
}

void EntityManager::DespawnAll() {
    for (EntityClass& c : m_entityClasses)
        if (c.IsValid()) c.DespawnAll();
}

void EntityManager::DespawnAllOfType(const std::string& entId) {
    // No IsValid test is needed here, as FindClass returns only classes whose Init succeeded.
    if (EntityClass* c = FindClass(entId)) c->DespawnAll();
}

void EntityManager::DespawnAllExcept(const std::string& except) {
    for (EntityClass& c : m_entityClasses)
        if (c.IsValid() && c.EntityId() != except) c.DespawnAll();
}

bool EntityManager::GetActiveEntities(const std::string& entityId,
                                      const std::vector<Engine::Ref<EntityBase>>*& entities) const {
    // Gives the caller an empty list to loop over, so the pointer is set even for an unknown id.
    static const std::vector<Engine::Ref<EntityBase>> s_none;
    EntityClass* c = FindClass(entityId);
    if (!c) {
        Logging::LogError("Entity Does Not Exist in Manager");
        entities = &s_none;
        return false;
    }
    // This is the live list, not a copy: spawning or despawning while iterating over it changes
    // it.
    entities = &c->ActiveEntities();
    return true;
}

int EntityManager::GetNumActiveEntities(const std::string& entityId) const {
    EntityClass* c = FindClass(entityId);
    return c ? c->GetPool().GetNumActive() : 0;
}

const std::vector<std::string>* EntityManager::GetTemplateList(const std::string& entityId) const {
    EntityClass* c = FindClass(entityId);
    // These are the asset paths as configured, not the template ids that Spawn expects.
    return c ? &c->m_templates : nullptr;
}

bool EntityManager::DoesEntityExist(const std::string& itemClass, const std::string& itemId) const {
    EntityClass* c = FindClass(itemClass);
    if (!c) return false;
    // A plain class matches only an empty item id: ("coin", "") is true where ("coin", "gold") is
    // false.
    return c->IsTemplated() ? c->DoesTemplateExist(itemId) : itemId.empty();
}

void EntityManager::AddEntityTemplate(const std::string& entityClassId, EntityTemplateBase& tpl) {
    EntityClass* c = FindClass(entityClassId);
    if (!c) {
        Logging::LogError("AddEntityTemplate: Missing entity class " + entityClassId);
        return;
    }
    // An id already taken keeps its old template. The name is not added to m_templateNames, so
    // HasTemplate and PreWarmEntities do not take it into account.
    c->m_templatesLookup.emplace(tpl.Id(), &tpl);
}

void EntityManager::RemoveEntityTemplate(const std::string& entityClassId, const std::string& templateName) {
    EntityClass* c = FindClass(entityClassId);
    if (!c) {
        Logging::LogError("RemoveEntityTemplate: Missing entity class " + entityClassId);
        return;
    }
    c->m_templatesLookup.erase(templateName);
}

Engine::Routine EntityManager::PreWarmEntities(std::string entClassId, Engine::Vec2 position) {
    EntityClass* c = FindClass(entClassId);
    if (!c) co_return;
    // One spawn per template listed at Init; a class without templates spawns nothing.
    for (const std::string& name : c->m_templateNames)
        c->Spawn(name, {position.x, position.y, 0.f}, IDENTITY, UNIT_SCALE);
    co_await Engine::NextFrame{};
    // Takes back every active entity of the class, earlier ones too, so pre-warming belongs before
    // the class is in use.
    c->DespawnAll();
}

EntityManager::EntityClass* EntityManager::GetClassByTemplate(const EntityTemplateBase& entTpl) {
    for (EntityClass& c : m_entityClasses) {
        const EntityBase* source = c.GetPool().EntitySource();
        // Accepts derived template types as well; the first matching class in list order wins.
        if (source && source->TemplateType() != typeid(void) && source->AcceptsTemplate(entTpl)) return &c;
    }
    return nullptr;
}

EntityManager::EntityClass* EntityManager::GetClassByEntity(const EntityBase& ent) {
    // Relies on the entity's object carrying its class's id as its name.
    for (EntityClass& c : m_entityClasses)
        if (c.IsValid() && c.EntityId() == ent.GetObject().Name()) return &c;
    return nullptr;
}

} // namespace Tarn
