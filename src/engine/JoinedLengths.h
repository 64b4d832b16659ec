// The joined lengths of walls with openings along their lines, and the classes and strengths that follow from them.
#pragma once

#include "engine/KabeLists.h"

// The joined length of every wall of the floor with openings that are not full: from its own length, along the
// line past both ends, adding walls with openings (and short or strengthless solid walls while tanpekiJogai is 0)
// until a solid wall of 0.6 m or more with effective length closes the line. Then its opening kind, that of the last
// wall met whose class is above its own, its class within the kind from the joined length, the 3.0 m cap on its
// strength, and no strength without a closed line or without end columns (noColumn). firstClass holds each wall's
// class before the pass; the pass rewrites the classes in wall order, and a wall reads the classes of the walls it
// meets as they stand at its turn.
void JoinOpeningWalls(const KabeFloor& kf, const Overview& o, const int* firstClass, const unsigned char* noColumn,
                      StrengthResults& r);
