// The rules of a typed line, key by key: what each key does to the entry
// and what the finished entry gives. Drawing the echo is the caller's.
#pragma once

#include <cstdint>
#include <string>

enum class EntryTarget { Text, Integer };

class LineEditor {
public:
    static constexpr std::size_t kMaxLength = 255;

    // What one key did to the entry, for the echo on the screen.
    struct Change {
        int erased = 0;        // bytes taken off the end
        std::string added;     // bytes put on the end
    };

    explicit LineEditor(EntryTarget target);

    // A key is one byte, or two bytes (0, scan code) for an extended key.
    Change Key(const std::string& key);
    bool Finished() const;
    const std::string& Entry() const;

    // The finished entry: the text without its quotes, or the integer.
    std::string TextValue() const;
    std::int16_t IntegerValue() const;

private:
    Change Add(const std::string& bytes);
    bool AddByte(char byte);
    bool Valid() const;

    EntryTarget target_;
    std::string entry_;
    bool finished_ = false;
};
