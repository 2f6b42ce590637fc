#pragma once
/// The little character driving the mower. Six characters share one rig: three on the male body and three on the
/// female one, each with its own face, hair and colours. The rider sways on the seat with the mower's bumps and
/// leans into turns, holds the steering wheel with both hands (each arm solved to reach its grip), turns its head
/// to glance around and at things of interest, blinks, and wears the equipped hat, which decides which hair stays
/// visible. Glances and blinks draw from the shared generator (cosmetic).

#include "engine/base/Math.h"
#include "engine/records/Record.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace Game {

class Mower;

class Rider : public Engine::Component {
public:
    enum class RiderCharacter { MARV = 0, MAISIE = 1, MIKE = 2, MAYA = 3, MANNY = 4, MARIA = 5, TOTAL = 6, NONE = 7 };
    /// The character's name as the enumeration spells it ("MARV"); a number out of range reads as the first.
    static const char* CharacterName(int character) {
        constexpr const char* NAMES[] = {"MARV", "MAISIE", "MIKE", "MAYA", "MANNY", "MARIA"};
        return character >= 0 && character < static_cast<int>(RiderCharacter::TOTAL) ? NAMES[character] : NAMES[0];
    }

    /// One character's face: its root object (whose children are the head, ears, beard and hair parts) and the
    /// eyelids shown while the eyes are closed.
    struct Face : Engine::Record {
        /// Flags of the parts a hat leaves visible; each is also the name (in lower case) of a face child.
        enum FaceParts : int {
            Head = 1,
            Beard = 2,
            Ears = 4,
            HairTop = 8,
            HairMain = 16,
            HairSides = 32,
            HairFringe = 64,
            HairBack = 128,
            HairScruff = 256,
            HairFront = 96,
            All = 23,
        };

        RiderCharacter m_characterVariant = RiderCharacter::MARV;
        Engine::Ref<Engine::Object> m_parent;
        std::vector<Engine::Ref<Engine::Object>> m_eyeLids;

        void Fields(Engine::FieldVisitor& v) override;
        RiderCharacter CharacterVariant() const { return m_characterVariant; }
        void Init();
        void Disable();
        /// Every face child named by a flag set is shown exactly when all of that flag's bits are in `parts`.
        void SetActiveParts(int parts);
        /// The eyelids, found under the face's root when none are authored.
        const std::vector<Engine::Ref<Engine::Object>>& EyeLids();
    };

    static constexpr float BLINK_TIME = 0.1f;
    static constexpr float HEAD_TURN_SPEED = 180.f;
    static constexpr float LOOK_MIN_SECONDS = 0.5f;
    static constexpr float LOOK_MAX_SECONDS = 4.f;
    static constexpr float LOOK_TRIGGER_CHANCE = 0.01f;
    static constexpr float LOOK_AWAY_MOWING = 0.9f;
    static constexpr float LOOK_AWAY_IDLE = 0.3f;
    static constexpr float LOOK_TILT = 20.f;
    static constexpr float LOOK_LIMIT = 90.f;
    static constexpr float LOOK_FOLLOW = 0.7f;
    static constexpr float GLANCE_RANGE = 6.f;
    static constexpr float GLANCE_HEIGHT = 1.f;
    static constexpr float BLINK_WITH_GLANCE = 0.5f;
    static constexpr float BLINK_CHANCE = 0.005f;
    static constexpr float EYE_PITCH_LIMIT = 10.f;
    static constexpr float EYE_YAW_LIMIT = 18.f;
    static constexpr float HAT_NOD_IMPULSE = 0.5f;

    Rider();
    ~Rider() override;

    void Fields(Engine::FieldVisitor& v) override;

    /// Body, face and colours of a character: the base body is MARV's for MARV, MIKE and MANNY, else MAISIE's.
    void SetupEthnicity(RiderCharacter character);
    void AttachToMower(Mower& mower);
    void AttachArms(Mower& mower);
    void UnlinkHands();
    /// Puts on a hat from its template (a nod of the head when animated).
    void AttachHat(const std::string& hatTemplate, bool animate);
    Engine::Object* GetHatAttachPoint() const { return m_hatAttach.Get(); }
    void SetPosition(float x, float y, float z);
    void Blink(bool closeEyes);
    /// Looks at the target when forced or when looking at nothing.
    void SetLookAtTarget(Engine::Object* target, bool forceLook);
    void SetMowing(bool mowing) { m_isMowing = mowing; }
    bool IsMowing() const { return m_isMowing; }

    RiderCharacter CharacterBase() const { return m_characterBase; }
    RiderCharacter CharacterVariant() const { return m_characterVariant; }
    Face* ActiveFace();
    Engine::Object* LookTarget() { return LiveLookTarget(); }
    bool EyesClosed() const { return m_blinking; }
    /// The head's turn away from straight ahead, in degrees (yaw, pitch).
    Engine::Vec2 HeadTurn() const { return {m_headYaw, m_headPitch}; }
    /// The world point each hand reaches for.
    Engine::Vec3 HandTarget(int side) const;
    /// Where each hand is now, after the arms are solved.
    Engine::Vec3 HandPosition(int side) const;

    /// The resource path of a character's colours ("Rider/marv" and so on).
    static std::string MaterialPath(RiderCharacter character);
    static const char* CharacterName(RiderCharacter character);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct Arm {
        Engine::Ref<Engine::Object> upper;
        Engine::Ref<Engine::Object> lower;
        Engine::Ref<Engine::Object> hand;
        Engine::Quat upperRest{1.f, 0.f, 0.f, 0.f};
        Engine::Quat lowerRest{1.f, 0.f, 0.f, 0.f};
    };

    void FindArms();
    void SolveArm(Arm& arm, Engine::Object* target, float outward);
    void UpdateLook(float dt);
    void UpdateBlink(float dt);
    void UpdateSway(float dt);
    void StopLooking();
    Engine::Object* LiveLookTarget();

    Engine::Ref<Engine::Object> m_hatAttach;
    Engine::Ref<Engine::Object> m_head;
    Engine::Ref<Engine::Object> m_leftHandTarget;
    Engine::Ref<Engine::Object> m_rightHandTarget;
    Engine::Ref<Engine::Object> m_leftHandDefaultPos;
    Engine::Ref<Engine::Object> m_rightHandDefaultPos;
    Engine::Ref<Engine::Object> m_randomLookBase;
    std::vector<Face> m_faceVariants;

    RiderCharacter m_characterBase = RiderCharacter::MARV;
    RiderCharacter m_characterVariant = RiderCharacter::MARV;
    int m_face = -1;
    Engine::Ref<Mower> m_mower;
    Engine::Ref<Engine::Object> m_lookTarget;
    Engine::Ref<Engine::Object> m_randomLookTarget;
    std::vector<Engine::Ref<Engine::Object>> m_eyes;
    Arm m_arms[2];
    float m_blinkTimer = 0.f;
    bool m_blinking = false;
    float m_lookTimer = 0.f;
    bool m_isMowing = false;
    float m_headYaw = 0.f;
    float m_headPitch = 0.f;
    Engine::Quat m_headRest{1.f, 0.f, 0.f, 0.f};
    // The nod of a new hat and the lean into turns: small springs on the head and on the whole rider.
    Engine::Vec2 m_nod{0.f};
    Engine::Vec2 m_nodVelocity{0.f};
    Engine::Vec2 m_lean{0.f};
    Engine::Vec2 m_leanVelocity{0.f};
    Engine::Vec2 m_lastMowerVelocity{0.f};
    Engine::Vec2 m_lastMowerPos{0.f};
    bool m_hasMowerPos = false;
};

} // namespace Game
