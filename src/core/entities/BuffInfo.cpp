/*
 * Numbers buffs and runs their time down. The permanent Init without a time leaves 0 seconds, so
 * IsOverTime is true at once: check IsPernamentBuff before it.
 */
#include "core/entities/BuffInfo.h"

#include "engine/base/EngineLocal.h"
#include "engine/base/Time.h"

namespace q7 {
namespace {

struct BuffCounter {
    int m_NextID = 0;
};

}  // namespace

void BuffInfo::Init(BuffTypeID type, float value, float time, bool permanent, bool linked) {
    m_ID = EngineLocal<BuffCounter>().m_NextID++;
    m_BuffTypeID = type;
    m_Value = value;
    m_AffectedTime = time;
    IsPernamentBuff = permanent;
    isLinkedBuff = linked;
}

void BuffInfo::Update() {
    if (m_AffectedTime > 0) m_AffectedTime -= Time::Delta();
}

}  // namespace q7
