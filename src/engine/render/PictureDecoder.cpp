#include "engine/render/PictureDecoder.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#include "engine/base/EngineLocal.h"
#include "engine/render/SpriteData.h"

namespace q7 {
namespace {

struct Job {
    std::weak_ptr<DecodedPicture> picture;
    std::string bytes;
    size_t maxPixels = 0;
    Pixels pixels;
};

/// Takes jobs in order on a thread that it starts on first use. When the engine ends, the thread is not waited for:
/// it ends by itself after the picture that it may be unpacking, and what it touches until then it holds a share of.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        {
            const std::scoped_lock lock(m_State->mutex);
            m_State->isStopping = true;
        }
        m_State->wake.notify_one();
        if (m_Thread.joinable()) m_Thread.detach();
    }

    void Add(Job job) {
        {
            const std::scoped_lock lock(m_State->mutex);
            m_State->waiting.push_back(std::move(job));
        }
        if (!m_Thread.joinable()) m_Thread = std::thread(Run, m_State);
        m_State->wake.notify_one();
    }

    bool IsIdle() {
        const std::scoped_lock lock(m_State->mutex);
        return m_State->waiting.empty() && !m_State->isWorking && m_State->finished.empty();
    }

    std::optional<Job> TakeFinished() {
        const std::scoped_lock lock(m_State->mutex);
        if (m_State->finished.empty()) return std::nullopt;
        Job job = std::move(m_State->finished.front());
        m_State->finished.pop_front();
        return job;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::list<Job> waiting;
        std::list<Job> finished;
        bool isWorking = false;
        bool isStopping = false;
    };

    static void Run(const std::shared_ptr<State>& state) {
        Work(*state);
        // A picture that fails to unpack leaves its error text in this thread's own storage, which is freed only here.
        SDL_TLSCleanup();
    }

    static void Work(State& state) {
        std::unique_lock lock(state.mutex);
        while (true) {
            state.wake.wait(lock, [&] { return state.isStopping || !state.waiting.empty(); });
            if (state.isStopping) return;
            // The job moves between the lists without a new allocation, which could fail as well as the picture's.
            std::list<Job> working;
            working.splice(working.end(), state.waiting, state.waiting.begin());
            state.isWorking = true;
            lock.unlock();
            Job& job = working.front();
            try {
                if (!job.picture.expired()) job.pixels = PictureFile(job.bytes).Unpack(job.maxPixels);
            } catch (const std::bad_alloc&) {
                // Too large for the memory left: that picture is dropped, and the next may fit.
            }
            job.bytes = {};
            lock.lock();
            state.finished.splice(state.finished.end(), working);
            state.isWorking = false;
        }
    }

    std::shared_ptr<State> m_State = std::make_shared<State>();
    std::thread m_Thread;
};

}  // namespace

PictureSize DeclaredSize(std::string_view bytes) {
    return PictureFile(bytes).Size();
}

std::shared_ptr<const DecodedPicture> PictureDecoder::Decode(std::string bytes, size_t maxPixels) {
    auto picture = std::make_shared<DecodedPicture>();
    EngineLocal<Worker>().Add({.picture = picture, .bytes = std::move(bytes), .maxPixels = maxPixels});
    return picture;
}

bool PictureDecoder::IsIdle() {
    return EngineLocal<Worker>().IsIdle();
}

void PictureDecoder::Poll() {
    while (std::optional<Job> job = EngineLocal<Worker>().TakeFinished()) {
        const std::shared_ptr<DecodedPicture> picture = job->picture.lock();
        if (!picture) continue;
        Pixels& pixels = job->pixels;
        picture->sprite = Sprite::FromPixels(pixels.width, pixels.height, std::move(pixels.rgba));
        picture->isDone = true;
        // Its texture is made when it is first drawn, so one a frame keeps that short too.
        if (picture->sprite) return;
    }
}

}  // namespace q7
