#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace q7 {

class Spawner;

/// The root of a level, whose children are its spawners. It prepares them for the difficulty, counts the level's
/// enemies and knows which spawners have yet to finish. In the endless modes it starts empty and holds the waves.
class MapGroup : public Component {
public:
    void OnCreate() override;

    bool IsHasAnySpawner() const;
    void RemoveSpawner(const Spawner& spawner);
    bool IsHasEnemy(int id) const { return m_TotalEnemyDic.contains(id); }
    int GetTotalEnemy() const { return m_TotalEnemy; }
    /// The number of enemies, and the name of their template, by record id.
    const std::map<int, int>& GetEnemyBoard() const { return m_TotalEnemyDic; }
    const std::map<int, std::string>& GetEnemyNames() const { return m_EnemyNames; }

    /// The target of the destroy-all mission.
    int m_TotalEnemy = 0;
    bool IsHasBoss = false;

private:
    void Enlist(Spawner& spawner);
    void MarkLastEnemySpawner();
    void CountintEnemy();

    std::map<int, int> m_TotalEnemyDic;
    std::map<int, std::string> m_EnemyNames;
    std::vector<Ref<Spawner>> m_Spawners;
};

}  // namespace q7
