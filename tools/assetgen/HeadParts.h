#pragma once
// The pieces a head is assembled from, shared by the files that draw them.
#include "Canvas.h"
#include "Characters.h"
#include "Frame.h"

struct HeadContext {
    Canvas& canvas;
    const CharacterLook& look;
    const Frame& f;
    float ink;  // rim width in pixels
};

Shape HeadShape(const HeadContext& h);
Shape EarsShape(const HeadContext& h);
// Everything at or below the line y (in frame units), for clipping.
Shape BelowLine(const HeadContext& h, float y);
Shape AboveLine(const HeadContext& h, float y);
Color SkinShade(const CharacterLook& look);
Color RimOf(Color fill);

void DrawNeck(const HeadContext& h);
void DrawEars(const HeadContext& h);
void DrawFace(const HeadContext& h);

void DrawEyes(const HeadContext& h);
void DrawBrows(const HeadContext& h);
void DrawNose(const HeadContext& h);
void DrawMouth(const HeadContext& h);
void DrawScar(const HeadContext& h);
void DrawGlasses(const HeadContext& h);
void DrawFreckles(const HeadContext& h);
void DrawEarrings(const HeadContext& h);

void DrawJawHair(const HeadContext& h);
void DrawMoustache(const HeadContext& h);

void DrawHairBack(const HeadContext& h);
void DrawHairFront(const HeadContext& h);
void DrawMask(const HeadContext& h);
void DrawHat(const HeadContext& h);
