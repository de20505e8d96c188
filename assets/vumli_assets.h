#pragma once
// Registers the game's built-in textures, samples and info picture with Qt's resource system.
// Call once before the first read of ":/textures/...", ":/sounds/..." or ":/info/Info.jpg";
// calling it again does no harm.
void InitVumliAssets();
