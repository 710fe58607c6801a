/*
 * Saves canvases as PNG and sample lists as WAV in two subfolders of one root, which the
 * constructor creates up front so that the save calls can rely on them.
 */
#include "AssetWriter.h"

#include <stdexcept>
#include <system_error>

#include "PngFile.h"
#include "WavFile.h"

namespace {
void MakeFolder(const std::filesystem::path& dir) {
    // With an error code the call reports failure without throwing, so the message can be built
    // here.
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) throw std::runtime_error("cannot create folder " + dir.string() + ": " + error.message());
}
}  // namespace

AssetWriter::AssetWriter(std::filesystem::path root) : root(std::move(root)) {
    MakeFolder(Folder("Sprites"));
    MakeFolder(Folder("Sounds"));
}

std::filesystem::path AssetWriter::Folder(const std::string& name) const {
    return root / name;
}

void AssetWriter::Sprite(const std::string& name, const Canvas& canvas) {
    SavePng(canvas, Folder("Sprites") / (name + ".png"));
    // Reached only when the save did not throw.
    ++written;
}

void AssetWriter::Sound(const std::string& name, const std::vector<float>& samples) {
    SaveWav(samples, Folder("Sounds") / (name + ".wav"));
    ++written;
}
