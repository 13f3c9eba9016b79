#include "key_mapping.h"

#include <map>

#include "code_page.h"

namespace {

KeyDownResult Key(char byte)
{
    return {KeyDownResult::Kind::Key, std::string(1, byte)};
}

KeyDownResult ExtendedKey(int scanCode)
{
    return {KeyDownResult::Kind::Key, std::string{'\0', static_cast<char>(scanCode)}};
}

// The PC scan codes of the keys that have no character: the PC keyboard's
// set-1 make code without its 0xE0 or 0xE1 prefix, but for F11 and F12,
// which take the BIOS's extended codes 133 and 134.
//
// Print Screen sends E0 2A E0 37: its code is 55 (0x37). Pause sends
// E1 1D 45 with no E0 form: its code is 69 (0x45), the same as Num Lock's;
// the programs tell neither apart from any other key without a character.
// F13 to F24 have no BIOS codes; they take those of the set-1 table, 100 to
// 110 for F13 to F23 and 118 (0x76) for F24.
const std::map<SDL_Keycode, int>& ExtendedScanCodes()
{
    static const std::map<SDL_Keycode, int> codes = {
        {SDLK_HOME, 71},   {SDLK_UP, 72},     {SDLK_PAGEUP, 73}, {SDLK_LEFT, 75},   {SDLK_RIGHT, 77},
        {SDLK_END, 79},    {SDLK_DOWN, 80},   {SDLK_PAGEDOWN, 81}, {SDLK_INSERT, 82}, {SDLK_DELETE, 83},
        {SDLK_F1, 59},     {SDLK_F2, 60},     {SDLK_F3, 61},     {SDLK_F4, 62},     {SDLK_F5, 63},
        {SDLK_F6, 64},     {SDLK_F7, 65},     {SDLK_F8, 66},     {SDLK_F9, 67},     {SDLK_F10, 68},
        {SDLK_F11, 133},   {SDLK_F12, 134},
        {SDLK_F13, 100},   {SDLK_F14, 101},   {SDLK_F15, 102},   {SDLK_F16, 103},   {SDLK_F17, 104},
        {SDLK_F18, 105},   {SDLK_F19, 106},   {SDLK_F20, 107},   {SDLK_F21, 108},   {SDLK_F22, 109},
        {SDLK_F23, 110},   {SDLK_F24, 118},
        {SDLK_CAPSLOCK, 58}, {SDLK_NUMLOCKCLEAR, 69}, {SDLK_SCROLLLOCK, 70},
        {SDLK_LGUI, 91},   {SDLK_RGUI, 92},   {SDLK_APPLICATION, 93}, {SDLK_MENU, 93},
        {SDLK_PRINTSCREEN, 55}, {SDLK_PAUSE, 69},
    };
    return codes;
}

// Without Num Lock the keypad is the cursor block (and 5 its middle key);
// with it, the digits come as text.
const std::map<SDL_Keycode, int>& KeypadScanCodes()
{
    static const std::map<SDL_Keycode, int> codes = {
        {SDLK_KP_7, 71}, {SDLK_KP_8, 72}, {SDLK_KP_9, 73}, {SDLK_KP_4, 75}, {SDLK_KP_5, 76},
        {SDLK_KP_6, 77}, {SDLK_KP_1, 79}, {SDLK_KP_2, 80}, {SDLK_KP_3, 81}, {SDLK_KP_0, 82},
        {SDLK_KP_PERIOD, 83},
    };
    return codes;
}

bool IsModifier(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LSHIFT: case SDLK_RSHIFT:
    case SDLK_LCTRL: case SDLK_RCTRL:
    case SDLK_LALT: case SDLK_RALT:
    case SDLK_MODE:   // AltGr on layouts that type with it
        return true;
    default:
        return false;
    }
}

// Ctrl with a letter, but not with Alt too: Ctrl and Alt together stand for
// AltGr on some desktops, which types characters.
bool IsControlLetter(SDL_Keycode key, std::uint16_t modifiers)
{
    return key >= SDLK_a && key <= SDLK_z && (modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0;
}

}  // namespace

KeyDownResult MapKeyDown(SDL_Keycode key, std::uint16_t modifiers)
{
    switch (key) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key(13);
    case SDLK_ESCAPE: return Key(27);
    case SDLK_BACKSPACE: return Key(8);
    case SDLK_TAB: return Key(9);
    default: break;
    }
    if (IsModifier(key)) {
        return {KeyDownResult::Kind::ModifierAlone, {}};
    }
    if (IsControlLetter(key, modifiers)) {
        return Key(static_cast<char>(key - SDLK_a + 1));
    }
    if (const auto found = ExtendedScanCodes().find(key); found != ExtendedScanCodes().end()) {
        return ExtendedKey(found->second);
    }
    if ((modifiers & KMOD_NUM) == 0) {
        if (const auto found = KeypadScanCodes().find(key); found != KeypadScanCodes().end()) {
            return ExtendedKey(found->second);
        }
    }
    return {};
}

std::vector<std::string> MapTextInput(std::string_view utf8)
{
    std::vector<std::string> keys;
    for (const char byte : Utf8ToCp1250(utf8)) {
        keys.emplace_back(1, byte);
    }
    return keys;
}
