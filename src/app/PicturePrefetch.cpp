#include "app/PicturePrefetch.h"

#include <algorithm>
#include <system_error>

namespace {
unsigned Workers() {
#ifdef __EMSCRIPTEN__
    return 0;  // the page runs on one thread: pictures are decoded when taken
#else
    // Enough to decode a screen's pictures in the time the window takes to open, without crowding
    // the processors the program itself and the window system need meanwhile.
    constexpr unsigned kMostWorkers = 4;
    return std::min(kMostWorkers, std::max(1u, std::thread::hardware_concurrency()));
#endif
}
}  // namespace

PicturePrefetch::PicturePrefetch(const std::vector<std::string>& names, const std::filesystem::path& folder) {
    for (const std::string& name : names) {
        if (name.empty() || byName.count(name)) continue;
        byName.emplace(name, jobs.size());
        jobs.push_back({folder / (name + ".png"), {}, false, false, false});
    }
    const std::size_t count = std::min<std::size_t>(Workers(), jobs.size());
    try {
        for (std::size_t i = 0; i < count; ++i) workers.emplace_back(&PicturePrefetch::Work, this);
    } catch (const std::system_error&) {
        // Fewer workers, or none: whatever is left is decoded by whoever takes it.
    }
}

PicturePrefetch::~PicturePrefetch() {
    {
        const std::lock_guard<std::mutex> hold(lock);
        stopping = true;
    }
    for (std::thread& worker : workers) worker.join();
}

PicturePrefetch::Decoded PicturePrefetch::Decode(const std::filesystem::path& file) {
    Decoded result;
    if (PngCodec::Read(file.string(), result.pixels, result.error)) {
        result.opaque = PngCodec::Opaque(result.pixels);
    } else if (result.error.empty()) {
        result.error = "unreadable";
    }
    return result;
}

void PicturePrefetch::Work() {
    for (;;) {
        std::size_t index = 0;
        {
            const std::lock_guard<std::mutex> hold(lock);
            while (next < jobs.size() && jobs[next].started) ++next;
            if (stopping || next >= jobs.size()) return;
            index = next++;
            jobs[index].started = true;
        }
        // The job is this worker's alone until it is marked done.
        Decoded result = Decode(jobs[index].file);
        {
            const std::lock_guard<std::mutex> hold(lock);
            jobs[index].result = std::move(result);
            jobs[index].done = true;
        }
        finished.notify_all();
    }
}

std::optional<PicturePrefetch::Decoded> PicturePrefetch::Take(const std::string& name) {
    const auto found = byName.find(name);
    if (found == byName.end()) return std::nullopt;
    Job& job = jobs[found->second];
    std::unique_lock<std::mutex> hold(lock);
    if (job.taken) return std::nullopt;
    job.taken = true;
    if (!job.started) {
        // Still waiting for a worker: the picture is wanted now, so it is decoded here.
        job.started = true;
        hold.unlock();
        return Decode(job.file);
    }
    finished.wait(hold, [&] { return job.done; });
    return std::move(job.result);
}
