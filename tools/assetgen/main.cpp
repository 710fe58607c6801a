// pd-assetgen: draws every sprite and synthesises every sound the game ships, into the
// folder given on the command line. The output is the same, byte for byte, on every run.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "Catalog.h"
#include "Text.h"

void QueueHouseAdSprites(Jobs& jobs, AssetWriter& out);
void QueueSheepAssets(Jobs& jobs, AssetWriter& out);
void QueueWorldAssets(Jobs& jobs, AssetWriter& out);
void QueueGalleryAssets(Jobs& jobs, AssetWriter& out);

namespace {
constexpr const char* DefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

const char* FontPath() {
    const char* custom = std::getenv("PD_ASSETGEN_FONT");
    return custom && *custom ? custom : DefaultFont;
}

int Generate(const char* folder) {
    AssetWriter out(folder);
    Jobs jobs;
    // The biggest pictures go first so that no core is left with a long job at the end.
    QueueScenerySprites(jobs, out);
    QueueUiSprites(jobs, out);
    QueueCharacterSprites(jobs, out);
    QueueSounds(jobs, out);
    QueueHouseAdSprites(jobs, out);
    QueueSheepAssets(jobs, out);
    QueueWorldAssets(jobs, out);
    QueueGalleryAssets(jobs, out);
    jobs.RunAll();
    std::printf("pd-assetgen: wrote %d files to %s\n", out.FilesWritten(), folder);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pd-assetgen OUTPUT_FOLDER\n");
        return 2;
    }
    Text::Open(FontPath());
    int status = 1;
    try {
        status = Generate(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pd-assetgen: error: %s\n", error.what());
    }
    Text::Close();
    return status;
}
