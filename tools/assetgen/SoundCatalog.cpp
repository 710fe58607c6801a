/*
 * Queues one job per clip, which synthesises the sound and hands it to the writer under the name
 * given here. The jobs hold `out` by reference, so the writer must outlive them.
 */
#include "Catalog.h"
#include "Sounds.h"

void QueueSounds(Jobs& jobs, AssetWriter& out) {
    jobs.Add([&out] { out.Sound("music_loop", MusicLoop()); });
    jobs.Add([&out] { out.Sound("win", WinFanfare()); });
    jobs.Add([&out] { out.Sound("lose", LoseWahWah()); });
    jobs.Add([&out] { out.Sound("countdown_tick", CountdownTick()); });
    jobs.Add([&out] { out.Sound("countdown_start", CountdownStart()); });
    jobs.Add([&out] { out.Sound("push", PushThump(false)); });
    jobs.Add([&out] { out.Sound("push_enemy", PushThump(true)); });
    jobs.Add([&out] { out.Sound("click", UiClick()); });
    jobs.Add([&out] { out.Sound("coin", CoinChime()); });
}
