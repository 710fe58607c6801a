#pragma once
// The twelve duellists and what makes each one recognisable. The last two are the bosses.
#include <array>

#include "Color.h"

enum class HairStyle { Bald, Short, Spiky, Long, Mohawk, Afro, Bun, Receding, Slick };
enum class Headwear { None, Cap, Crown, Mask, Bandana };
enum class FacialHair { None, Stubble, Moustache, Walrus, Beard, BigBeard, Goatee };
enum class Brows { Normal, Thick, Angry, Raised };
enum class Mouth { Smile, Grin, Smirk, Frown, Snarl };
enum class Glasses { None, Round, Square };
enum class Outfit { Tee, Hoodie, Jacket, Cardigan, Gi, Vest, Studded, Royal };

struct CharacterLook {
    const char* name;
    Color skin;
    Color hair;
    Color shirt;
    Color trim;
    Color backdrop;
    Color iris;
    Color hat;  // cap, bandana, mask or crown colour
    HairStyle hairStyle;
    Headwear headwear;
    FacialHair facialHair;
    Brows brows;
    Mouth mouth;
    Glasses glasses;
    Outfit outfit;
    float jaw;  // 1 is an ordinary jaw; larger is squarer and wider.
    bool scar;
    bool lashes;
    bool freckles;
    bool earrings;
    bool boss;
};

constexpr int CharacterCount = 12;

const std::array<CharacterLook, CharacterCount>& Characters();
