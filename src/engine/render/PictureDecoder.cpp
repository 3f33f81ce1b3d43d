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

/// Takes jobs in order on a thread that it starts on first use, and joins when the engine ends.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_one();
        if (m_Thread.joinable()) m_Thread.join();
    }

    void Add(Job job) {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Waiting.push_back(std::move(job));
        }
        if (!m_Thread.joinable()) m_Thread = std::thread(&Worker::Run, this);
        m_Wake.notify_one();
    }

    bool IsIdle() {
        const std::scoped_lock lock(m_Mutex);
        return m_Waiting.empty() && !m_Working && m_Finished.empty();
    }

    std::optional<Job> TakeFinished() {
        const std::scoped_lock lock(m_Mutex);
        if (m_Finished.empty()) return std::nullopt;
        Job job = std::move(m_Finished.front());
        m_Finished.pop_front();
        return job;
    }

private:
    void Run() {
        Work();
        // A picture that fails to unpack leaves its error text in this thread's own storage, which is freed only here.
        SDL_TLSCleanup();
    }

    void Work() {
        std::unique_lock lock(m_Mutex);
        while (true) {
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Waiting.empty(); });
            if (m_Stopping) return;
            // The job moves between the lists without a new allocation, which could fail as well as the picture's.
            std::list<Job> working;
            working.splice(working.end(), m_Waiting, m_Waiting.begin());
            m_Working = true;
            lock.unlock();
            Job& job = working.front();
            try {
                if (!job.picture.expired()) job.pixels = PictureFile(job.bytes).Unpack(job.maxPixels);
            } catch (const std::bad_alloc&) {
                // Too large for the memory left: that picture is dropped, and the next may fit.
            }
            job.bytes = {};
            lock.lock();
            m_Finished.splice(m_Finished.end(), working);
            m_Working = false;
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::list<Job> m_Waiting;
    std::list<Job> m_Finished;
    bool m_Working = false;
    bool m_Stopping = false;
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
