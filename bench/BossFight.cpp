/// The campaign's boss fights on CRAZY, played by the autopilot behind a shield: what their frames and pictures cost.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "bosses/Boss.h"
#include "combat/ship/Fighter.h"
#include "core/flow/GameManager.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Scenes.h"
#include "playtest/Autopilot.h"
#include "playtest/Playtest.h"

namespace q7 {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kMaxFrames = 60 * 300;
constexpr Vec2 kWindowSize{540, 960};

void StartLevel(Playtest& game, int64_t level) {
    game.OpenFirstScene();
    game.Run(fmt::format("menu\nloadout 2 2 2 {}\nlevel {} CRAZY\nwait 1", level + 10, level));
    GameManager::Instance()->GetFighter()->ActiveBlueShield(1e6f);
}

/// Calls `frame` for each frame of the level, saying whether the boss is there. Steering is not part of it.
template <class Frame>
void PlayToTheEnd(Frame frame) {
    Autopilot autopilot;
    bool hasBoss = false;
    for (int count = 0; count < kMaxFrames && !GameManager::Instance()->IsWon; ++count) {
        autopilot.Steer();
        hasBoss = hasBoss || (count % 30 == 0 && Scenes::FindComponent<Boss>());
        frame(hasBoss);
    }
}

/// The time is that of a mean frame without drawing.
void BossFrame(benchmark::State& state) {
    Playtest game(FakePlatform().Services(), 1);
    StartLevel(game, state.range());
    std::vector<double> times;
    for ([[maybe_unused]] auto run : state) {
        double sum = 0;
        PlayToTheEnd([&](bool hasBoss) {
            const auto start = Stopwatch::now();
            game.GetEngine().Step();
            if (hasBoss) sum += times.emplace_back(Milliseconds(Stopwatch::now() - start).count());
        });
        if (times.empty()) return state.SkipWithError("the boss never came");
        state.SetIterationTime(sum / static_cast<double>(times.size()) / 1000);
    }
    std::sort(times.begin(), times.end());
    state.counters["p99.9_ms"] = times[times.size() * 999 / 1000];
    state.counters["frames"] = static_cast<double>(times.size());
}

/// The time is that of a mean picture, drawn and read back. Every tenth frame of the whole level is drawn.
void BossPicture(benchmark::State& state) {
    Playtest game(FakePlatform().Services(), 1);
    RenderDevice& device = game.OffscreenWindow(kWindowSize).Device();
    StartLevel(game, state.range());
    device.DrawScene();
    const int filesBefore = device.FilesRead();
    int drawCalls = 0;
    for ([[maybe_unused]] auto run : state) {
        double sum = 0;
        int pictures = 0;
        PlayToTheEnd([&](bool) {
            game.GetEngine().Step();
            if (Time::FrameCount() % 10 != 0) return;
            const auto start = Stopwatch::now();
            device.DrawScene();
            benchmark::DoNotOptimize(device.ReadPixels());
            sum += Milliseconds(Stopwatch::now() - start).count();
            ++pictures;
            drawCalls = std::max(drawCalls, device.DrawCalls());
        });
        state.SetIterationTime(sum / pictures / 1000);
    }
    state.counters["most_draw_calls"] = drawCalls;
    state.counters["art_files_read"] = device.FilesRead() - filesBefore;
}

/// Twenty minutes of the endless mode, which loads the most. Run it alone: the peak is the whole process's.
void EndlessMemory(benchmark::State& state) {
    Playtest game(FakePlatform().Services(), 1);
    RenderDevice& device = game.OffscreenWindow(kWindowSize).Device();
    game.OpenFirstScene();
    game.Run("menu\nloadout 5 4 3 60\nmode ENDLESS\nautopilot on");
    for ([[maybe_unused]] auto second : state) {
        game.Wait(1);
        device.DrawScene();
        benchmark::DoNotOptimize(device.ReadPixels());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
    state.counters["waves"] = GameManager::Instance()->GetTotalPassedWave();
}

BENCHMARK(EndlessMemory)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(BossFrame)->DenseRange(5, 50, 5)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BossPicture)->DenseRange(5, 50, 5)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace q7
