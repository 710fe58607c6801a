/*
 * Tries out SQLite, Bullet and SDL_image in a web build by giving each a small real task with a
 * known result. Every check reports through Note, which gathers the verdict and the text in the
 * shared SmokeReport. The store check also puts its run count there and asks the page to keep the
 * files.
 */
#include "SmokeChecks.h"

#include <SDL.h>
#include <SDL_image.h>
#include <btBulletDynamicsCommon.h>
#include <emscripten.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {
// One failure keeps report.ok false, whatever passes later.
void Note(SmokeReport& report, bool passed, const std::string& line) {
    report.ok = report.ok && passed;
    const std::string text = fmt::format("smoke: {} {}\n", passed ? "ok" : "FAILED", line);
    std::fputs(text.c_str(), stdout);
    report.lines += text;
}

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

Db Open(const std::string& file) {
    sqlite3* db = nullptr;
    // SQLite can hand back a handle even when opening fails; it carries the error text and must
    // still be closed. Closing null does nothing.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::printf("smoke: sqlite3_open_v2(%s): %s\n", file.c_str(), db ? sqlite3_errmsg(db) : "no memory");
        sqlite3_close(db);
        return nullptr;
    }
    return Db(db);
}

// The first column of the first row, or `fallback` when the statement yields none.
std::string Single(sqlite3* db, const char* sql, const std::string& fallback = "") {
    sqlite3_stmt* statement = nullptr;
    std::string value = fallback;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement, so it is copied before the finalize. An SQL NULL
        // leaves the fallback in place.
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) value = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return value;
}

bool Exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The page's shell copies the file system to IndexedDB when asked; outside a page nothing does.
void FlushStorage() {
    EM_ASM({
        if (Module.pdFlushStorage) Module.pdFlushStorage();
    });
}
}  // namespace

void CheckStore(const std::string& file, SmokeReport& report) {
    int runs = 0;
    std::string journal;
    {
        // The inner block closes this connection before the file is opened again below.
        Db db = Open(file);
        if (!db) return Note(report, false, "store: cannot open " + file);
        // The page size has to come before WAL, since it cannot be changed in that mode.
        Single(db.get(), "PRAGMA page_size = 1024");
        journal = Single(db.get(), "PRAGMA journal_mode = WAL");
        Exec(db.get(), "PRAGMA synchronous = NORMAL");
        const bool made = Exec(db.get(), "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        // A new table has no row, so the count starts at 0 + 1 = 1; a stored 4 gives 5.
        runs = std::stoi(Single(db.get(), "SELECT value FROM prefs WHERE key = 'runs'", "0")) + 1;
        const bool saved = made && Exec(db.get(), fmt::format("INSERT INTO prefs VALUES('runs', {}) ON CONFLICT(key) "
                                                              "DO UPDATE SET value = excluded.value", runs));
        Note(report, saved, fmt::format("store: {} journal={} runs={}", file, journal, runs));
    }
    // Read back through a new connection, as the next start of the game would.
    Db again = Open(file);
    // A failed reopen gives -1, which cannot match a count that starts at 1.
    const int reread = again ? std::stoi(Single(again.get(), "SELECT value FROM prefs WHERE key = 'runs'", "0")) : -1;
    Note(report, reread == runs, fmt::format("store: reopened, runs={}", reread));
    report.runs = runs;
    FlushStorage();
}

void CheckPhysics(SmokeReport& report) {
    // The world keeps pointers to these objects, so they are declared first and destroyed after
    // it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81f, 0});

    btStaticPlaneShape groundShape({0, 1, 0}, 0);
    btDefaultMotionState groundMotion;
    // Mass 0 makes the body static in Bullet.
    btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, &groundMotion, &groundShape));
    world.addRigidBody(&ground);

    btSphereShape ballShape(0.5f);
    btVector3 inertia;
    ballShape.calculateLocalInertia(1.0f, inertia);
    btDefaultMotionState ballMotion(btTransform(btQuaternion::getIdentity(), {0, 5, 0}));
    btRigidBody ball(btRigidBody::btRigidBodyConstructionInfo(1.0f, &ballMotion, &ballShape, inertia));
    world.addRigidBody(&ball);

    // 240 steps of 1/60 s make four seconds. The ball falls 4.5 units in just under one, leaving
    // about three to settle.
    for (int step = 0; step < 240; ++step) world.stepSimulation(1.0f / 60.0f, 1, 1.0f / 60.0f);
    const float height = ball.getCenterOfMassPosition().y();
    // A ball of radius 0.5 resting on the plane y = 0 has its centre near 0.5.
    Note(report, height > 0.45f && height < 0.55f, fmt::format("physics: ball rests at y={:.3f}", height));
    world.removeRigidBody(&ball);
    world.removeRigidBody(&ground);
}

void CheckPng(const std::string& file, SmokeReport& report) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture) return Note(report, false, std::string("png: no surface: ") + SDL_GetError());
    for (int y = 0; y < 8; ++y) {
        // The pitch counts bytes, so it is applied before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        // Each pixel gets its own colour, for example (96, 64, 200) at x = 3, y = 2, so swapped
        // channels or misplaced rows show up.
        for (int x = 0; x < 8; ++x) row[x] = SDL_MapRGBA(picture->format, x * 32, y * 32, 200, 255);
    }
    const bool saved = IMG_SavePNG(picture, file.c_str()) == 0;
    // A failed step leaves null, which skips the later ones and makes equal false.
    SDL_Surface* loaded = saved ? IMG_Load(file.c_str()) : nullptr;
    // The loader may choose another pixel format, so the picture is converted before its bytes are
    // compared.
    SDL_Surface* same = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    const bool equal = same && same->w == 8 && same->h == 8 &&
                       SDL_memcmp(same->pixels, picture->pixels, static_cast<size_t>(picture->pitch) * 8) == 0;
    Note(report, equal, fmt::format("png: {} saved={} read back equal={}", file, saved, equal));
    SDL_FreeSurface(same);
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(picture);
}
