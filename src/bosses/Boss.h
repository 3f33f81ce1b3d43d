#pragma once

#include <optional>
#include <span>
#include <vector>

#include "enemies/Enemy.h"

namespace q7 {

/// The base of all bosses: the set-up, the death sequence, and the steps that their fights are made of.
/// A boss object serves one fight. It is destroyed afterwards, so every spawn starts from the template.
class Boss : public Enemy {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Init() override;
    /// A part without a record is reported. It never fires, but can still be destroyed.
    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    /// Also takes the weapon parts that are still targets out of the fight, without drops.
    void Reset() override;

    void OnStartDead() override;
    void OnDying() override;
    void OnDrop() override;
    virtual void FlashAll();

    /// The lights and exhausts, which go out when the death sequence starts.
    Ref<SceneObject> m_BossBody;
    /// Its children mark where the dying hull explodes.
    Ref<SceneObject> m_ExplosionPositionParent;
    bool _IsDie = false;

protected:
    using PartList = std::vector<Ref<MainPart>>;

    /// Where the level's win trigger goes, above the centre of the view.
    virtual float WinTriggerHeight() const { return -1; }

    static void SendMoveOutOrder();
    /// One frame of the flight to a height above the centre of the view. True on arrival.
    bool FlyTo(float height);
    /// Picks one of the paths at random for the path state.
    void ChoosePath(const std::vector<Ref<Path>>& paths);
    void SetHullHittable(bool hittable);
    void ShowBody(bool show);

    /// Weapon parts by their place in the template's list. Missing ones are reported and left out.
    PartList Parts(size_t first, size_t count) const;
    template <class T>
    Ref<T> Part(size_t index) const {
        const PartList found = Parts(index, 1);
        return found.empty() ? nullptr : found.front().template As<T>();
    }
    /// A missing part counts as destroyed.
    static bool IsAlive(const Ref<MainPart>& part);
    static bool AllDestroyed(std::span<const Ref<MainPart>> parts);
    /// Lets a part be shot, with `percent` of the boss's maximum HP.
    void MakeTarget(const Ref<MainPart>& part, int percent, std::optional<CharacterSize> bar = CharacterSize::MEDIUM);
    /// Draws a destroyed part under the ships.
    static void SinkWreck(MainPart& part);

    /// For bosses that are beaten through their parts. The hull keeps its HP.
    void StartDying();
    /// Ends the boss's time on the field.
    void Leave();

private:
    Routine OnExploding();

    float m_DyingTime = 2;
    std::vector<Ref<SceneObject>> m_ExplosionPositions;
};

}  // namespace q7
