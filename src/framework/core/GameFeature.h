#pragma once
/// A feature module: one per slot (a class deriving GameFeature directly), chosen by priority among the
/// classes the app registers, then driven by the feature manager. Every module's LoadSettings and PreInit
/// run before any module's Init, so Init may rely on every other slot being filled.
///
/// A slot base names itself, and its implementations inherit the name:
///
///     class AdProviderFeature : public GameFeature {
///     public:
///         using FeatureSlot = AdProviderFeature;
///         ...

#include <string>

namespace Tarn {

class FeatureManager;

class GameFeature {
public:
    enum class RegistrationPriority { Debug = -1, Normal = 0, Override = 1 };

    explicit GameFeature(FeatureManager& featureManager) : m_featureManager(featureManager) {}
    virtual ~GameFeature() = default;
    GameFeature(const GameFeature&) = delete;
    GameFeature& operator=(const GameFeature&) = delete;

    virtual RegistrationPriority Priority() const { return RegistrationPriority::Normal; }
    /// Each frame after the load.
    virtual void Update() {}
    /// At each load progress report.
    virtual void UpdateLoading() {}
    /// Loads the module's settings (and creates and loads its record); false refuses activation.
    virtual bool LoadSettings() = 0;
    /// Right after registration.
    virtual void PreInit() {}
    /// After every module is registered.
    virtual void Init() = 0;

    int CheckPriority(const GameFeature& other) const {
        return static_cast<int>(Priority()) - static_cast<int>(other.Priority());
    }

    FeatureManager& Features() const { return m_featureManager; }

private:
    FeatureManager& m_featureManager;
};

} // namespace Tarn
