#pragma once
// The window fonts the game asks for by their Windows names resolve to installed fonts of the
// same metrics: "MS Sans Serif" would otherwise fall to a wider face whose captions overflow
// their labels. Program-wide; call once before the first window is built (again does no harm).
void UseFontTwins();
