// Copy and swap of whole data slots by floor (the plan copy and the undo ring), and clearing of one floor.
#pragma once

struct Model;
class MainWindowPort;

// Between two plans: 0 copy and 1 swap of plan-level values and elements, 2 copy and 3 swap of elements only.
// With an undo slot (3..17) on either side only elements move: 0 copies, anything else swaps.
enum SlotCopyMode { SLOT_COPY = 0, SLOT_SWAP = 1, SLOT_COPY_ELEMENTS = 2, SLOT_SWAP_ELEMENTS = 3 };

// Copies or swaps slot src and slot dst on the floors of floorMask (bit f = floor f). After moving plan-level
// values it recolours the plan radios by each plan's weight class. Slots outside 0..17 are refused.
void CopySlotData(Model& m, MainWindowPort& port, int src, int dst, int mode, int floorMask);

// Colours the plan radios by each plan's weight class.
void RecolourPlanRadios(const Model& m, MainWindowPort& port);

// Empties every element kind of plan p, floor f; records stay behind as stale. A plan or floor out of range is left.
void ClearFloorData(Model& m, int p, int f);

// Takes brace, mud wall and both faces out of every wall of plan p, floor f, keeping the walls.
void ClearKabeYouso(Model& m, int p, int f);
