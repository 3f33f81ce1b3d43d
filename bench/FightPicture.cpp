/// What a picture of the level 1 fight costs the processors in a 540 x 960 window, the software renderer's threads
/// included.
#include <benchmark/benchmark.h>

#include <ctime>

#include "combat/ship/Fighter.h"
#include "core/flow/GameManager.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "playtest/Playtest.h"

namespace q7 {
namespace {

/// Of all the process's threads, in seconds.
double ProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The time is the processor time of a mean picture, the frame before it included, over 300 pictures of the autopilot's
/// fight. The machine's other work changes it by a tenth from run to run: compare medians of alternating runs.
void FightPicture(benchmark::State& state) {
    constexpr int kPictures = 300;
    Playtest game(FakePlatform().Services(), 1);
    RenderDevice& device = game.OffscreenWindow({540, 960}).Device();
    game.OpenFirstScene();
    game.Run("menu\nloadout 2 2 2 30\nlevel 1\nautopilot on\nwait 5");
    GameManager::Instance()->GetFighter()->ActiveBlueShield(1e6f);
    for (int warm = 0; warm < 30; ++warm) {
        game.Step();
        device.DrawScene();
        device.Present();
    }
    for ([[maybe_unused]] auto run : state) {
        const double start = ProcessorTime();
        for (int picture = 0; picture < kPictures; ++picture) {
            game.Step();
            device.DrawScene();
            device.Present();
        }
        benchmark::DoNotOptimize(device.ReadPixels());
        state.SetIterationTime((ProcessorTime() - start) / kPictures);
    }
    state.counters["draw_calls"] = device.DrawCalls();
}

BENCHMARK(FightPicture)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace q7
