// The empty-text notice: shows its message for three seconds and ends.
#pragma once

void RunVeda();
