#pragma once
// The checks that need no screen, so that they run under node as well as in a page.
#include <string>

struct SmokeReport {
    bool ok = true;
    std::string lines;  // one finding per line, also printed
    int runs = 0;       // how often the store has seen this program start
};

// Opens (or creates) the SQLite file with the game's settings, counts this run, commits and asks
// the page to flush its storage.
void CheckStore(const std::string& file, SmokeReport& report);
// A sphere dropped on a plane must come to rest on it.
void CheckPhysics(SmokeReport& report);
// A picture written as PNG and read back must keep its pixels.
void CheckPng(const std::string& file, SmokeReport& report);
