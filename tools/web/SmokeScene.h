#pragma once
// The visible half of the smoke program: a portrait canvas that follows the page's size, shapes,
// a rotated picture, text and one ring per finger on the screen. Its frames are driven by the
// browser, one call of Frame() per animation frame.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

struct SmokeReport;

class SmokeScene {
public:
    // False, with the reason printed, when there is no screen to draw on (under node, say).
    bool Open(const std::string& fontFile, const std::string& pictureFile);
    ~SmokeScene();
    void Frame();

private:
    void HandleEvent(const SDL_Event& event);
    void Draw();
    void DrawText(const std::string& text, int x, int y);
    void DrawSpinner(float angle, SDL_FPoint centre, float radius);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    SDL_Texture* picture = nullptr;
    std::map<SDL_FingerID, SDL_FPoint> fingers;  // where each finger is, 0..1 of the canvas
    int fingersDown = 0;
    int mostAtOnce = 0;
    long frames = 0;
    bool hidden = false;
};
