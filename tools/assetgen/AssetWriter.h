#pragma once
// Writes finished sprites and sounds below the output folder, creating subfolders as needed.
// Any failure throws std::runtime_error naming the file and the reason. Safe to use from
// several threads at once.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path root);

    void Sprite(const std::string& name, const Canvas& canvas);
    void Sound(const std::string& name, const std::vector<float>& samples);
    int FilesWritten() const { return written.load(); }

private:
    std::filesystem::path Folder(const std::string& name) const;

    std::filesystem::path root;
    std::atomic<int> written{0};
};
