#include "engine/render/PictureDecoder.h"

#include <SDL_thread.h>
#include <png.h>

#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

// After <cstdio>: the JPEG library's header uses FILE and size_t without declaring them.
#include <jpeglib.h>

#include "engine/base/EngineLocal.h"
#include "engine/render/SpriteData.h"

namespace q7 {
namespace {

/// The PNG library's reading of the file up to its first image data. Zero if it finds fault with any of it.
PictureSize PngSize(std::string_view bytes) {
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PictureSize size;
    // Nothing with a destructor may live between here and the reading: a fault jumps back over it.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &bytes, [](png_structp reading, png_bytep out, size_t count) {
            auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(reading));
            if (rest.size() < count) png_error(reading, "The file ends early");
            std::memcpy(out, rest.data(), count);
            rest.remove_prefix(count);
        });
        png_read_info(png, info);
        size = {png_get_image_width(png, info), png_get_image_height(png, info), PictureKind::Png};
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return size;
}

struct JpegErrors {
    jpeg_error_mgr table;
    std::jmp_buf fault;
};

/// The JPEG library's reading of the file up to its first scan, which is the frame that it would unpack: it skips fill
/// bytes and what a comment holds. Zero if it finds fault with any of it.
PictureSize JpegSize(std::string_view bytes) {
    jpeg_decompress_struct reader{};
    JpegErrors errors{};
    reader.err = jpeg_std_error(&errors.table);
    // The library's own handler ends the program.
    errors.table.error_exit = [](j_common_ptr failed) {
        std::longjmp(reinterpret_cast<JpegErrors*>(failed->err)->fault, 1);
    };
    errors.table.output_message = [](j_common_ptr) {};
    PictureSize size;
    if (setjmp(errors.fault) == 0) {
        jpeg_create_decompress(&reader);
        jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        if (jpeg_read_header(&reader, TRUE) == JPEG_HEADER_OK)
            size = {reader.image_width, reader.image_height, PictureKind::Jpeg};
    }
    jpeg_destroy_decompress(&reader);
    return size;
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
            // The job moves between the lists without a new allocation, which could fail as well as the picture's.
            std::list<Job> working;
            working.splice(working.end(), m_Waiting, m_Waiting.begin());
            m_Working = true;
            lock.unlock();
            Job& job = working.front();
            try {
                if (!job.picture.expired()) job.pixels = Unpack(job.bytes, job.maxPixels);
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
    if (bytes.starts_with("\x89PNG")) return PngSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return JpegSize(bytes);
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
