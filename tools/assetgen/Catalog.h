#pragma once
// The full list of files the game loads, grouped by kind; each adds its drawing jobs.
#include "AssetWriter.h"
#include "Jobs.h"

void QueueCharacterSprites(Jobs& jobs, AssetWriter& out);
void QueueScenerySprites(Jobs& jobs, AssetWriter& out);
void QueueUiSprites(Jobs& jobs, AssetWriter& out);
void QueueSounds(Jobs& jobs, AssetWriter& out);
