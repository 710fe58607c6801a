/*
 * Gives a test its own scratch folder, tied to the lifetime of a TempFolder object, and reads or
 * writes whole files as raw bytes.
 */
#pragma once
// Scratch folders and raw file access for the preferences tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pd-prefs-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temp folder from " << pattern;
        path = pattern;
    }
    ~TempFolder() {
        // Takes the error that remove_all would otherwise throw out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    std::filesystem::path path;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces earlier content; empty bytes still create the file, with length zero.
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
