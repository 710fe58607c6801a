/*
 * Holds the look of every character as one constant table, which the catalog walks by index and
 * the drawing code reads field by field. Nothing here draws; a row only selects styles and
 * colours. Because sprite names are built from the index, moving a row renames that character's
 * files, and the boss flag, not the position, is what switches on the boss artwork.
 */
#include "Characters.h"

namespace {
// Iris colours shared by several rows; rows that need a darker brown spell out their own value.
constexpr Color Brown = Hex(0x5A3A22);
constexpr Color Blue = Hex(0x3A7BD5);
constexpr Color Green = Hex(0x3E9E4C);
// Used for the eyes of both rows that set the boss flag.
constexpr Color BossRed = Hex(0xFF2E2E);
}  // namespace

// Rows are filled by position, so they must follow the field order of CharacterLook exactly. The
// five flags at the end are all bool, and swapping two of them compiles without complaint. A row
// too many fails to compile, but a missing one leaves a last entry with a null name, black colours
// and a jaw of 0, so change CharacterCount together with the rows. Rows without headwear still
// need a hat colour to keep the later values in place; they use white.
const std::array<CharacterLook, CharacterCount>& Characters() {
    using H = HairStyle;
    using W = Headwear;
    using F = FacialHair;
    using B = Brows;
    using M = Mouth;
    using G = Glasses;
    using O = Outfit;
    // name, skin, hair, shirt, trim, backdrop, iris, hat, hair style, headwear, facial hair, brows, mouth,
    // glasses, outfit, jaw, scar, lashes, freckles, earrings, boss
    static const std::array<CharacterLook, CharacterCount> looks = {{
        {"Tom",         Hex(0xF4C9A6), Hex(0x7A4A26), Hex(0x3D7FE0), Hex(0xFFFFFF), Hex(0x8FD3FF), Brown,
         Hex(0xFFFFFF), H::Short,      W::None,       F::None,       B::Normal,     M::Smile,      G::None,
         O::Tee,        1.0f,          false,         false,         false,         false,         false},
        {"Rosa",        Hex(0xD9A06A), Hex(0x2B1B17), Hex(0xE5484D), Hex(0xFFD23F), Hex(0xFFB3C7), Brown,
         Hex(0xFFFFFF), H::Long,       W::None,       F::None,       B::Normal,     M::Smile,      G::None,
         O::Jacket,     0.86f,         false,         true,          false,         true,          false},
        {"Big Moe",     Hex(0x6E4329), Hex(0x1C130E), Hex(0x3FB950), Hex(0xF5F5F5), Hex(0xA6F0B5),
         Hex(0x3A2414), Hex(0xFFFFFF), H::Bald,       W::None,       F::Beard,      B::Thick,
         M::Grin,       G::None,       O::Vest,       1.15f,         false,         false,
         false,         false,         false},
        {"Spike",       Hex(0xFBE2D0), Hex(0xFFD43B), Hex(0xF7861C), Hex(0x2E2E2E), Hex(0xFFE28A), Blue,
         Hex(0xFFFFFF), H::Spiky,      W::None,       F::None,       B::Angry,      M::Smirk,      G::None,
         O::Hoodie,     0.95f,         false,         false,         true,          false,         false},
        {"Lena",        Hex(0xF6D2B4), Hex(0xD8602A), Hex(0x8E5BD8), Hex(0xFFFFFF), Hex(0xD4C2FF), Green,
         Hex(0xFFFFFF), H::Bun,        W::None,       F::None,       B::Raised,     M::Grin,       G::Round,
         O::Tee,        0.88f,         false,         true,          true,          false,         false},
        {"Kenji",       Hex(0xEEC89B), Hex(0x161616), Hex(0x17B3A6), Hex(0xFFFFFF), Hex(0x9BEFE6),
         Hex(0x2A1A10), Hex(0xFFFFFF), H::Mohawk,     W::None,       F::Goatee,     B::Normal,
         M::Smirk,      G::None,       O::Gi,         1.0f,          true,          false,
         false,         false,         false},
        {"Duke",        Hex(0xAE7148), Hex(0x2A1A12), Hex(0xF2C230), Hex(0x1F5FBF), Hex(0xFFD08A), Brown,
         Hex(0xD93A3A), H::Short,      W::Cap,        F::Moustache,  B::Thick,      M::Grin,       G::None,
         O::Tee,        1.08f,         false,         false,         false,         false,         false},
        {"Walt",        Hex(0xF1CDB0), Hex(0xEDEDED), Hex(0xA0683E), Hex(0xF2E2C4), Hex(0xF5D7A8), Blue,
         Hex(0xFFFFFF), H::Receding,   W::None,       F::Walrus,     B::Raised,     M::Smile,      G::Square,
         O::Cardigan,   1.0f,          false,         false,         false,         false,         false},
        {"Zara",        Hex(0x5C3621), Hex(0x24160F), Hex(0xF06EAA), Hex(0xFFFFFF), Hex(0xFFC2E0),
         Hex(0x2A160C), Hex(0xFFFFFF), H::Afro,       W::None,       F::None,       B::Normal,
         M::Grin,       G::None,       O::Tee,        0.88f,         false,         true,
         false,         true,          false},
        {"Bjorn",       Hex(0xF7D9C6), Hex(0xC9571F), Hex(0x5C7896), Hex(0x8B5A2B), Hex(0xB9D4EA), Blue,
         Hex(0x2E5E9E), H::Long,       W::Bandana,    F::BigBeard,   B::Thick,      M::Smile,      G::None,
         O::Vest,       1.12f,         false,         false,         true,          false,         false},
        {"Viper",       Hex(0xC58A5C), Hex(0x1A1A1A), Hex(0x25232B), Hex(0xE02424), Hex(0x5A1020), BossRed,
         Hex(0x1C1B22), H::Bald,       W::Mask,       F::Stubble,    B::Angry,      M::Snarl,      G::None,
         O::Studded,    1.1f,          false,         false,         false,         false,         true},
        {"Rex",         Hex(0x8C5A3A), Hex(0x151010), Hex(0x3E1F66), Hex(0xF2C230), Hex(0x2C0D3A), BossRed,
         Hex(0xF2C230), H::Slick,      W::Crown,      F::BigBeard,   B::Angry,      M::Frown,      G::None,
         O::Royal,      1.18f,         false,         false,         false,         false,         true},
    }};
    // The table is a function-local static, built on the first call and kept until the program
    // exits, so callers may hold references to single rows, as the queued sprite jobs do.
    return looks;
}
