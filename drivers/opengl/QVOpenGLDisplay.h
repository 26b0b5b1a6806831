#pragma once
// glowplex's display values: the record completed for 32-bit pixels of the
// size the common start-up steps chose, a 5-5-5 display-pixel layout, and
// packed colours whose bytes in memory are red, green, blue and alpha, as
// OpenGL reads RGBA bytes.
void SetOpenGLDisplayFormat();
