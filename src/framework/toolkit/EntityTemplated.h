#pragma once
/// Entities whose look comes from a template: EntityTemplateBase sits on a template object (its id is the
/// object's name); an EntityTemplated entity takes the template it is spawned with and applies it in
/// InitTemplate.

#include "engine/scene/Object.h"
#include "framework/toolkit/EntityBase.h"
#include "framework/toolkit/ExtensionsTransform.h"

#include <string>

namespace Tarn {

class EntityTemplateBase : public Engine::Component {
public:
    const std::string& Id() const { return m_name; }
    virtual void Init() { m_name = GetObject().Name(); }

    void Fields(Engine::FieldVisitor& v) override { v.Field("m_name", m_name); }
    std::string m_name;
};

template <class T>
class EntityTemplated : public EntityBase {
public:
    bool IsTemplated() const override { return true; }
    std::type_index TemplateType() const override { return typeid(T); }
    bool AcceptsTemplate(const EntityTemplateBase& tpl) const override {
        return dynamic_cast<const T*>(&tpl) != nullptr;
    }
    bool Init(Engine::Object* templateObject, Engine::Vec3 pos, Engine::Quat rot, Engine::Vec3 scale) override {
        EntityBase::Init(templateObject, pos, rot, scale);
        if (!templateObject) return false;
        EntityTemplateBase* base = ExtensionsSceneObject::GetComponentSafe<EntityTemplateBase>(*templateObject);
        T* typed = dynamic_cast<T*>(base);
        if (!typed) return false;
        m_template = typed;
        return InitTemplate();
    }
    void SwitchTemplate(T* tpl) {
        if (!tpl) return;
        OnDespawn();
        m_template = tpl;
        InitTemplate();
    }
    T* Template() const { return m_template; }

protected:
    virtual bool InitTemplate() = 0;
    T* m_template = nullptr;
};

} // namespace Tarn
