#pragma once
// Number conversions and texts shared by the game controller and the record keeper. Float to int
// conversions truncate (or round) like the game expects, but saturate instead of overflowing, and
// read NaN as 0, so that no scene value can make a conversion undefined.
#include <string>

int TruncateToInt(double value);
// Rounds half away from zero, as the "0 m" distance text does.
int RoundToInt(double value);
int ClampToInt(long long value);
// "{0:00}:{1:00}": each part at least two digits, zero-padded, never cut; a negative part keeps
// its sign in front of two digits ("-02").
std::string MinutesSecondsText(int minutes, int seconds);
