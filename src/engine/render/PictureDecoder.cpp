#include "engine/render/PictureDecoder.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/EngineLocal.h"
#include "engine/render/SpriteData.h"

namespace q7 {
namespace {

unsigned BigEndian(std::string_view bytes, size_t offset, size_t count) {
    unsigned value = 0;
    for (size_t i = offset; i < offset + count && i < bytes.size(); ++i) value = value << 8 | uint8_t(bytes[i]);
    return value;
}

struct Job {
    std::weak_ptr<DecodedPicture> picture;
    std::string bytes;
    size_t maxPixels = 0;
    Pixels pixels;
};

Pixels Unpack(std::string_view bytes, size_t maxPixels) {
    const PictureSize declared = DeclaredSize(bytes);
    if (size_t{declared.width} * declared.height > maxPixels) return {};
    Pixels pixels = Pixels::Decode(bytes);
    // In case the file holds more than its header said.
    if (size_t(pixels.width) * size_t(pixels.height) > maxPixels) return {};
    return pixels;
}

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
            Job job = std::move(m_Waiting.front());
            m_Waiting.pop_front();
            m_Working = true;
            lock.unlock();
            if (!job.picture.expired()) job.pixels = Unpack(job.bytes, job.maxPixels);
            job.bytes = {};
            lock.lock();
            m_Finished.push_back(std::move(job));
            m_Working = false;
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<Job> m_Waiting;
    std::deque<Job> m_Finished;
    bool m_Working = false;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace

PictureSize DeclaredSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    if (!bytes.starts_with("\xFF\xD8")) return {};
    for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const unsigned marker = BigEndian(bytes, at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xC2) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    return {};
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
