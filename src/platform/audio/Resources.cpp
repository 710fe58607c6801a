/*
 * Finds wave files below the root folder and hands out shared clips, using two caches.
 * LoadAllClips answers from the folder cache while the folder's modification time is unchanged;
 * otherwise it lists and sorts the files and passes each to LoadClipFile, which reads a header
 * only for a path it holds no clip for. Neither cache has a lock, so calls must not overlap
 * between threads.
 */
#include "platform/audio/Resources.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/Debug.h"
#include "platform/audio/WavReader.h"

namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = "resources";
    return root;
}

std::map<std::filesystem::path, AudioClipPtr>& ClipCache() {
    static std::map<std::filesystem::path, AudioClipPtr> cache;
    return cache;
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) { RootPath() = root; }

const std::filesystem::path& Resources::Root() { return RootPath(); }

AudioClipPtr Resources::LoadClipFile(const std::filesystem::path& file) {
    if (auto it = ClipCache().find(file); it != ClipCache().end()) return it->second;
    // Only the header now: the samples are decoded when the clip is first played.
    WavHeader header;
    if (std::string error; !WavReader::ReadHeader(file, header, error)) {
        Debug::LogError("sound: cannot read " + file.string() + ": " + error);
        // Failures are not cached here, so another call for this path tries the file again.
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(file.stem().string(), file, header.frames, header.frequency);
    ClipCache()[file] = clip;
    return clip;
}

namespace {
bool IsWaveFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower-casing lets "A.WAV" match too; the unsigned char parameter matters because tolower is
    // undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".wav";
}

struct FolderListing {
    std::filesystem::file_time_type modified;
    std::vector<AudioClipPtr> clips;
};

// Every scene load asks for the whole folder again; a folder that has not changed since it was
// last read is answered from memory.
std::map<std::filesystem::path, FolderListing>& FolderCache() {
    static std::map<std::filesystem::path, FolderListing> cache;
    return cache;
}
}  // namespace

std::vector<AudioClipPtr> Resources::LoadAllClips(const std::string& folder) {
    // The root is part of the cache key, so the same folder name under another root gets its own
    // entry.
    const std::filesystem::path dir = RootPath() / folder;
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(dir, error);
    // A missing folder gives an empty list without an error line, and nothing is cached.
    if (error) return {};
    if (auto it = FolderCache().find(dir); it != FolderCache().end() && it->second.modified == modified) {
        return it->second.clips;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.is_regular_file() && IsWaveFile(entry.path())) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    std::vector<AudioClipPtr> clips;
    for (const auto& file : files) {
        if (AudioClipPtr clip = LoadClipFile(file)) clips.push_back(clip);
    }
    FolderCache()[dir] = {modified, clips};
    return clips;
}
