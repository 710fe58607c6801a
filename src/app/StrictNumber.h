#pragma once
// Numbers typed by someone outside the game (options, script lines), read strictly: the whole text
// is the number, with no blanks, no '+', no hexadecimal, no inf or nan, and it fits the type it is
// read into, so that no later conversion can overflow. False for anything else.
#include <string_view>

class StrictNumber {
public:
    static bool Parse(std::string_view text, double& out);
    static bool Parse(std::string_view text, float& out);
    static bool Parse(std::string_view text, int& out);
    static bool Parse(std::string_view text, unsigned int& out);
};
