// Pictures decoded ahead on worker threads: the same pixels as reading them when first drawn,
// each handed over once, and the same report and checker for one that is missing or broken.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "app/PicturePixels.h"
#include "app/PicturePrefetch.h"
#include "app/PngCodec.h"
#include "app/TextureCache.h"
#include "platform/Debug.h"
#include "platform/audio/Resources.h"

namespace {
namespace fs = std::filesystem;

// "solid" is opaque, "glass" has see-through pixels, "broken" is no picture, "absent" no file.
void WritePictures(const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<std::uint32_t> solid(40 * 30), glass(16 * 64);
    // The multiplier scatters the index over the colour channels, so neighbouring pixels differ
    // and a shifted row would show. The OR forces full alpha: pixel 1 becomes 0xFF9E3779.
    for (std::size_t i = 0; i < solid.size(); ++i) solid[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    // Pixels 0, 3, 6 and so on get alpha 0x40, the rest 0xFF. The index stays below 1024 and never
    // reaches the alpha byte, so pixel 3 is 0x40000003.
    for (std::size_t i = 0; i < glass.size(); ++i) glass[i] = (i % 3 ? 0xFF000000u : 0x40000000u) | static_cast<std::uint32_t>(i);
    std::string error;
    ASSERT_TRUE(PngCodec::Write((folder / "solid.png").string(), solid.data(), 40, 30, 40 * 4, error)) << error;
    ASSERT_TRUE(PngCodec::Write((folder / "glass.png").string(), glass.data(), 16, 64, 16 * 4, error)) << error;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // reader opens it.
    std::ofstream(folder / "broken.png") << "not a picture";
}

class PicturePrefetchTest : public ::testing::Test {
protected:
    void SetUp() override { WritePictures(folder); }
    void TearDown() override { fs::remove_all(folder); }
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("pd-prefetch-" + std::to_string(getpid()));
};

TEST_F(PicturePrefetchTest, EachPictureIsHandedOverOnceAsReadingItWouldGiveIt) {
    // The list holds a repeated name, an empty one and two that cannot be decoded; none of them
    // may disturb the others.
    PicturePrefetch ahead({"solid", "glass", "solid", "broken", "absent", ""}, folder);
    for (const auto& [name, opaque] : {std::pair{"solid", true}, std::pair{"glass", false}}) {
        std::optional<PicturePrefetch::Decoded> taken = ahead.Take(name);
        ASSERT_TRUE(taken) << name;
        EXPECT_EQ(taken->error, "") << name;
        PngPixels read;
        std::string error;
        ASSERT_TRUE(PngCodec::Read((folder / (std::string(name) + ".png")).string(), read, error)) << error;
        EXPECT_EQ(taken->pixels.width, read.width) << name;
        EXPECT_EQ(taken->pixels.height, read.height) << name;
        EXPECT_EQ(taken->pixels.pixels, read.pixels) << name;
        EXPECT_EQ(taken->opaque, opaque) << name;
        // "solid" was listed twice, yet a second Take must find nothing: a repeated name counts as
        // one picture.
        EXPECT_FALSE(ahead.Take(name)) << name << " handed over twice";
    }
    // A failed picture is still handed over, with its error set. That sets it apart from a name
    // that was not asked for, where Take returns nothing.
    for (const char* name : {"broken", "absent"}) {
        std::optional<PicturePrefetch::Decoded> taken = ahead.Take(name);
        ASSERT_TRUE(taken) << name;
        EXPECT_NE(taken->error, "") << name;
    }
    EXPECT_FALSE(ahead.Take("never-asked-for"));
}

// Going away with most pictures untouched ends the workers rather than waiting on them all.
TEST_F(PicturePrefetchTest, PicturesNeverTakenEndWithIt) {
    std::vector<std::string> many(200, "");
    for (std::size_t i = 0; i < many.size(); ++i) {
        many[i] = "copy" + std::to_string(i);
        fs::copy_file(folder / "solid.png", folder / (many[i] + ".png"));
    }
    { PicturePrefetch ahead(many, folder); }
    // A second prefetch over the same files must still deliver, even for the last of the 200 names
    // with none before it taken. It is destroyed at the end of the test body, before TearDown
    // deletes the folder.
    PicturePrefetch ahead(many, folder);
    EXPECT_TRUE(ahead.Take("copy199"));
}

// Through the picture cache: a picture decoded ahead draws as one read when drawn, and a missing
// or broken one is the same single error naming the file, and the checker.
class PrefetchedPictureTest : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The root is shared by the whole process, so it is saved before being changed. TearDown
        // puts it back, or later tests would look for pictures in a deleted folder.
        previousRoot = Resources::Root();
        WritePictures(root / "Sprites");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::SetRoot(previousRoot);
        fs::remove_all(root);
        RenderTest::TearDown();
    }
    fs::path root = fs::temp_directory_path() / ("pd-prefetched-" + std::to_string(getpid())), previousRoot;
};

// Runs each picture through two caches, one reading the file on Get and one given a prefetch, and
// compares size, flags, log lines and pixels.
TEST_F(PrefetchedPictureTest, ThePictureCacheTakesWhatWasDecodedAhead) {
    const std::pair<const char*, const char*> cases[] = {
        {"solid", nullptr}, {"glass", nullptr}, {"absent", "picture: missing "}, {"broken", "picture: cannot read "}};
    for (const auto& [name, complaint] : cases) {
        SCOPED_TRACE(name);
        TextureCache direct(window->renderer()), early(window->renderer());
        // The prefetch reads the same folder that the direct cache finds through the resource
        // root, so both work from one file.
        early.Expect(std::make_unique<PicturePrefetch>(std::vector<std::string>{name}, root / "Sprites"));
        LogCapture log;
        const TextureCache::Picture& read = direct.Get(name);
        const TextureCache::Picture& taken = early.Get(name);
        EXPECT_EQ(taken.width, read.width);
        EXPECT_EQ(taken.height, read.height);
        EXPECT_EQ(taken.opaque, read.opaque);
        EXPECT_EQ(taken.placeholder, read.placeholder);
        // One complaint from each cache makes two lines; a good picture logs nothing. This has to
        // be an ASSERT, because the checks below index into the lines.
        ASSERT_EQ(log.lines.size(), complaint ? 2u : 0u);
        if (!complaint) {
            PicturePixels back(window->renderer());
            const std::vector<std::uint32_t> a = back.Of(read.texture).argb, b = back.Of(taken.texture).argb;
            // Without this check, two failed read-backs would both be empty and compare as equal.
            EXPECT_FALSE(a.empty());
            EXPECT_EQ(a, b);
            continue;
        }
        EXPECT_EQ(log.lines[0].text, log.lines[1].text);
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the complaint.
        EXPECT_EQ(log.lines[1].text.rfind(complaint, 0), 0u) << log.lines[1].text;
        EXPECT_NE(log.lines[1].text.find((root / "Sprites" / (std::string(name) + ".png")).string()), std::string::npos);
    }
}
}  // namespace
