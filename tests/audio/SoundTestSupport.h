#pragma once
// A scene with one sound player host and a private "Sounds" folder of three short silent clips, written
// afresh for every test because the engine caches clips by file path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Resources.h"

namespace sound_test {

constexpr int kRate = 44100;  // the mixing rate: no resampling, so lengths stay exact

inline void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// PCM16 mono.
inline void WriteWav(const std::filesystem::path& file, float seconds) {
    const auto samples = static_cast<std::uint32_t>(seconds * kRate);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    WriteLittleEndian(out, 16, 4);
    WriteLittleEndian(out, 1, 2);  // PCM
    WriteLittleEndian(out, 1, 2);  // mono
    WriteLittleEndian(out, kRate, 4);
    WriteLittleEndian(out, kRate * 2, 4);
    WriteLittleEndian(out, 2, 2);
    WriteLittleEndian(out, 16, 2);
    out.write("data", 4);
    WriteLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) WriteLittleEndian(out, 0, 2);
}

inline std::filesystem::path UniqueFolder() {
    static int counter = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return std::filesystem::temp_directory_path() /
           ("pd-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + name);
}

class SoundScene : public ::testing::Test {
protected:
    SoundScene() : root(UniqueFolder()), previousRoot(Resources::Root()) {
        std::filesystem::create_directories(root / "Sounds");
        // Lengths exact in binary, so that 0.25 s steps land on them.
        WriteClip("beep", 0.25f);
        WriteClip("drum", 0.5f);
        WriteClip("hum", 1.0f);
        Resources::SetRoot(root);
    }
    ~SoundScene() override {
        Resources::SetRoot(previousRoot);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void WriteClip(const std::string& name, float seconds) {
        WriteWav(root / "Sounds" / (name + ".wav"), seconds);
    }
    void StepSeconds(float seconds, float dt = 0.25f) {
        for (float done = 0.0f; done < seconds; done += dt) world.Step(dt);
    }

    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (const GameObject* child : host.children()) {
            if (child->IsAlive()) names.push_back(child->name);
        }
        return names;
    }
    // Null when there is no such child: callers ASSERT on it.
    AudioSource* ChildSource(const std::string& name) const {
        GameObject* child = host.FindChild(name);
        return child ? child->GetComponent<AudioSource>() : nullptr;
    }

    std::filesystem::path root;
    std::filesystem::path previousRoot;
    World world;
    LogCapture log;
    GameObject& host = world.CreateGameObject("Sound");
    AudioSource& oneShotSource = host.AddComponent<AudioSource>();
    AudioSource& loopSource = host.AddComponent<AudioSource>();
};

}  // namespace sound_test
