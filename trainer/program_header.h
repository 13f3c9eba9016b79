// The header that the main screen and the status screen share: a cleared
// screen with row 1 empty, the banner on row 2, a dash row on row 3 and the
// Esc hint on row 4. The cursor ends at column 1 of row 5.
#pragma once

void DrawProgramHeader(int dashCount);
