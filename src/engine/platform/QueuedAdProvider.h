/// A base for ad providers that know their answers at once. It holds them back until the next poll.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/platform/Platform.h"

namespace q7 {

class QueuedAdProvider : public AdProvider {
public:
    bool IsLoaded(AdKind kind) const override { return m_Loaded.contains(kind); }
    std::string LoadError() const override { return "No fill"; }

    void Poll() override {
        for (const auto& [kind, event] : std::exchange(m_Queue, {})) {
            if (event == AdEvent::Loaded) m_Loaded.insert(kind);
            events(kind, event);
        }
    }

    void Post(AdKind kind, AdEvent event) { m_Queue.emplace_back(kind, event); }

protected:
    void AnswerLoad(AdKind kind, bool filled) { Post(kind, filled ? AdEvent::Loaded : AdEvent::FailedToLoad); }
    /// Uses up a loaded full-screen ad. False if there is none.
    bool Open(AdKind kind) {
        if (m_Loaded.erase(kind) == 0) return false;
        Post(kind, AdEvent::Opened);
        return true;
    }

private:
    std::set<AdKind> m_Loaded;
    std::vector<std::pair<AdKind, AdEvent>> m_Queue;
};

}  // namespace q7
