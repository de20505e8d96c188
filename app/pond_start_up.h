#pragma once
// Start-up's scene steps once the data archive is open, in their order: the eight meshes read
// from it, the star sky, the selector's backup and explosion, the water's heights and materials.
#include "scene/water.h"

class TZarnStreams;
struct TPondScene;

// A failed read throws and ends start-up.
void PreparePondScene(TZarnStreams& archive, TPondScene& pond, TWaveTable& waveTable);
