#pragma once
// Pictures decoded ahead, on worker threads, while the window is still being opened: the first
// frame then only hands finished pixels to the renderer. Decoding needs no SDL, so it can start
// before the video subsystem does. Taking a picture that is being decoded waits for it; one no
// worker has started yet is decoded by the one taking it.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "app/PngCodec.h"

class PicturePrefetch {
public:
    struct Decoded {
        PngPixels pixels;
        std::string error;  // empty when `pixels` holds the picture
        bool opaque = false;
    };

    // `names`: sprite names, decoded in this order from <folder>/<name>.png; repeats count once.
    PicturePrefetch(const std::vector<std::string>& names, const std::filesystem::path& folder);
    // Pictures not started yet are dropped; those being decoded are finished first.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The picture, once decoded; nothing for a name never asked for or already taken.
    std::optional<Decoded> Take(const std::string& name);

private:
    struct Job {
        std::filesystem::path file;
        Decoded result;
        bool started = false;
        bool done = false;
        bool taken = false;
    };
    static Decoded Decode(const std::filesystem::path& file);
    void Work();

    std::vector<Job> jobs;
    std::unordered_map<std::string, std::size_t> byName;
    std::mutex lock;
    std::condition_variable finished;
    std::size_t next = 0;  // no job before it is waiting for a worker
    bool stopping = false;
    std::vector<std::thread> workers;
};
