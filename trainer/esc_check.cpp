/*
 * Compares the key taken without waiting with the one-byte Esc text.
 */
#include "esc_check.h"

#include "screen.h"

namespace {

constexpr char kEscKey = 27;

}  // namespace

bool EscPressed()
{
    return ReadKeyNoWait() == Text(1, kEscKey);
}
