// The fitting a wall without opening carries: always 簡易表示 (0), whatever an older edit left in its record.
#pragma once

struct Document;

// Sets ishou to 0 on every wall without opening of the plan and floor on screen. It is no edit of the house:
// modified stays as it is. Runs after the calculation and before the plan is drawn.
void SettleKabeIshou(Document& doc);
