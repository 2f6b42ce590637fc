// The mower's structure and its six exchangeable parts: attach points, fitting a part by its template, the wheels
// copied four times, the owned set at start-up, and the render-only mower that photographs items.

#include "engine/base/Easing.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/lawn/Mower.h"
#include "game/lawn/MowerHost.h"
#include "game/lawn/MowerPartBody.h"
#include "game/lawn/MowerPartCutter.h"
#include "game/lawn/MowerSpray.h"
#include "game/lawn/Rider.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterBase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace Game {

using Engine::Object;
using Engine::Vec3;

namespace {

constexpr const char* MOWER_PART_CLASS = "mowerPart";
// Indexed by MowerPartId, so the order must match that enum. The same words are matched against an
// item's part id, passed to the host and used to form attach point, view point and picture names.
constexpr const char* PART_NAMES[Mower::PART_COUNT] = {"body", "cutter", "seat", "steering", "wheels", "hat"};
// Layer for all that a render-only mower shows.
constexpr int RENDER_ONLY_LAYER = 17;
// Indexed by SteeringSide.
constexpr const char* STEERING_SIDE_PLACEMENT_IDS[2] = {"attachLeft", "attachRight"};

// Only a space starts a new word: "big WHEEL" becomes "Big Wheel", but "big_wheel" becomes
// "Big_wheel".
std::string TitleCase(std::string word) {
    bool start = true;
    for (char& c : word) {
        c = start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                  : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        start = c == ' ';
    }
    return word;
}

// The size test comes first because the subtraction would wrap round for a text shorter than the
// tail.
bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Drops whatever placement a template brought along, so that the copy sits exactly on its parent.
void ResetLocal(Object& o) {
    o.SetLocalPosition(Vec3(0.f));
    o.SetLocalRotation(Engine::Quat(1.f, 0.f, 0.f, 0.f));
    o.SetLocalScale(Vec3(1.f));
}

} // namespace

const char* Mower::PartName(MowerPartId part) {
    int i = static_cast<int>(part);
    return i >= 0 && i < PART_COUNT ? PART_NAMES[i] : "";
}

// Turns an id into its folder: "seat.racer" gives "Seat/Racer". There must be exactly one dot with
// text on both sides; "seat.", ".racer" and "a.b.c" throw.
std::string Mower::GetMowerPartDir(std::string_view itemId) {
    size_t dot = itemId.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= itemId.size() ||
        itemId.find('.', dot + 1) != std::string_view::npos)
        throw std::invalid_argument("Invalid item id Should have parts separated by . " + std::string(itemId));
    return TitleCase(std::string(itemId.substr(0, dot))) + "/" + TitleCase(std::string(itemId.substr(dot + 1)));
}

// Only the folder is title-cased; the file name keeps the id as it is. A part outside the table
// has an empty name, so the id starts with a dot and GetMowerPartDir throws.
std::string Mower::GetMowerPartPathRender(MowerPartId part) {
    std::string name = std::string(PartName(part)) + "." + MOWER_PART_NAME_RENDER;
    return GetMowerPartDir(name) + "/" + name;
}

// Null for a part outside the table, before InitStructure has run, or when the structure lacks
// that point.
Object* Mower::GetAttachment(MowerPartId part) const {
    int i = static_cast<int>(part);
    return i >= 0 && i < PART_COUNT ? m_attachments[static_cast<size_t>(i)].Get() : nullptr;
}

void Mower::InitStructure() {
    if (m_structureBuilt) return;
    // Set before the template is tried, so a failed structure is reported once and not attempted
    // again; the attach points then stay null.
    m_structureBuilt = true;
    Object* structure = m_structureTemplate.empty()
                            ? nullptr
                            : Engine::Templates::Shared().Instantiate(GetScene(), m_structureTemplate, &GetObject());
    if (!structure) {
        Engine::Log::Errorf("Mower: no structure '{}'", m_structureTemplate);
        return;
    }
    structure->SetLocalRotation(Engine::Quat(1.f, 0.f, 0.f, 0.f));
    m_structure = structure;
    for (int i = 0; i < PART_COUNT; ++i) {
        Object* point = structure->FindDescendant(std::string(MODEL_ATTACH_POINT_PREFIX) + PART_NAMES[i]);
        // From here on the point's local position is measured from the mower's own object and not
        // from the structure.
        if (point) point->SetParent(&GetObject(), true);
        m_attachments[static_cast<size_t>(i)] = point;
    }
    // Each front wheel gets a pivot of its own, set to one side of the wheels point. Moving that
    // point, as ApplyWheelOffsets does, carries both along.
    if (Object* wheels = GetAttachment(MowerPartId::wheels)) {
        Object& frontLeft = GetScene().CreateObject("frontLeft", wheels);
        Object& frontRight = GetScene().CreateObject("frontRight", wheels);
        ResetLocal(frontLeft);
        ResetLocal(frontRight);
        frontLeft.SetLocalPosition({0.f, -FRONT_WHEEL_PIVOT_OFFSET, 0.f});
        frontRight.SetLocalPosition({0.f, FRONT_WHEEL_PIVOT_OFFSET, 0.f});
        m_frontWheelLeftAttach = frontLeft;
        m_frontWheelRightAttach = frontRight;
        // The resting place, kept apart from the current one because a body's offset is added to
        // it anew each time.
        m_frontWheelPos = wheels->LocalPosition();
    }
    // Both rear wheels share this one point, so no separate pivots are made.
    if (Object* rear = structure->FindDescendant(MODEL_ATTACH_POINT_REAR_WHEELS)) {
        rear->SetParent(&GetObject(), true);
        m_rearWheelsAttach = rear;
        m_rearWheelPos = rear->LocalPosition();
    }
}

// The current place, with the fitted body's offset included; zero when there is no such point.
Vec3 Mower::FrontWheelPosition() const {
    Object* wheels = GetAttachment(MowerPartId::wheels);
    return wheels ? wheels->LocalPosition() : Vec3(0.f);
}

Vec3 Mower::RearWheelPosition() const {
    Object* rear = m_rearWheelsAttach.Get();
    return rear ? rear->LocalPosition() : Vec3(0.f);
}

// The children are destroyed at once, so that a part fitted in the same call finds the point
// empty.
void Mower::ClearChildren(Object& point) {
    // Last first, so that indices stay valid while the list shrinks.
    for (size_t i = point.ChildCount(); i-- > 0;)
        point.Child(i).DestroyImmediate();
}

// Replaces whatever fills a part's slot with the template at path. Hats go to the rider and wheels
// to SetPartWheels; the other four parts share the steps below. A bad id throws, and so does a
// missing template, save for hats and picture variants.
void Mower::SetMowerPart(MowerPartId part, std::string path, bool animate) {
    int id = static_cast<int>(part);
    Engine::Log::Infof("SETMOWER PART : Part = {} partAsset = {} animate = {}", PartName(part), path,
                       animate ? "True" : "False");
    if (id < 0 || id >= PART_COUNT) {
        Engine::Log::Errorf("Bad PartId {}", id);
        throw std::invalid_argument("Bad part id " + std::to_string(id));
    }
    if (path.empty()) {
        Engine::Log::Info("Part Asset is Null");
        // Without a host the path stays empty and is treated as a missing asset below.
        if (m_host) path = m_host->DefaultPartPath(PartName(part));
    }
    Engine::Templates& templates = Engine::Templates::Shared();
    if (path.empty() || !templates.Exists(path)) {
        // A missing hat or picture variant is allowed; any other missing part is a content error.
        if (part != MowerPartId::hat && !EndsWith(path, MOWER_PART_NAME_RENDER))
            throw std::runtime_error("Missing Mower Part Asset: " + path);
        // Nothing has been cleared yet, so the part fitted before stays in place.
        return;
    }
    if (part == MowerPartId::hat) {
        if (Rider* rider = m_rider.Get()) rider->AttachHat(path, animate);
        return;
    }
    if (part == MowerPartId::wheels) {
        SetPartWheels(path, animate);
        return;
    }
    Object* point = GetAttachment(part);
    if (!point) return;
    Rider* rider = m_rider.Get();
    // The hands must let go before ClearChildren destroys the steering they are linked to;
    // AttachToMower joins the rider to the new one further down.
    if (part == MowerPartId::steering && rider) rider->UnlinkHands();
    ClearChildren(*point);
    Object* fitted = templates.Instantiate(GetScene(), path, point);
    if (!fitted) return;
    ResetLocal(*fitted);
    // InitForRender sets the layer on the mower as it stands at that moment; a part fitted later
    // needs it set here.
    if (m_specialMode == SpecialMode::RENDER_ONLY) fitted->SetLayer(RENDER_ONLY_LAYER, true);
    if (animate) {
        // Must follow ResetLocal, which sets full scale. The part starts at half size and springs
        // up to 1.
        fitted->SetLocalScale(Vec3(0.5f));
        Tweens().Scale(*fitted, 1.f, EQUIP_ANIM_SECONDS).Ease(Engine::Ease::OutElastic).Overshoot(EQUIP_ANIM_BOUNCE);
    }
    switch (part) {
    case MowerPartId::body:
        m_rumbleTransform = fitted;
        break;
    case MowerPartId::cutter: {
        m_cutterTransform = fitted;
        MowerPartCutter* cutter = fitted->GetComponent<MowerPartCutter>();
        // A cutter template without this component gets a multiplier of 0.
        m_cutterSpeedMult = cutter ? cutter->RotationMult() : 0.f;
        Vec3 euler = point->LocalEuler();
        // Takes out the turn about z that the attach point had, so the new cutter starts unturned,
        // while any tilt about x and y is kept.
        point->SetLocalEuler({euler.x, euler.y, 0.f});
        if (animate) m_cutterSpeed = CUTTER_EQUIP_SPIN;
        break;
    }
    case MowerPartId::seat:
        m_rumbleSeatTransform = fitted;
        break;
    case MowerPartId::steering:
        // Set before the rider attaches, because GetSteeringOffset searches m_steering for the
        // hand placements.
        m_steering = fitted;
        m_steeringRotation = fitted->LocalRotation();
        if (rider) rider->AttachToMower(*this);
        break;
    default:
        break;
    }
    // Only a body decides where the wheels sit: fitting a seat must not pull them back to the defaults.
    if (part == MowerPartId::body) ApplyWheelOffsets(fitted);
}

// Adds the body's offsets to the resting places, not to the current ones, so that they don't pile
// up. With a rest at x 0.5, a body with offset 0.1 puts the wheels at 0.6, and a next body with
// none brings them back to 0.5. A body without MowerPartBody counts as offset zero.
void Mower::ApplyWheelOffsets(Object* fitted) {
    MowerPartBody* body = fitted ? fitted->GetComponent<MowerPartBody>() : nullptr;
    Vec3 front = body ? body->FrontWheelOffset() : Vec3(0.f);
    Vec3 rear = body ? body->RearWheelOffset() : Vec3(0.f);
    if (Object* wheels = GetAttachment(MowerPartId::wheels)) wheels->SetLocalPosition(m_frontWheelPos + front);
    if (Object* rearPoint = m_rearWheelsAttach.Get()) rearPoint->SetLocalPosition(m_rearWheelPos + rear);
}

// Makes four copies of one wheel template. The arrays below are read side by side: copy i hangs on
// holders[i], sits at positions[i] and is remembered in slots[i].
void Mower::SetPartWheels(const std::string& path, bool animate) {
    Object* holders[4] = {m_frontWheelLeftAttach.Get(), m_frontWheelRightAttach.Get(), m_rearWheelsAttach.Get(),
                          m_rearWheelsAttach.Get()};
    // The fourth holder is the same rear point as the third, so clearing three covers them all.
    for (Object* holder : {holders[0], holders[1], holders[2]})
        if (holder) ClearChildren(*holder);
    Engine::Ref<Object>* slots[4] = {&m_frontRightWheel, &m_frontLeftWheel, &m_rearRightWheel, &m_rearLeftWheel};
    // A front copy undoes the shift of its pivot: with an offset of 0.3 the pivot lies at y -0.3
    // and the copy at +0.3 within it, so the wheel's origin is back on the wheels point, yet it
    // turns about the pivot.
    const Vec3 positions[4] = {{0.f, FRONT_WHEEL_PIVOT_OFFSET, 0.f}, {0.f, -FRONT_WHEEL_PIVOT_OFFSET, 0.f}, {}, {}};
    for (int i = 0; i < 4; ++i) {
        // Emptied first, so that a slot whose holder or copy is missing doesn't keep the old
        // wheel.
        slots[i]->Reset();
        if (!holders[i]) continue;
        Object* copy = Engine::Templates::Shared().Instantiate(GetScene(), path, holders[i]);
        if (!copy) continue;
        ResetLocal(*copy);
        // Odd copies are the mirrored side.
        if (i % 2 == 1) copy->SetLocalEuler({0.f, 0.f, 180.f});
        // Has to come after ResetLocal, which would zero it again.
        copy->SetLocalPosition(positions[i]);
        if (m_specialMode == SpecialMode::RENDER_ONLY) copy->SetLayer(RENDER_ONLY_LAYER, true);
        if (animate) {
            copy->SetLocalScale(Vec3(0.f));
            Tweens()
                .Scale(*copy, 1.f, WHEEL_EQUIP_ANIM_SECONDS)
                .Ease(Engine::Ease::OutElastic)
                .Overshoot(EQUIP_ANIM_BOUNCE);
        }
        *slots[i] = copy;
    }
}

// A part with no picture variant is let through by SetMowerPart and just leaves its slot empty.
void Mower::SetPartForRender(MowerPartId part) {
    if (part == MowerPartId::hat) return;
    SetMowerPart(part, GetMowerPartPathRender(part), false);
}

// The match is exact, case included: "wheels" is found, "Wheels" gives TOTAL, which stands for no
// part.
Mower::MowerPartId Mower::ParsePartId(std::string_view name) {
    for (int i = 0; i < PART_COUNT; ++i)
        if (name == PART_NAMES[i]) return static_cast<MowerPartId>(i);
    return MowerPartId::TOTAL;
}

// TOTAL both for an item without custom data, which passes silently, and for an unknown part name,
// which is logged.
Mower::MowerPartId Mower::GetPartId(const CatalogItemDefinition& item) {
    const CatalogItemDefinition::CustomData* data = item.GetCustomData();
    if (!data) return MowerPartId::TOTAL;
    MowerPartId part = ParsePartId(data->m_partId);
    if (part == MowerPartId::TOTAL) Engine::Log::Error("Error parsing partId" + data->m_partId);
    return part;
}

std::string Mower::GetMowerPartPath(MowerPartId, const CatalogItemDefinition& item) {
    return item.path;
}

// Items of another class are ignored without a word, so a caller may pass any catalog item.
// Missing data or an unknown part is logged and leaves the mower unchanged.
void Mower::ApplyItem(const CatalogItemDefinition& item, bool animate) {
    if (item.ItemClass != MOWER_PART_CLASS) return;
    if (!item.GetCustomData()) {
        Engine::Log::Error("DATA IS NULL FOR: " + item.ItemId);
        return;
    }
    const MowerPartId part = GetPartId(item);
    if (part == MowerPartId::TOTAL) return;
    // The bare head is a hat of its own: an empty model would otherwise fall back to the default hat.
    if (part == MowerPartId::hat && item.path.empty()) {
        if (Rider* rider = m_rider.Get()) rider->AttachHat(std::string(), animate);
        return;
    }
    SetMowerPart(part, GetMowerPartPath(part, item), animate);
}

void Mower::InitEquippedItems() {
    for (int i = 0; i < PART_COUNT; ++i) {
        auto part = static_cast<MowerPartId>(i);
        std::string path = m_host ? m_host->EquippedPartPath(PART_NAMES[i]) : std::string();
        if (!path.empty()) Engine::Log::Infof("Attempting to equip item : {}", path);
        // An empty path is passed on deliberately: SetMowerPart then asks the host for its
        // default. The attach points must exist by now, or the parts other than the hat are
        // skipped.
        SetMowerPart(part, path, false);
    }
    // Also with no pet equipped: data from another device may have none, and the old pet must not stay behind.
    Engine::Log::Info("Attempting to equip Critter");
    SetActiveCritter(m_host ? m_host->EquippedPet() : nullptr);
    Engine::Log::Info("End Init Equipped Items");
}

void Mower::SetActiveCritter(const CatalogItemDefinition* item) {
    Engine::Log::Info("Setting the Equipped Critter");
    // The old pet goes first, so no item, or one that can't be made, leaves the mower without a
    // pet.
    if (CritterBase* old = m_critterFollowing.Get()) old->GetObject().Destroy();
    m_critterFollowing = {};
    if (!item) return;
    Engine::Object* object =
        CollectionManager::HasCritterResource(item)
            ? Engine::Templates::Shared().Instantiate(GetScene(), CollectionManager::CritterResourcePath(*item))
            : nullptr;
    CritterBase* critter = object ? object->GetComponent<CritterBase>() : nullptr;
    if (!critter) {
        Engine::Log::Error("InitEquippedItems failed to init the equipped critter / pet " + item->ItemId);
        // An object was made but carries no critter; it must not be left standing in the scene.
        if (object) object->Destroy();
        return;
    }
    // A pet stands in the world, never in a yard, so that no yard's despawn takes it along.
    const Engine::Vec2 at = Pos();
    object->SetPosition({at.x, at.y, 0.f});
    object->SetRotation(Engine::Quat(1.f, 0.f, 0.f, 0.f));
    critter->Init(nullptr, true);
    object->SetName(item->ItemId);
    critter->SetFollowTransform(&GetObject());
    m_critterFollowing = *critter;
}

void Mower::BringPetAlong() {
    CritterBase* pet = m_critterFollowing.Get();
    // A pet sitting on the rider goes with the mower anyway.
    if (!pet || pet->GetObject().Parent()) return;
    Engine::Object& object = pet->GetObject();
    const Engine::Vec3 at = object.Position();
    // Measured on the ground plane only. With a leash of 5, a pet 5 away stays and one 5.1 away is
    // set down beside the mower, at the height it had.
    if (glm::length(Engine::Vec2(at) - Pos()) <= PET_LEASH) return;
    const Engine::Vec2 side = Pos() + PET_CATCH_UP_OFFSET;
    object.SetPosition({side.x, side.y, at.z});
}

CritterBase* Mower::GetCritterFollowing() const {
    return m_critterFollowing.Get();
}

void Mower::InitForRender() {
    // Comes before any part is fitted, because SetMowerPart and SetPartWheels read the mode to
    // choose the layer. InitStructure must likewise run before the parts, which need its attach
    // points.
    m_specialMode = SpecialMode::RENDER_ONLY;
    if (MowerSpray* air = m_clippingsAir.Get()) air->GetObject().SetActive(false);
    if (MowerSpray* ground = m_clippingsGround.Get()) ground->GetObject().SetActive(false);
    InitStructure();
    for (int i = 0; i < PART_COUNT; ++i)
        SetPartForRender(static_cast<MowerPartId>(i));
    GetObject().SetLayer(RENDER_ONLY_LAYER, true);
}

// Aims the camera at one part. It prefers the structure's view point for that part, else looks
// from outside the mower towards the slot; with neither, only the field of view is set.
void Mower::PositionCameraForPartRender(MowerPartId part, Engine::Camera& camera) {
    int id = static_cast<int>(part);
    if (id < 0 || id >= PART_COUNT) {
        Engine::Log::Errorf("PositionCameraForPartRender: Invalid partId {}", id);
        return;
    }
    Object* a = GetAttachment(part);
    // A part without a slot of its own is framed by the body's.
    if (!a) a = GetAttachment(MowerPartId::body);
    Object* view =
        m_structure ? m_structure->FindDescendant(std::string(MODEL_VIEW_POINT_PREFIX) + PART_NAMES[id]) : nullptr;
    Object& cam = camera.GetObject();
    if (view) {
        // A view point says where to stand; the camera aims at the part itself, or its slot before it is built.
        Engine::Bounds bounds;
        if (a)
            for (const Engine::Renderable* r : a->GetComponentsInChildren<Engine::Renderable>())
                bounds.Encapsulate(r->WorldBounds());
        Vec3 target = !bounds.IsEmpty() ? bounds.Center() : (a ? a->Position() : GetObject().Position());
        // A view point may name its own aim, where the part's middle is not what to show (one of a pair).
        if (const Object* aim = view->FindChild(RENDER_AIM_NAME)) {
            target = aim->Position();
            // Half the size brings the camera closer, as only one of the pair has to fill the
            // picture.
            bounds = Engine::Bounds::FromCenterSize(target, bounds.Size() * 0.5f);
        }
        // From the view point's side, at the distance that makes the part fill most of the picture.
        Vec3 away = view->Position() - target;
        const float authored = glm::length(away);
        // A view point lying on the target gives no direction and would divide by zero, so the
        // camera then looks along y.
        away = authored > 0.0001f ? away / authored : Vec3(0.f, -1.f, 0.f);
        const float radius = 0.5f * glm::length(bounds.Size());
        // The distance at which a sphere around the bounds just fits the view. For a radius of 1
        // and a field of view of, say, 60 degrees it is 1 / tan(30) = 1.73, times the margin.
        const float fit = radius / std::tan(0.5f * RENDER_FIELD_OF_VIEW * Engine::DEG_TO_RAD) * RENDER_FILL_MARGIN;
        // With nothing to measure, the view point's own distance is used; otherwise the minimum
        // keeps the camera off very small parts.
        cam.SetPosition(target + away * (bounds.IsEmpty() ? authored : std::max(fit, RENDER_MIN_DISTANCE)));
        cam.LookAt(target, {0.f, 0.f, -1.f});
    } else if (a) {
        Vec3 target = a->Position();
        Vec3 out = target - GetObject().Position();
        // A slot at the mower's own origin has no outward direction, so the camera goes above it;
        // up is negative z.
        Vec3 dir = glm::length(out) > 0.0001f ? glm::normalize(out) : Vec3(0.f, 0.f, -1.f);
        cam.SetPosition(target + dir * RENDER_CAMERA_DISTANCE);
        cam.LookAt(target, {0.f, 0.f, -1.f});
    }
    camera.SetFieldOfView(RENDER_FIELD_OF_VIEW);
}

// Null for an unknown side, while no steering is fitted, or when the steering has no such
// placement.
Object* Mower::GetSteeringOffset(SteeringSide side) const {
    int i = static_cast<int>(side);
    if (i < 0 || i > 1 || !m_steering) return nullptr;
    return m_steering->FindDescendant(STEERING_SIDE_PLACEMENT_IDS[i]);
}

} // namespace Game
