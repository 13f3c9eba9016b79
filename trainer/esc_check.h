// The Esc check of a pass: Esc ends a pass only where the pass looks for it,
// as it hands each character over.
#pragma once

// Takes one key without waiting; yes for Esc.
bool EscPressed();
