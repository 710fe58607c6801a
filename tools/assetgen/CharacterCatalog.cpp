/*
 * Queues four drawing jobs per character, which together write seven sprites. The loop index
 * becomes the suffix in the sprite names, so the order of the Characters() table decides which
 * files belong to whom.
 */
#include "Catalog.h"
#include "CharacterSprites.h"

void QueueCharacterSprites(Jobs& jobs, AssetWriter& out) {
    for (int i = 0; i < CharacterCount; ++i) {
        const CharacterLook& look = Characters()[i];
        const std::string n = std::to_string(i);
        // The lambdas hold out by reference, so it must outlive the jobs; n is copied because it
        // ends with the iteration.
        jobs.Add([&out, &look, n] { out.Sprite("portrait_" + n, CharacterPortrait(look)); });
        jobs.Add([&out, &look, n] {
            const Canvas head = CharacterHead(look);
            out.Sprite("head_fp_" + n, head);
            out.Sprite("head_sp_" + n, head);
        });
        jobs.Add([&out, &look, n] {
            const Canvas shoulders = CharacterShoulders(look);
            out.Sprite("shoulder_fp_" + n, shoulders);
            out.Sprite("shoulder_sp_" + n, shoulders.FlippedVertically());
        });
        jobs.Add([&out, &look, n] {
            const Canvas arm = CharacterArm(look);
            out.Sprite("arm_fp_" + n, arm);
            out.Sprite("arm_sp_" + n, arm.FlippedVertically());
        });
    }
}
