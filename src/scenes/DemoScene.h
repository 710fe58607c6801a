#pragma once
// A small scene that shows the engine at work: a label counting game seconds, a spinning badge.
inline constexpr const char* DemoSceneName = "Demo";

void RegisterDemoScene();
