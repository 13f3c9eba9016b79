// How the desktop's key events become the keys of the key buffer: a
// character key gives its code page 1250 byte (from the text-input event),
// Enter, Esc, Backspace, Tab and Ctrl with a letter give their control byte,
// every other key of the PC keyboard (cursor, editing, function, lock,
// Windows, Menu, Print Screen and Pause keys) gives 0 and its PC scan code,
// and Shift, Ctrl, Alt or AltGr alone give a press without a key.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct KeyDownResult {
    enum class Kind { Nothing, Key, ModifierAlone };
    Kind kind = Kind::Nothing;
    std::string key;   // one byte, or 0 and a scan code
    bool operator==(const KeyDownResult&) const = default;
};

// A key-down event. Character keys give Nothing here: their text-input event
// carries them, so they are not counted twice.
KeyDownResult MapKeyDown(SDL_Keycode key, std::uint16_t modifiers);

// A text-input event: one key per code page 1250 byte of the text.
std::vector<std::string> MapTextInput(std::string_view utf8);
