/// One run of the engine: its services, its world and its frame. Only one exists at a time.
#pragma once

#include <functional>

#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"

namespace q7 {

class ComponentRegistry;

struct EngineOptions {
    std::string assetFolder;
    std::string bakedFolder;
    PlatformServices services;
    uint64_t seed = 0;
    /// Texts that stand in for files under assets/, by path: "Data/Main.json".
    StringMap<std::string> overrides;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    /// Delivers OnAppQuit, destroys every object and writes the settings.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static EngineOptions& Options();
    /// It holds the engine's own components to begin with.
    static ComponentRegistry& Components();

    /// At once, unlike Scenes::LoadAsync.
    void OpenScene(const std::string& name);
    /// One frame. `draw` is called at the point where the frame is ready to be shown.
    void Step(const std::function<void()>& draw = {});
    void SetPaused(bool paused);

private:
    /// Scaled time for which no contact pass has run yet.
    float m_ContactTime = 0;
};

}  // namespace q7
