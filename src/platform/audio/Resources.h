#pragma once
// The game's resource folders (sprites, sounds) under one root; the frontend and the sound
// library load from here.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // Every clip of the folder, in name order; a file that cannot be read is one error line and
    // is left out. Loaded clips are kept, so loading a folder again reads nothing anew.
    static std::vector<AudioClipPtr> LoadAllClips(const std::string& folder);
    static AudioClipPtr LoadClipFile(const std::filesystem::path& file);
};
