#include "platform/audio/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "platform/Debug.h"

namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = "resources";
    return root;
}

std::map<std::filesystem::path, AudioClipPtr>& ClipCache() {
    static std::map<std::filesystem::path, AudioClipPtr> cache;
    return cache;
}

constexpr int kMixRate = 44100;

// Converts whatever the file holds to mono float at the mixing rate.
std::vector<float> ToMonoFloat(const SDL_AudioSpec& spec, Uint8* buffer, Uint32 length, bool& ok) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, kMixRate) < 0) {
        ok = false;
        return {};
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::copy(buffer, buffer + length, work.begin());
    cvt.len = static_cast<int>(length);
    cvt.buf = work.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        ok = false;
        return {};
    }
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    std::vector<float> samples(static_cast<std::size_t>(bytes) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    ok = true;
    return samples;
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) { RootPath() = root; }

const std::filesystem::path& Resources::Root() { return RootPath(); }

AudioClipPtr Resources::LoadClipFile(const std::filesystem::path& file) {
    if (auto it = ClipCache().find(file); it != ClipCache().end()) return it->second;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
        Debug::LogError("sound: cannot read " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    bool ok = false;
    std::vector<float> samples = ToMonoFloat(spec, buffer, length, ok);
    SDL_FreeWAV(buffer);
    if (!ok) {
        Debug::LogError("sound: cannot convert " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(file.stem().string(), std::move(samples), kMixRate);
    ClipCache()[file] = clip;
    return clip;
}

namespace {
bool IsWaveFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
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
    const std::filesystem::path dir = RootPath() / folder;
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(dir, error);
    if (error) return {};
    if (auto it = FolderCache().find(dir); it != FolderCache().end() && it->second.modified == modified) {
        return it->second.clips;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.is_regular_file() && IsWaveFile(entry.path())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<AudioClipPtr> clips;
    for (const auto& file : files) {
        if (AudioClipPtr clip = LoadClipFile(file)) clips.push_back(clip);
    }
    FolderCache()[dir] = {modified, clips};
    return clips;
}
